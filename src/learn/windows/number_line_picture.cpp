// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/number_line_picture.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "guikit/form.h"
#include "guikit/strings.h"
#include "learn/school/writing.h"

namespace learn {

namespace {

// Carries a number line inside a text document as the properties of a character format, and paints
// it when Qt lays out and draws that object. Place packs the line under these keys; Of unpacks it
// afresh for both intrinsicSize and drawObject, which work out the same font so that the drawing
// fits the space reserved. Frame then fixes the geometry, with the label height as the unit, and
// DrawAxis and DrawShown paint on it in that order.
constexpr int kShows = QTextFormat::UserProperty + 3;
constexpr int kFrom = QTextFormat::UserProperty + 4;
constexpr int kTo = QTextFormat::UserProperty + 5;
constexpr int kPoints = QTextFormat::UserProperty + 6;

// A number line as read back from its format. low and high are the first and last integers drawn,
// and are derived, not stored.
struct Drawn {
    NumberLine::Shows shows;
    std::int64_t a, b, low, high;
    std::vector<std::int64_t> points;
    bool Marked(std::int64_t n) const {
        return n == 0 || n == a || n == b || std::find(points.begin(), points.end(), n) != points.end();
    }
};

Drawn Of(const QTextFormat& format) {
    Drawn d{static_cast<NumberLine::Shows>(format.property(kShows).toInt()),
            format.property(kFrom).toLongLong(),
            format.property(kTo).toLongLong(),
            0,
            0,
            {}};
    for (const QVariant& v : format.property(kPoints).toList()) d.points.push_back(v.toLongLong());
    // 0 is always in view, with one integer to spare beyond the outermost number at each end. A
    // jump from 1 to 3 shows -1 to 4; a point at 7 would stretch that to 8.
    d.low = std::min({d.a, d.b, std::int64_t{0}}) - 1;
    d.high = std::max({d.a, d.b, std::int64_t{0}}) + 1;
    for (std::int64_t n : d.points) {
        d.low = std::min(d.low, n - 1);
        d.high = std::max(d.high, n + 1);
    }
    return d;
}

QFont LabelFont(const QFont& text, qreal least) {
    QFont label = text;
    // pixelSize is -1 for a font set in points; QFontInfo then gives the size really used.
    const qreal pixels = text.pixelSize() > 0 ? text.pixelSize() : QFontInfo(text).pixelSize();
    label.setPixelSize(static_cast<int>(std::ceil(std::max(least, pixels))));
    return label;
}

QString Label(std::int64_t n) { return guikit::ToQString(NumberText(n)); }

// The least distance between two integers: room for the widest label.
qreal Pitch(const Drawn& d, const QFontMetricsF& m) {
    // Measuring the two ends is enough: low is below 0 and high above it, so no integer between
    // has more digits than the end on its own side.
    const qreal widest = std::max(m.horizontalAdvance(Label(d.low)), m.horizontalAdvance(Label(d.high)));
    return std::max(widest + m.height() * 0.6, m.height() * 1.6);
}

void Arrowhead(QPainter& p, QPointF tip, QPointF from, qreal size) {
    const QPointF along = tip - from;
    const qreal length = std::hypot(along.x(), along.y());
    if (length <= 0) return;
    // u points along the arrow and n across it, both of length 1. The return above keeps a zero
    // length out of this division.
    const QPointF u = along / length, n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * size + n * size * 0.5);
    head.lineTo(tip - u * size - n * size * 0.5);
    head.closeSubpath();
    // The colour comes from the painter's pen, so callers must set the pen before calling.
    p.fillPath(head, p.pen().color());
}

// Where the picture's parts go: the integers at even steps along a line across the picture.
struct Frame {
    Frame(const Drawn& drawn, const QRectF& area, qreal label_height)
        : d(drawn),
          rect(area),
          h(label_height),
          pen(std::max<qreal>(1.0, label_height / 12)),
          pitch(area.width() / static_cast<qreal>(drawn.high - drawn.low + 1)),
          axis(area.top() + label_height * 3.2) {}
    // Each integer sits in the middle of a cell one pitch wide, hence the 0.5. With -1 to 4 over a
    // width of 600 the pitch is 100, and 0 falls 150 from the left.
    qreal X(std::int64_t n) const { return rect.left() + pitch * (static_cast<qreal>(n - d.low) + 0.5); }
    Drawn d;
    QRectF rect;
    qreal h, pen, pitch, axis;
};

// The line with its arrow, a tick and a label at each integer; 0 and the numbers shown in bold.
void DrawAxis(QPainter& p, const Frame& f, const QFont& font) {
    p.setPen(QPen(Qt::black, f.pen));
    p.drawLine(QPointF(f.rect.left() + 2, f.axis), QPointF(f.rect.right() - 2, f.axis));
    Arrowhead(p, QPointF(f.rect.right() - 1, f.axis), QPointF(f.rect.left(), f.axis), f.h * 0.5);
    const qreal widest = QFontMetricsF(font).horizontalAdvance(Label(f.d.low)) + f.h * 0.3;
    const std::int64_t every = f.pitch < widest ? 2 : 1;
    for (std::int64_t n = f.d.low; n <= f.d.high; ++n) {
        // Drawn before the test below, so an integer whose label is left out still has its tick.
        p.drawLine(QPointF(f.X(n), f.axis - f.h * 0.25), QPointF(f.X(n), f.axis + f.h * 0.25));
        // The remainder of a negative odd number is -1, not 1, so the test is against 0. Marked
        // numbers keep their labels even when odd.
        if (every > 1 && n % every != 0 && !f.d.Marked(n)) continue;
        QFont label = font;
        label.setBold(f.d.Marked(n));
        p.setFont(label);
        p.drawText(QRectF(f.X(n) - f.pitch / 2, f.axis + f.h * 0.35, f.pitch, f.h * 1.2),
                   Qt::AlignHCenter | Qt::AlignTop, Label(n));
    }
}

void Dot(QPainter& p, const Frame& f, std::int64_t n) {
    p.setPen(Qt::NoPen);
    p.setBrush(guikit::FromBgr(guikit::colour::kNavy));
    p.drawEllipse(QPointF(f.X(n), f.axis), f.h * 0.22, f.h * 0.22);
}

// An arrow from one number to another above the line, with its size written over it.
void Arc(QPainter& p, const Frame& f, std::int64_t from, std::int64_t to, const QString& size) {
    const QColor accent = guikit::FromBgr(guikit::colour::kNavy);
    const qreal rise = f.h * 0.9, foot = f.axis - f.h * 0.3;
    p.setPen(QPen(accent, f.pen * 1.6));
    // drawPath also fills with the current brush, which would colour the area under the curve.
    p.setBrush(Qt::NoBrush);
    QPainterPath path(QPointF(f.X(from), foot));
    // A quadratic curve rises to half the height of its control point, so twice the rise puts its
    // top at the rise, just under the text.
    const QPointF control((f.X(from) + f.X(to)) / 2, foot - rise * 2);
    path.quadTo(control, QPointF(f.X(to), foot));
    p.drawPath(path);
    // The curve ends in the direction from its control point to its last point, so passing the
    // control point turns the head to follow it.
    Arrowhead(p, QPointF(f.X(to), foot), control, f.h * 0.45);
    p.setPen(accent);
    p.drawText(QRectF(std::min(f.X(from), f.X(to)), foot - rise - f.h * 1.3, std::abs(f.X(to) - f.X(from)), f.h * 1.2),
               Qt::AlignHCenter | Qt::AlignBottom, size);
}

// The jump, the two opposites or the distance to 0.
void DrawShown(QPainter& p, const Frame& f) {
    const Drawn& d = f.d;
    switch (d.shows) {
    case NumberLine::Shows::Jump:
        // NumberText writes the minus of a jump to the left, so only the plus is added here: -2 to
        // 3 reads "+5", 3 to -2 reads "−5".
        Arc(p, f, d.a, d.b, (d.b > d.a ? QStringLiteral("+") : QString()) + Label(d.b - d.a));
        Dot(p, f, d.a);
        Dot(p, f, d.b);
        break;
    case NumberLine::Shows::Opposite:
        // 0 is its own opposite and gets no arcs. Otherwise both start at 0 and carry the same
        // size, which is what the picture is meant to show.
        if (d.a != 0) {
            Arc(p, f, 0, d.a, Label(std::abs(d.a)));
            Arc(p, f, 0, d.b, Label(std::abs(d.a)));
        }
        Dot(p, f, d.a);
        Dot(p, f, d.b);
        break;
    case NumberLine::Shows::Distance:
        if (d.a != 0) Arc(p, f, d.a, 0, Label(std::abs(d.a)));
        Dot(p, f, d.a);
        break;
    case NumberLine::Shows::Points:
        for (std::int64_t n : d.points) Dot(p, f, n);
        break;
    }
}

}  // namespace

QTextCharFormat NumberLinePicture::Place(const NumberLine& line) {
    QTextCharFormat f;
    f.setObjectType(kObjectType);
    f.setProperty(kShows, static_cast<int>(line.shows));
    // The cast names a type QVariant has a constructor for; int64_t is long on some platforms, a
    // different type from qlonglong.
    f.setProperty(kFrom, static_cast<qlonglong>(line.a));
    f.setProperty(kTo, static_cast<qlonglong>(line.b));
    QVariantList points;
    for (std::int64_t n : line.points) points.push_back(static_cast<qlonglong>(n));
    f.setProperty(kPoints, points);
    return f;
}

QSizeF NumberLinePicture::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    const Drawn d = Of(format);
    const QFontMetricsF m(LabelFont(doc->defaultFont(), least_));
    // The width at which every label has room. If it is 400, a page with room for 1000 gives 640,
    // one with 500 gives 500, and one with 100 gives 200, the least accepted.
    const qreal least = Pitch(d, m) * static_cast<qreal>(d.high - d.low + 1);
    // textWidth is negative while the document has no set width; the picture then takes just what
    // it needs.
    const qreal room = doc->textWidth() > 0 ? doc->textWidth() - 2 * doc->documentMargin() - 8 : least;
    // Where the page is narrow, every other integer is labelled (the marked ones always).
    return {std::max(least / 2, std::min(room, least * 1.6)), m.height() * 5.2};
}

void NumberLinePicture::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                                   const QTextFormat& format) {
    const QFont font = LabelFont(doc->defaultFont(), least_);
    const Frame f(Of(format), rect, QFontMetricsF(font).height());
    // The painter belongs to the caller, and the drawing below changes its pen, brush and font.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    DrawAxis(*painter, f, font);
    // DrawAxis leaves the font of the last label it wrote, which may be bold.
    painter->setFont(font);
    DrawShown(*painter, f);
    painter->restore();
}

}  // namespace learn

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

constexpr int kShows = QTextFormat::UserProperty + 3;
constexpr int kFrom = QTextFormat::UserProperty + 4;
constexpr int kTo = QTextFormat::UserProperty + 5;

struct Drawn {
    NumberLine::Shows shows;
    std::int64_t a, b, low, high;
};

Drawn Of(const QTextFormat& format) {
    Drawn d{static_cast<NumberLine::Shows>(format.property(kShows).toInt()), format.property(kFrom).toLongLong(),
            format.property(kTo).toLongLong(), 0, 0};
    d.low = std::min({d.a, d.b, std::int64_t{0}}) - 1;
    d.high = std::max({d.a, d.b, std::int64_t{0}}) + 1;
    return d;
}

QFont LabelFont(const QFont& text, qreal least) {
    QFont label = text;
    const qreal pixels = text.pixelSize() > 0 ? text.pixelSize() : QFontInfo(text).pixelSize();
    label.setPixelSize(static_cast<int>(std::ceil(std::max(least, pixels))));
    return label;
}

QString Label(std::int64_t n) { return guikit::ToQString(NumberText(n)); }

// The least distance between two integers: room for the widest label.
qreal Pitch(const Drawn& d, const QFontMetricsF& m) {
    const qreal widest = std::max(m.horizontalAdvance(Label(d.low)), m.horizontalAdvance(Label(d.high)));
    return std::max(widest + m.height() * 0.6, m.height() * 1.6);
}

void Arrowhead(QPainter& p, QPointF tip, QPointF from, qreal size) {
    const QPointF along = tip - from;
    const qreal length = std::hypot(along.x(), along.y());
    if (length <= 0) return;
    const QPointF u = along / length, n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * size + n * size * 0.5);
    head.lineTo(tip - u * size - n * size * 0.5);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

}  // namespace

QTextCharFormat NumberLinePicture::Place(const NumberLine& line) {
    QTextCharFormat f;
    f.setObjectType(kObjectType);
    f.setProperty(kShows, static_cast<int>(line.shows));
    f.setProperty(kFrom, static_cast<qlonglong>(line.a));
    f.setProperty(kTo, static_cast<qlonglong>(line.b));
    return f;
}

QSizeF NumberLinePicture::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    const Drawn d = Of(format);
    const QFontMetricsF m(LabelFont(doc->defaultFont(), least_));
    const qreal least = Pitch(d, m) * static_cast<qreal>(d.high - d.low + 1);
    const qreal room = doc->textWidth() > 0 ? doc->textWidth() - 2 * doc->documentMargin() - 8 : least;
    return {std::max(least, std::min(room, least * 1.6)), m.height() * 5.2};
}

void NumberLinePicture::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                                   const QTextFormat& format) {
    const Drawn d = Of(format);
    const QFont font = LabelFont(doc->defaultFont(), least_);
    const QFontMetricsF m(font);
    const qreal h = m.height(), pen = std::max<qreal>(1.0, h / 12);
    const qreal pitch = rect.width() / static_cast<qreal>(d.high - d.low + 1);
    const auto x = [&](std::int64_t n) { return rect.left() + pitch * (static_cast<qreal>(n - d.low) + 0.5); };
    const qreal axis = rect.top() + h * 3.2;
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    p.setPen(QPen(Qt::black, pen));
    p.drawLine(QPointF(rect.left() + 2, axis), QPointF(rect.right() - 2, axis));
    Arrowhead(p, QPointF(rect.right() - 1, axis), QPointF(rect.left(), axis), h * 0.5);
    for (std::int64_t n = d.low; n <= d.high; ++n) {
        p.drawLine(QPointF(x(n), axis - h * 0.25), QPointF(x(n), axis + h * 0.25));
        QFont label = font;
        label.setBold(n == 0 || n == d.a || n == d.b);
        p.setFont(label);
        p.drawText(QRectF(x(n) - pitch / 2, axis + h * 0.35, pitch, h * 1.2), Qt::AlignHCenter | Qt::AlignTop,
                   Label(n));
    }
    p.setFont(font);
    const QColor accent = guikit::FromBgr(guikit::colour::kNavy);
    const auto dot = [&](std::int64_t n) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QPointF(x(n), axis), h * 0.22, h * 0.22);
    };
    // An arrow from one number to another above the line, with its size written over it.
    const auto arc = [&](std::int64_t from, std::int64_t to, qreal rise, const QString& size) {
        p.setPen(QPen(accent, pen * 1.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath path(QPointF(x(from), axis - h * 0.3));
        const QPointF control((x(from) + x(to)) / 2, axis - h * 0.3 - rise * 2);
        path.quadTo(control, QPointF(x(to), axis - h * 0.3));
        p.drawPath(path);
        Arrowhead(p, QPointF(x(to), axis - h * 0.3), control, h * 0.45);
        p.setPen(accent);
        p.drawText(
            QRectF(std::min(x(from), x(to)), axis - h * 0.3 - rise - h * 1.3, std::abs(x(to) - x(from)), h * 1.2),
            Qt::AlignHCenter | Qt::AlignBottom, size);
    };
    const qreal rise = h * 0.9;
    switch (d.shows) {
    case NumberLine::Shows::Jump: {
        const std::int64_t by = d.b - d.a;
        arc(d.a, d.b, rise, (by > 0 ? QStringLiteral("+") : QString()) + Label(by));
        dot(d.a);
        dot(d.b);
        break;
    }
    case NumberLine::Shows::Opposite:
        if (d.a != 0) {
            arc(0, d.a, rise, Label(std::abs(d.a)));
            arc(0, d.b, rise, Label(std::abs(d.a)));
        }
        dot(d.a);
        dot(d.b);
        break;
    case NumberLine::Shows::Distance:
        if (d.a != 0) arc(d.a, 0, rise, Label(std::abs(d.a)));
        dot(d.a);
        break;
    }
    p.restore();
}

}  // namespace learn

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprender/render.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

#include "gui/strings.h"
#include "learn/tree.h"
#include "util/errors.h"

namespace aprender {

namespace {

// Turns a learn::Document into HTML, a filled QTextDocument or a PDF, and writes plain text to
// disk. Html escapes the text of the blocks and leaves only a "tree:N" image link where a factor
// tree belongs; FillDocument draws each such tree with TreeImage and registers it under the same
// link before it sets the HTML. SavePdf prints a document filled that way, while SaveText writes
// its bytes directly. Both savers report failures by throwing util::InOutError.
QString Escaped(const std::string& text) { return gui::ToQString(text).toHtmlEscaped(); }

QString TableHtml(const learn::Table& t) {
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" style=\"margin-left:16px\">");
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        html += QStringLiteral("<tr>");
        for (std::size_t c = 0; c < t.rows[r].size(); ++c) {
            QString style = QStringLiteral("padding-left:8px; padding-right:8px;");
            // The ladder's rule between its two columns; a line under the header.
            if (t.ladder && c == 0) style += QStringLiteral(" border-right: 2px solid black;");
            if (t.header && r == 0) style += QStringLiteral(" border-bottom: 1px solid gray; font-weight:bold;");
            const bool left = t.names && c == 0;
            // All three strings go in through one arg call, so a "%1" inside a cell's text is not
            // taken for a placeholder.
            html += QStringLiteral("<td align=\"%1\" style=\"%2\">%3</td>")
                        .arg(left ? QStringLiteral("left") : QStringLiteral("right"), style, Escaped(t.rows[r][c]));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString Html(const learn::Document& document) {
    QString html;
    for (const learn::Block& b : document) {
        switch (b.kind) {
        case learn::Block::Kind::Heading: html += QStringLiteral("<h3>%1</h3>").arg(Escaped(b.text)); break;
        case learn::Block::Kind::Subheading: html += QStringLiteral("<h4>%1</h4>").arg(Escaped(b.text)); break;
        case learn::Block::Kind::Text: html += QStringLiteral("<p>%1</p>").arg(Escaped(b.text)); break;
        case learn::Block::Kind::Formula:
            html += QStringLiteral("<p style=\"margin-left:16px\"><b>%1</b></p>").arg(Escaped(b.text));
            break;
        case learn::Block::Kind::Table: html += TableHtml(b.table); break;
        case learn::Block::Kind::Tree:
            // The link must be spelled exactly as in FillDocument, or the picture is not found.
            // Two trees of the same number share one picture.
            html += QStringLiteral("<p align=\"center\"><img src=\"tree:%1\"></p>").arg(b.tree_of);
            break;
        }
    }
    return html;
}

}  // namespace

// The width is in logical pixels; the image holds pixel_ratio times as many real ones in each
// direction. The height follows from the number of rows and the scale.
QImage TreeImage(std::int32_t n, int width, qreal pixel_ratio, const QFont& font) {
    const std::vector<learn::TreeNode> tree = learn::FactorTree(n);
    int columns = 1, rows = 1, widest = 0;
    QFont f = font;
    f.setPixelSize(14);
    f.setBold(true);
    const QFontMetrics metrics(f);
    for (const learn::TreeNode& node : tree) {
        columns = std::max(columns, node.column + 1);
        rows = std::max(rows, node.row + 1);
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(node.value)));
    }
    // The grid at full size: a number and its neighbour two columns away must not touch.
    const qreal cell_w = std::max<qreal>(28, widest / 2.0 + 12);
    const qreal cell_h = 44;
    // One column more than the tree has leaves half a cell free at each side.
    const qreal natural_w = cell_w * (columns + 1), natural_h = cell_h * rows + 8;
    // Wide trees shrink, narrow ones are never enlarged. With widest 40, 19 columns and 3 rows,
    // cell_w is 32 and the natural size 640 x 140; at width 500 the scale is 0.78125 and the
    // height 109 + 1 = 110.
    const qreal scale = std::min<qreal>(1.0, width / natural_w);
    const QSize size(width, static_cast<int>(natural_h * scale) + 1);
    QImage image(size * pixel_ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixel_ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // This comes after the scaling, so it is in unscaled units: width / scale is the image's width
    // in them, and half of what the tree leaves over centres it.
    p.translate((width / scale - natural_w) / 2 + cell_w / 2, 4);
    p.setFont(f);
    const auto centre = [&](const learn::TreeNode& node) {
        return QPointF(cell_w * (node.column + 0.5), cell_h * node.row + cell_h / 2);
    };
    // The edges go first: they start and end 9 units from the centres, and the boxes, 12 units
    // high to each side, then cover their ends.
    p.setPen(QPen(Qt::darkGray, 1.5));
    for (const learn::TreeNode& node : tree) {
        // A negative left child marks a leaf; otherwise both children are used as indexes into the
        // tree.
        if (node.left < 0) continue;
        for (int child : {node.left, node.right})
            p.drawLine(centre(node) + QPointF(0, 9), centre(tree[static_cast<std::size_t>(child)]) - QPointF(0, 9));
    }
    for (const learn::TreeNode& node : tree) {
        const QString text = QString::number(node.value);
        const qreal w = metrics.horizontalAdvance(text) + 12;
        const QRectF box(centre(node) - QPointF(w / 2, 12), QSizeF(w, 24));
        if (node.prime) {
            p.setPen(QPen(QColor(0, 0, 128), 2));
            p.setBrush(QColor(255, 255, 200));
            p.drawEllipse(box.adjusted(-2, -2, 2, 2));
        } else {
            // The white box without an outline hides the line ends behind a composite number.
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(box);
        }
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, text);
    }
    return image;
}

// The caller sets the target's default font beforehand, since the trees are measured and drawn
// with it.
void FillDocument(QTextDocument& target, const learn::Document& document, int tree_width, qreal pixel_ratio) {
    for (const learn::Block& b : document)
        if (b.kind == learn::Block::Kind::Tree)
            target.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("tree:%1").arg(b.tree_of)),
                               TreeImage(b.tree_of, tree_width, pixel_ratio, target.defaultFont()));
    target.setHtml(Html(document));
}

void SavePdf(const learn::Document& document, const QString& file, const QString& title) {
    {
        QFile probe(file);  // the PDF writer says nothing when it cannot write: ask first
        if (!probe.open(QIODevice::WriteOnly)) throw util::InOutError(probe.errorString().toStdString());
    }
    // The probe has gone out of scope, so the file is closed again before the writer uses it.
    // Opening it has already emptied any earlier content.
    QPdfWriter pdf(file);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("enteros"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    pdf.setResolution(300);
    QTextDocument text;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    text.setDefaultFont(font);
    // Trees are laid out 500 units wide but drawn with 1500 pixels, which keeps them sharp on
    // paper.
    FillDocument(text, document, 500, 3.0);
    text.print(&pdf);
}

// QSaveFile writes to a temporary file, so a failure before the commit leaves an existing file as
// it was.
void SaveText(const std::string& text, const QString& file) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) throw util::InOutError(out.errorString().toStdString());
    if (out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        throw util::InOutError(out.errorString().toStdString());
    // Only the commit puts the new content under the final name; leaving the function without it
    // discards what was written.
    if (!out.commit()) throw util::InOutError(out.errorString().toStdString());
}

}  // namespace aprender

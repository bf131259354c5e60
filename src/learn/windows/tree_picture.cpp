// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/tree_picture.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

#include "guikit/form.h"
#include "guikit/strings.h"
#include "learn/school/writing.h"

namespace learn {

// The tree laid out for its label font: each split puts its prime below to the left and its
// cofactor below to the right, just far enough apart for their labels.
struct TreePicture::Layout {
    std::vector<TreeNode> nodes;
    std::vector<QPointF> centres;  // of each node's label
    std::vector<qreal> widths;     // of each node's box
    QFont font;
    qreal box_h = 0, pen = 1;
    QSizeF size;  // natural size
};

namespace {

constexpr int kTreeNumber = QTextFormat::UserProperty + 1;
constexpr int kTreeSection = QTextFormat::UserProperty + 2;  // where the tree's section starts

using TreeLayout = TreePicture::Layout;

// A node's label: its number, grouped in threes from five digits up, on one line.
QString Label(std::int32_t value) {
    return guikit::ToQString(NumberText(value)).replace(QLatin1Char(' '), QChar(0x00A0));
}

TreeLayout LayOut(const std::vector<TreeNode>& nodes, const QFont& label) {
    TreeLayout t;
    t.nodes = nodes;
    t.font = label;
    const QFontMetricsF metrics(label);
    const qreal h = metrics.height();
    t.box_h = h * 1.2;
    t.pen = std::max<qreal>(1.0, h / 12);
    const qreal pitch = h * 2.0, gap = h * 0.8, margin = h * 0.3;
    t.centres.resize(t.nodes.size());
    for (const TreeNode& node : t.nodes)
        t.widths.push_back(metrics.horizontalAdvance(Label(node.value)) + h * (node.prime ? 1.0 : 0.5));
    // Parents come before their children.
    for (std::size_t i = 0; i < t.nodes.size(); ++i) {
        const TreeNode& node = t.nodes[i];
        t.centres[i].setY(node.row * pitch);
        if (node.left < 0) continue;
        const auto left = static_cast<std::size_t>(node.left), right = static_cast<std::size_t>(node.right);
        // The two children just clear each other; the cofactor leans right by little, so that a
        // deep tree does not drift far to the right.
        const qreal apart = (t.widths[left] + t.widths[right]) / 2 + gap;
        const qreal to_right = std::min(apart / 2, h * 0.9);
        t.centres[left].setX(t.centres[i].x() - (apart - to_right));
        t.centres[right].setX(t.centres[i].x() + to_right);
    }
    qreal low = 0, high = 0, bottom = 0;
    for (std::size_t i = 0; i < t.nodes.size(); ++i) {
        low = std::min(low, t.centres[i].x() - t.widths[i] / 2);
        high = std::max(high, t.centres[i].x() + t.widths[i] / 2);
        bottom = std::max(bottom, t.centres[i].y());
    }
    for (QPointF& c : t.centres) c += QPointF(margin - low, margin + t.box_h / 2);
    t.size = QSizeF(high - low + 2 * margin, bottom + t.box_h + 2 * margin);
    return t;
}

// Paints the tree scaled into `target`, keeping its proportions.
void Paint(QPainter& p, const TreeLayout& t, const QRectF& target) {
    const qreal scale = std::min(target.width() / t.size.width(), target.height() / t.size.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.center() - QPointF(t.size.width() * scale / 2, t.size.height() * scale / 2));
    p.scale(scale, scale);
    p.setFont(t.font);
    const QPointF half_box(0, t.box_h / 2);
    p.setPen(QPen(guikit::FromBgr(guikit::colour::kGrey), t.pen * 1.2));
    for (std::size_t i = 0; i < t.nodes.size(); ++i) {
        const TreeNode& node = t.nodes[i];
        if (node.left < 0) continue;
        for (const int child : {node.left, node.right})
            p.drawLine(t.centres[i] + half_box, t.centres[static_cast<std::size_t>(child)] - half_box);
    }
    for (std::size_t i = 0; i < t.nodes.size(); ++i) {
        const QRectF box(t.centres[i] - QPointF(t.widths[i] / 2, t.box_h / 2), QSizeF(t.widths[i], t.box_h));
        if (t.nodes[i].prime) {
            p.setPen(QPen(guikit::FromBgr(guikit::colour::kNavy), t.pen * 1.5));
            p.setBrush(guikit::FromBgr(guikit::colour::kPale));
            p.drawEllipse(box);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(box);
        }
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, Label(t.nodes[i].value));
    }
    p.restore();
}

constexpr qreal kMostShrink = 11.0 / 14.0;  // how far a tree may shrink to fit: 14 to 11 pixels

// The font of a tree's labels: the text's, bold and a little larger, never below `least` pixels.
QFont LabelFont(const QFont& text, qreal least) {
    QFont label = text;
    label.setBold(true);
    const qreal pixels = text.pixelSize() > 0 ? text.pixelSize() : QFontInfo(text).pixelSize();
    label.setPixelSize(static_cast<int>(std::ceil(std::max(least, pixels * 14 / 13))));
    return label;
}

}  // namespace

QTextCharFormat TreePicture::Place(const std::vector<TreeNode>& nodes, int section) {
    const std::int32_t n = nodes.empty() ? 0 : nodes.front().value;
    trees_[n] = nodes;
    QTextCharFormat tree;
    tree.setObjectType(kObjectType);
    tree.setProperty(kTreeNumber, n);
    tree.setProperty(kTreeSection, section);
    return tree;
}

QSizeF TreePicture::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    const std::int32_t n = format.property(kTreeNumber).toInt();
    return LayoutOf(n, LabelFont(doc->defaultFont(), least_)).size * Scale(doc, n);
}

// Never so much that its labels pass below the least size.
qreal TreePicture::Scale(QTextDocument* doc, std::int32_t n) {
    const QFont label = LabelFont(doc->defaultFont(), least_);
    const TreeLayout& t = LayoutOf(n, label);
    const qreal margins = 2 * doc->documentMargin() + 4;
    qreal scale = 1.0;
    if (doc->textWidth() > 0) scale = std::min(scale, (doc->textWidth() - margins) / t.size.width());
    const QVariant paper = doc->property(kPaperPageHeight);  // paper's page, also while it is measured
    const qreal page = paper.isValid() ? paper.toReal() : doc->pageSize().height();
    if (page > 0 && page < 1e6) scale = std::min(scale, (page - margins - 24) / t.size.height());
    // A zoomed working keeps a zoomed tree: it shrinks by a fifth at most, never below the least.
    return std::max({scale, least_ / label.pixelSize(), kMostShrink});
}

qreal TreePicture::LabelSize(QTextDocument* doc, std::int32_t n) {
    return LabelFont(doc->defaultFont(), least_).pixelSize() * Scale(doc, n);
}

void TreePicture::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                             const QTextFormat& format) {
    Paint(*painter, LayoutOf(format.property(kTreeNumber).toInt(), LabelFont(doc->defaultFont(), least_)), rect);
}

const TreePicture::Layout& TreePicture::LayoutOf(std::int32_t n, const QFont& label) {
    auto found = layouts_.find(n);
    if (found == layouts_.end() || found->second.first != label) {
        auto laid = std::make_shared<Layout>(LayOut(trees_[n], label));
        found = layouts_.insert_or_assign(n, std::pair(label, std::move(laid))).first;
    }
    return *found->second.second;
}

std::pair<std::int32_t, int> TreeIn(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (f.objectType() == TreePicture::kObjectType)
            return {f.property(kTreeNumber).toInt(), f.property(kTreeSection).toInt()};
    }
    return {0, 0};
}

qreal TreeLabelSize(QTextDocument& document, std::int32_t n) {
    auto* tree = dynamic_cast<TreePicture*>(document.documentLayout()->handlerForObject(TreePicture::kObjectType));
    if (tree == nullptr || n < 2) return 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        if (TreeIn(b).first == n) return tree->LabelSize(&document, n);
    return 0;
}

}  // namespace learn

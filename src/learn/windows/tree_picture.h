// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The factor tree drawn as a picture inside a text: composite numbers as text, primes in circles,
// a line from each number to its two factors. As wide as the text where it fits at a readable
// size, else wider (the view scrolls), and on paper no taller than a page; its labels never below
// the least size of the medium, nor shrunk by more than a fifth, so that it grows with a zoomed
// text. Painted only when it shows. Each tree is laid out once for each label font.
#pragma once

#include <QObject>
#include <QTextFormat>
#include <QTextObjectInterface>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "learn/maths/tree.h"

class QTextBlock;

namespace learn {

// The least size of a factor tree's labels: on screen in pixels, on paper in points. A tree that
// would need smaller labels to fit grows wider than the text (the view scrolls) or takes a page
// of its own.
inline constexpr qreal kLeastLabelPixels = 11;
inline constexpr qreal kLeastLabelPoints = 9;
// A document on paper names the height of its pages in this property: a tree is no taller.
inline constexpr const char* kPaperPageHeight = "enterosPaperPageHeight";

class TreePicture : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int kObjectType = QTextFormat::UserObject + 1;
    struct Layout;  // a tree laid out for a label font

    TreePicture(QObject* parent, qreal least) : QObject(parent), least_(least) {}
    // The character format that stands for the tree in the text; `section` is the position where
    // the tree's section starts, which paper keeps with the tree.
    QTextCharFormat Place(const std::vector<TreeNode>& nodes, int section);

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int, const QTextFormat& format) override;
    // The size of the labels of n's tree in the document, after any shrinking to fit.
    qreal LabelSize(QTextDocument* doc, std::int32_t n);

private:
    // How much the tree of n is shrunk to fit the text's width and a page's height.
    qreal Scale(QTextDocument* doc, std::int32_t n);
    const Layout& LayoutOf(std::int32_t n, const QFont& label);

    qreal least_;
    std::map<std::int32_t, std::vector<TreeNode>> trees_;                        // by the number whose tree it is
    std::map<std::int32_t, std::pair<QFont, std::shared_ptr<Layout>>> layouts_;  // with the font laid out for
};

// The number whose tree a block holds (0 when none), and where the tree's section starts.
std::pair<std::int32_t, int> TreeIn(const QTextBlock& block);

// The size that the labels of n's factor tree take in a document filled by FillDocument, after
// any shrinking to fit: in the document's pixels (points on paper). 0 when n has no tree there.
qreal TreeLabelSize(QTextDocument& document, std::int32_t n);

}  // namespace learn

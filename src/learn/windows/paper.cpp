// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/paper.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <set>

#include "guikit/form.h"
#include "learn/windows/rich_text.h"
#include "learn/windows/tree_picture.h"
#include "util/errors.h"

namespace learn {

namespace {

constexpr qreal kFooterPoints = 24;  // below each page's text: its number

}  // namespace

QSizeF PaperPage::TextSize() const { return {size.width(), size.height() - kFooterPoints}; }

PaperPage A4Page() {
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                       QPageLayout::Millimeter);
    return {layout, layout.paintRect(QPageLayout::Point).size()};
}

namespace {

// A tree is never cut by the end of a page: one that does not fit in what is left of its page
// starts a new page with its heading, or alone when the two do not fit on one page.
void KeepTreesWhole(QTextDocument& paper) {
    QAbstractTextDocumentLayout* layout = paper.documentLayout();
    const qreal page = paper.pageSize().height(), margin = paper.documentMargin();
    for (QTextBlock b = paper.begin(); b.isValid(); b = b.next()) {
        const auto [n, section] = TreeIn(b);
        if (n == 0) continue;
        const QRectF tree = layout->blockBoundingRect(b);
        const qreal page_end = (std::floor(tree.top() / page) + 1) * page - margin;
        if (tree.bottom() <= page_end) continue;
        QTextBlock start = paper.findBlock(section);
        const QRectF head = layout->blockBoundingRect(start);
        QTextBlock breaking = tree.bottom() - head.top() <= page - 2 * margin ? start : b;
        QTextBlockFormat f = breaking.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(breaking).setBlockFormat(f);
    }
}

// The paper's text as FillPaper lays it out: its font (the unit is the point) and its page.
void SetUpPaper(QTextDocument& target, const PaperPage& page) {
    QFont font(QString::fromLatin1(guikit::kTextFamily));
    font.setPixelSize(11);  // the document's unit is the point
    font.setHintingPreference(QFont::PreferNoHinting);
    target.setDefaultFont(font);
    target.setUseDesignMetrics(true);
    target.setPageSize(page.TextSize());
}

// The marked blocks of a document (an exercise sheet's questions with their room for the
// answer), counted in order, that must start a page so that none straddles two. Each stretch of
// the document that starts a page (a version, a key) is laid out alone, on paper, and a marked
// block that would straddle two pages is moved to the next one and the stretch laid out again,
// until none does. (A block moved while the layout is being worked out leaves it unreliable:
// the stretch is laid out afresh each time.)
std::set<int> KeptBlocksToMove(const learn::Document& document, const PaperPage& page) {
    std::set<int> moved;
    int before = 0;  // marked blocks in the stretches before
    for (std::size_t from = 0; from < document.size();) {
        std::size_t to = from + 1;
        while (to < document.size() && !document[to].new_page) ++to;
        const auto first = document.begin() + static_cast<long>(from), last = document.begin() + static_cast<long>(to);
        const int marked = static_cast<int>(std::count_if(first, last, [](const Block& b) { return b.keep_together; }));
        if (marked > 0) {
            // The stretch alone, starting a page as it does in the whole (after a first empty page
            // when it starts with a break), with an empty end so that its last block gets laid out.
            learn::Document part;
            if (from > 0) part.push_back(learn::Text(""));
            part.insert(part.end(), first, last);
            part.push_back(learn::Text(""));
            QTextDocument text;
            SetUpPaper(text, page);
            FillDocument(text, part, Medium::Paper);
            const qreal height = text.pageSize().height();
            for (int round = 0; round <= marked; ++round) {
                text.markContentsDirty(0, text.characterCount());
                text.documentLayout()->blockBoundingRect(text.lastBlock());  // all laid out
                int ordinal = 0;
                bool straddles = false;
                for (QTextBlock b = text.begin(); b.isValid() && !straddles; b = b.next()) {
                    if (!b.blockFormat().boolProperty(kKeepTogether)) continue;
                    const QRectF r = text.documentLayout()->blockBoundingRect(b);
                    straddles = std::floor(r.top() / height) != std::floor((r.bottom() - 1) / height);
                    if (straddles) {
                        moved.insert(before + ordinal);
                        QTextBlockFormat f = b.blockFormat();
                        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                        QTextCursor(b).setBlockFormat(f);
                    }
                    ++ordinal;
                }
                if (!straddles) break;
            }
        }
        before += marked;
        from = to;
    }
    return moved;
}

// The marked blocks that would straddle two pages start a new page, before anything is laid out.
void KeepMarkedBlocksWhole(QTextDocument& paper, const learn::Document& document, const PaperPage& page) {
    if (std::none_of(document.begin(), document.end(), [](const Block& b) { return b.keep_together; })) return;
    const std::set<int> moved = KeptBlocksToMove(document, page);
    int ordinal = 0;
    for (QTextBlock b = paper.begin(); b.isValid(); b = b.next()) {
        if (!b.blockFormat().boolProperty(kKeepTogether)) continue;
        if (moved.count(ordinal++) == 0) continue;
        QTextBlockFormat f = b.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(f);
    }
}

}  // namespace

void FillPaper(QTextDocument& target, const learn::Document& document, const PaperPage& page) {
    SetUpPaper(target, page);
    FillDocument(target, document, Medium::Paper);
    KeepMarkedBlocksWhole(target, document, page);
    KeepTreesWhole(target);
}

void PaintPages(QTextDocument& paper, QPagedPaintDevice& device, const PaperPage& page) {
    QPainter painter(&device);
    if (!painter.isActive()) throw util::InOutError("no se puede dibujar la página");
    const qreal scale = device.width() / page.size.width();  // device pixels in a point
    const QSizeF text = page.TextSize();
    const int pages = paper.pageCount();
    QFont number = paper.defaultFont();
    for (int k = 0; k < pages; ++k) {
        if (k > 0) device.newPage();
        painter.save();
        painter.scale(scale, scale);
        painter.save();
        const QRectF shown(QPointF(0, k * text.height()), text);
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        context.palette.setColor(QPalette::Text, Qt::black);
        paper.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(number);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(QPointF(0, text.height()), QSizeF(text.width(), kFooterPoints)),
                         Qt::AlignRight | Qt::AlignBottom, QString::number(k + 1));
        painter.restore();
    }
}

}  // namespace learn

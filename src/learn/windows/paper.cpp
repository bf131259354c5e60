// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/paper.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "guikit/form.h"
#include "learn/windows/rich_text.h"
#include "learn/windows/tree_picture.h"
#include "util/errors.h"

namespace learn {

namespace {

constexpr qreal kFooterPoints = 24;             // below each page's text: its number
constexpr qreal kSquarePoints = 72 / 25.4 * 5;  // squared paper: 5 mm

}  // namespace

QSizeF PaperPage::TextSize() const { return {size.width(), size.height() - kFooterPoints}; }

PaperPage A4Page() {
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                       QPageLayout::Millimeter);
    return {layout, layout.paintRect(QPageLayout::Point).size()};
}

namespace {

// The paper's text as FillPaper lays it out: its font (the unit is the point) and its page.
void SetUpPaper(QTextDocument& target, const PaperPage& page) {
    QFont font(QString::fromLatin1(guikit::kTextFamily));
    font.setPixelSize(11);  // the document's unit is the point
    font.setHintingPreference(QFont::PreferNoHinting);
    target.setDefaultFont(font);
    target.setUseDesignMetrics(true);
    target.setPageSize(page.TextSize());
    target.setProperty(kPaperPageHeight, page.TextSize().height());
}

// What stands at the top level of a document, in order: a block, or a table (a ladder).
struct Item {
    QTextBlock block;             // the block, or the table's first
    QTextFrame* frame = nullptr;  // the table
    qreal top = 0, bottom = 0;
};

std::vector<Item> Items(QTextDocument& doc) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    std::vector<Item> items;
    for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        Item item;
        QRectF r;
        if (QTextFrame* frame = it.currentFrame()) {
            item.frame = frame;
            item.block = doc.findBlock(frame->firstPosition());
            r = layout->frameBoundingRect(frame);
        } else {
            item.block = it.currentBlock();
            r = layout->blockBoundingRect(item.block);
        }
        item.top = r.top();
        item.bottom = r.bottom();
        items.push_back(item);
    }
    return items;
}

bool Forced(const Item& item) {
    const auto policy = item.frame != nullptr ? item.frame->frameFormat().pageBreakPolicy()
                                              : item.block.blockFormat().pageBreakPolicy();
    return (policy & QTextFormat::PageBreak_AlwaysBefore) != 0;
}

void ForceBreak(Item& item) {
    if (item.frame != nullptr) {
        QTextFrameFormat f = item.frame->frameFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        item.frame->setFrameFormat(f);
        return;
    }
    QTextBlockFormat f = item.block.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(item.block).setBlockFormat(f);
}

// The room above an item, which it keeps at the top of a page too.
qreal TopMargin(const Item& item) {
    return item.frame != nullptr ? item.frame->frameFormat().topMargin() : item.block.blockFormat().topMargin();
}

int TableOf(const Item& item) { return item.frame == nullptr ? item.block.blockFormat().intProperty(kTableRow) : 0; }

// A heading, or an empty block (the room before a ladder), goes with what follows it.
bool GoesWithNext(const Item& item) {
    return item.frame == nullptr && (item.block.blockFormat().boolProperty(kKeepWithNext) ||
                                     (item.block.text().isEmpty() && TreeIn(item.block).first == 0));
}

// What paper keeps on one page when it fits: a heading with what follows, a table's rows, a ladder,
// a question with its room, a tree with the start of its section; anything else, a block at a
// time. Never across a page that a block starts on its own.
struct Unit {
    std::size_t first, last;  // items
};

std::vector<Unit> Units(const std::vector<Item>& items, qreal page) {
    std::vector<Unit> units;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t first = i;
        while (i + 1 < items.size() && GoesWithNext(items[i]) && !Forced(items[i + 1])) ++i;
        const int table = TableOf(items[i]);
        while (table != 0 && i + 1 < items.size() && TableOf(items[i + 1]) == table) ++i;
        // A tree goes with its section's start when both fit on one page.
        if (i + 1 < items.size() && TreeIn(items[i + 1].block).first != 0 && !Forced(items[i + 1])) {
            const int section = TreeIn(items[i + 1].block).second;
            std::size_t keep = units.size(), start = first;  // the units before that the section holds
            while (keep > 0 && items[start].block.position() > section && !Forced(items[start]))
                start = units[--keep].first;
            if (items[i + 1].bottom - items[start].top <= page) {
                units.resize(keep);
                units.push_back({start, ++i});
                continue;
            }
        }
        units.push_back({first, i});
    }
    return units;
}

// The page (from 0) where a height falls, on pages of `height` with `margin` at top and bottom.
int PageAt(qreal y, qreal height) { return static_cast<int>(std::floor(y / height)); }

// The first unit that fits on a page and yet straddles two; none when every such unit is whole.
std::optional<std::size_t> FirstStraddling(const std::vector<Item>& items, const std::vector<Unit>& units, qreal height,
                                           qreal margin) {
    for (std::size_t u = 0; u < units.size(); ++u) {
        const qreal top = items[units[u].first].top, bottom = items[units[u].last].bottom;
        if (bottom - top > height - 2 * margin) continue;  // longer than a page: it must run on
        if (PageAt(top, height) != PageAt(bottom - 0.5, height)) return u;
    }
    return std::nullopt;
}

// The document's last line of text has its place.
bool LaidOutToTheEnd(QTextDocument& paper) {
    QTextBlock last = paper.lastBlock();
    while (last.isValid() && last.text().isEmpty()) last = last.previous();
    return !last.isValid() || (last.layout() != nullptr && last.layout()->lineCount() > 0 &&
                               paper.documentLayout()->blockBoundingRect(last).height() > 0);
}

// Every unit that fits on a page stays on one: the units are first placed on pages as measured on
// one long page, then the document is laid out on its pages and any unit still cut by a page's end
// starts the next page, until none is.
void KeepUnitsWhole(QTextDocument& paper) {
    QAbstractTextDocumentLayout* layout = paper.documentLayout();
    const QSizeF page = paper.pageSize();
    const qreal margin = paper.documentMargin(), room = page.height() - 2 * margin;
    paper.setPageSize(QSizeF(page.width(), 1e8));  // one long page: the natural heights
    layout->documentSize();
    std::vector<Item> items = Items(paper);
    std::vector<Unit> units = Units(items, room);
    std::vector<std::size_t> breaks;  // the units that start a page
    qreal y = 0;                      // where the unit's text starts, below the top of the page's text
    for (std::size_t u = 0; u < units.size(); ++u) {
        const Item& first = items[units[u].first];
        const Item* next = units[u].last + 1 < items.size() ? &items[units[u].last + 1] : nullptr;
        const qreal ink = items[units[u].last].bottom - first.top;
        const qreal advance = next != nullptr && !Forced(*next) ? next->top - first.top : ink;
        if (Forced(first)) {
            y = TopMargin(first);
        } else if (y + ink > room && ink <= room && y > TopMargin(first)) {
            breaks.push_back(units[u].first);
            y = TopMargin(first);
        }
        const bool runs_on = y + ink > room;  // longer than a page: it runs on to the next
        y += advance;
        while (runs_on && y > room) y -= room;
    }
    paper.setPageSize(page);
    QTextCursor batch(&paper);
    batch.beginEditBlock();  // laid out once, after every break is in place
    for (const std::size_t b : breaks) ForceBreak(items[b]);
    batch.endEditBlock();
    int from = breaks.empty() ? paper.characterCount() : items[breaks.front()].block.position();
    for (int round = 0; round < 64; ++round) {
        layout->documentSize();
        // After a table, Qt's own relayout of a changed block can leave the blocks further on
        // without their lines: they are laid out again from the change on.
        if (!LaidOutToTheEnd(paper)) {
            paper.markContentsDirty(from, paper.characterCount() - from);
            layout->documentSize();
        }
        items = Items(paper);
        units = Units(items, room);
        const std::optional<std::size_t> cut = FirstStraddling(items, units, page.height(), margin);
        if (!cut) return;
        ForceBreak(items[units[*cut].first]);
        from = items[units[*cut].first].block.position();
    }
}

}  // namespace

void FillPaper(QTextDocument& target, const learn::Document& document, const PaperPage& page) {
    SetUpPaper(target, page);
    FillDocument(target, document, Medium::Paper);
    KeepUnitsWhole(target);
}

std::vector<QRectF> SquaredRooms(QTextDocument& paper) {
    std::vector<QRectF> rooms;
    QAbstractTextDocumentLayout* layout = paper.documentLayout();
    for (QTextBlock b = paper.begin(); b.isValid(); b = b.next()) {
        if (!b.blockFormat().boolProperty(kSquared) || b.blockFormat().intProperty(kRoom) <= 0 || b.layout() == nullptr)
            continue;
        // The empty lines between the question and the answer's line.
        const QRectF block = layout->blockBoundingRect(b);
        const QString text = b.text();
        std::optional<QRectF> room;
        for (int k = 0; k < b.layout()->lineCount(); ++k) {
            const QTextLine line = b.layout()->lineAt(k);
            if (!text.mid(line.textStart(), line.textLength()).trimmed().isEmpty()) {
                if (room) break;  // the answer's line
                continue;
            }
            const QRectF r(block.left() + b.blockFormat().leftMargin(), block.top() + line.y(),
                           block.width() - b.blockFormat().leftMargin() - b.blockFormat().rightMargin(), line.height());
            room = room ? room->united(r) : r;
        }
        if (room) rooms.push_back(*room);
    }
    return rooms;
}

namespace {

// Squares of 5 mm in light grey over a room to work in, as far as whole squares go.
void DrawSquares(QPainter& painter, const QRectF& room) {
    const int across = static_cast<int>(room.width() / kSquarePoints),
              down = static_cast<int>(room.height() / kSquarePoints);
    if (across < 1 || down < 1) return;
    painter.save();
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0.4));
    const QPointF at = room.topLeft();
    for (int x = 0; x <= across; ++x)
        painter.drawLine(at + QPointF(x * kSquarePoints, 0), at + QPointF(x * kSquarePoints, down * kSquarePoints));
    for (int y = 0; y <= down; ++y)
        painter.drawLine(at + QPointF(0, y * kSquarePoints), at + QPointF(across * kSquarePoints, y * kSquarePoints));
    painter.restore();
}

}  // namespace

void PaintPages(QTextDocument& paper, QPagedPaintDevice& device, const PaperPage& page) {
    QPainter painter(&device);
    if (!painter.isActive())
        throw util::InOutError(QCoreApplication::translate("Paper", "no se puede dibujar la página").toStdString());
    const qreal scale = device.width() / page.size.width();  // device pixels in a point
    const QSizeF text = page.TextSize();
    const int pages = paper.pageCount();
    const std::vector<QRectF> squared = SquaredRooms(paper);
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
        for (const QRectF& room : squared)
            if (room.intersects(shown)) DrawSquares(painter, room);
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

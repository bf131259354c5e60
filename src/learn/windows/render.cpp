// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/render.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "guikit/form.h"
#include "guikit/platform.h"
#include "guikit/strings.h"
#include "learn/maths/tree.h"
#include "learn/school/writing.h"
#include "util/errors.h"
#include "util/notices.h"

namespace learn {

namespace {

// The tree laid out for its label font: each split puts its prime below to the left and its
// cofactor below to the right, just far enough apart for their labels.
struct TreeLayout {
    std::vector<learn::TreeNode> nodes;
    std::vector<QPointF> centres;  // of each node's label
    std::vector<qreal> widths;     // of each node's box
    QFont font;
    qreal box_h = 0, pen = 1;
    QSizeF size;  // natural size
};

// A node's label: its number, grouped in threes from five digits up, on one line.
QString Label(std::int32_t value) {
    return guikit::ToQString(learn::NumberText(value)).replace(QLatin1Char(' '), QChar(0x00A0));
}

TreeLayout LayOut(std::int32_t n, const QFont& label) {
    TreeLayout t;
    t.nodes = learn::FactorTree(n);
    t.font = label;
    const QFontMetricsF metrics(label);
    const qreal h = metrics.height();
    t.box_h = h * 1.2;
    t.pen = std::max<qreal>(1.0, h / 12);
    const qreal pitch = h * 2.0, gap = h * 0.8, margin = h * 0.3;
    t.centres.resize(t.nodes.size());
    for (const learn::TreeNode& node : t.nodes)
        t.widths.push_back(metrics.horizontalAdvance(Label(node.value)) + h * (node.prime ? 1.0 : 0.5));
    // Parents come before their children.
    for (std::size_t i = 0; i < t.nodes.size(); ++i) {
        const learn::TreeNode& node = t.nodes[i];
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
        const learn::TreeNode& node = t.nodes[i];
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

constexpr int kTreeObject = QTextFormat::UserObject + 1;
constexpr int kTreeNumber = QTextFormat::UserProperty + 1;
constexpr int kKeepTogether = QTextFormat::UserProperty + 20;  // a block that paper keeps on one page
constexpr int kTreeSection = QTextFormat::UserProperty + 2;    // where the tree's section starts

// A factor tree inside a text: as wide as the text where it fits at a readable size, else wider
// (the view scrolls), and on paper no taller than a page; its labels never below `least` pixels
// of the document, nor shrunk by more than a fifth, so that it grows with a zoomed text. Painted only when it shows, on
// screen or on paper. Each tree is laid out once for each label font.
class TreeObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    TreeObject(QObject* parent, qreal least) : QObject(parent), least_(least) {}
    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
        const std::int32_t n = format.property(kTreeNumber).toInt();
        return LayoutOf(n, LabelFont(doc->defaultFont(), least_)).size * Scale(doc, n);
    }
    // How much the tree of n is shrunk to fit the text's width and a page's height: never so much
    // that its labels pass below the least size.
    qreal Scale(QTextDocument* doc, std::int32_t n) {
        const QFont label = LabelFont(doc->defaultFont(), least_);
        const TreeLayout& t = LayoutOf(n, label);
        const qreal margins = 2 * doc->documentMargin() + 4;
        qreal scale = 1.0;
        if (doc->textWidth() > 0) scale = std::min(scale, (doc->textWidth() - margins) / t.size.width());
        if (doc->pageSize().height() > 0 && doc->pageSize().height() < 1e6)
            scale = std::min(scale, (doc->pageSize().height() - margins - 24) / t.size.height());
        // A zoomed working keeps a zoomed tree: it shrinks by a fifth at most, never below the least.
        return std::max({scale, least_ / label.pixelSize(), kMostShrink});
    }
    qreal LabelSize(QTextDocument* doc, std::int32_t n) {
        return LabelFont(doc->defaultFont(), least_).pixelSize() * Scale(doc, n);
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                    const QTextFormat& format) override {
        Paint(*painter, LayoutOf(format.property(kTreeNumber).toInt(), LabelFont(doc->defaultFont(), least_)), rect);
    }

private:
    const TreeLayout& LayoutOf(std::int32_t n, const QFont& label) {
        auto found = layouts_.find(n);
        if (found == layouts_.end() || found->second.first != label)
            found = layouts_.insert_or_assign(n, std::pair(label, LayOut(n, label))).first;
        return found->second.second;
    }
    qreal least_;
    // By the number whose tree it is, with the label font it was laid out for.
    std::map<std::int32_t, std::pair<QFont, TreeLayout>> layouts_;
};

}  // namespace

namespace {

// The text as shown: a number of up to four groups of digits ("2 147 483 647") is kept on one
// line by no-break spaces; longer runs of digits (a factorial) may break between groups. A copy
// from the view (WorkingView) takes these characters out again.
QString Shown(const std::string& text) {
    QString out = guikit::ToQString(text);
    const auto digit = [&out](qsizetype i) { return i >= 0 && i < out.size() && out[i].isDigit(); };
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (!digit(i) || digit(i - 1)) continue;
        // A run of digit groups: digits, then " ddd" as long as they follow.
        qsizetype end = i;
        while (digit(end)) ++end;
        const qsizetype lead = end - i;
        std::vector<qsizetype> spaces;
        while (end < out.size() && out[end] == QLatin1Char(' ') && digit(end + 1) && digit(end + 2) && digit(end + 3) &&
               !digit(end + 4)) {
            spaces.push_back(end);
            end += 4;
        }
        if (lead <= 3 && !spaces.empty() && spaces.size() <= 3 &&
            !(end < out.size() && out[end] == QLatin1Char(' ') && digit(end + 1)))
            for (const qsizetype at : spaces) out[at] = QChar(0x00A0);
        i = end;
    }
    // "m.c.d.(a, b)" is never broken between the abbreviation and its bracket.
    out.replace(QStringLiteral(".("), QStringLiteral(".\u2060("));
    return out;
}

// Builds the document block by block. The tables of numbers are lines with right-aligned tab
// stops, far cheaper to lay out than table cells; only the ladder, which needs its rule, is a
// table. Distances grow with the text's size, so that a zoomed working keeps its proportions.
class Builder {
public:
    // `width`: the width the text will be laid out at.
    Builder(QTextDocument& target, qreal width)
        : doc_(target), at_(&target), metrics_(target.defaultFont()), width_(width) {
        const QFont font = target.defaultFont();
        unit_ = (font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize()) / 13.0;
        bold_.setFontWeight(QFont::Bold);
        QFont larger = font;
        larger.setBold(true);
        if (larger.pixelSize() > 0)
            larger.setPixelSize(larger.pixelSize() * 13 / 10);
        else
            larger.setPointSizeF(larger.pointSizeF() * 1.3);
        heading_.setFont(larger);
        subheading_.setFontWeight(QFont::Bold);
        subheading_.setFontItalic(true);
        note_.setForeground(QColor(0x55, 0x55, 0x55));  // grey that still reads on a projector
    }

    void Add(const learn::Block& b) {
        switch (b.kind) {
        case learn::Block::Kind::Heading:
            Paragraph(b.text, heading_, 0, first_ ? 0 : 14);
            section_ = at_.block().position();
            if (b.new_page) {
                QTextBlockFormat page = at_.blockFormat();
                page.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                at_.setBlockFormat(page);
            }
            break;
        case learn::Block::Kind::Subheading: Paragraph(b.text, subheading_, 0, 8); break;
        case learn::Block::Kind::Text: Paragraph(b.text, plain_, 0, 4, b.keep_together); break;
        case learn::Block::Kind::Formula: Paragraph(b.text, bold_, kIndent, 4); break;
        case learn::Block::Kind::Table: b.table.ladder ? Ladder(b.table) : Columns(b.table); break;
        case learn::Block::Kind::Tree: Tree(b.tree_of); break;
        }
        first_ = false;
    }

private:
    static constexpr qreal kIndent = 16;

    void NewBlock(qreal indent, qreal above, Qt::Alignment align = Qt::AlignLeft) {
        QTextBlockFormat f;
        f.setLeftMargin(indent * unit_);
        f.setTopMargin(above * unit_);
        f.setAlignment(align);
        if (first_)
            at_.setBlockFormat(f);
        else
            at_.insertBlock(f);
    }

    void Paragraph(const std::string& text, const QTextCharFormat& format, qreal indent, qreal above,
                   bool keep_together = false) {
        NewBlock(indent, above);
        if (keep_together) {  // its lines in one block, which paper keeps on one page
            QTextBlockFormat whole = at_.blockFormat();
            whole.setProperty(kKeepTogether, true);
            at_.setBlockFormat(whole);
        }
        at_.insertText(Shown(text).replace(QLatin1Char('\n'), QChar::LineSeparator), format);
    }

    // Columns of numbers: each right-aligned at its tab stop; a first column of names on the left.
    void Columns(const learn::Table& t) {
        std::vector<qreal> widths;
        for (const auto& row : t.rows)
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (widths.size() <= c) widths.push_back(0);
                widths[c] = std::max(widths[c], metrics_.horizontalAdvance(Shown(row[c])) * (t.header ? 1.1 : 1.0));
            }
        QList<QTextOption::Tab> tabs;
        qreal x = t.names ? widths[0] + 8.0 * unit_ : 0.0;
        for (std::size_t c = t.names ? 1 : 0; c < widths.size(); ++c) {
            x += widths[c] + 16.0 * unit_;
            tabs.append(QTextOption::Tab(x, QTextOption::RightTab));
        }
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            QTextBlockFormat f;
            f.setLeftMargin(kIndent * unit_);
            f.setTabPositions(tabs);
            f.setTopMargin(r == 0 ? 4 * unit_ : 0);
            f.setNonBreakableLines(true);  // a row stays a row: wider than the view, the view scrolls
            at_.insertBlock(f);
            QString line;
            for (std::size_t c = 0; c < t.rows[r].size(); ++c) {
                if (c > 0 || !t.names) line += QLatin1Char('\t');
                line += Shown(t.rows[r][c]);
            }
            at_.insertText(line, t.header && r == 0 ? bold_ : plain_);
        }
    }

    // A division ladder: the dividends, a rule, the divisor, and a note in grey beside it. The
    // note shares the divisor's cell, after a tab stop (fewer cells lay out faster); when it must
    // wrap, it wraps under itself.
    void Ladder(const learn::Table& t) {
        NewBlock(kIndent, 4);
        const std::size_t dividends = t.rule_after, columns = dividends + 1;
        const auto widest = [&t, this](std::size_t c) {
            qreal w = 0;
            for (const auto& row : t.rows)
                if (c < row.size()) w = std::max(w, metrics_.horizontalAdvance(Shown(row[c])));
            return std::ceil(w);
        };
        const qreal pad = 26 * unit_;  // the cell's padding, margins and rule
        // The numbers keep their width, so that none is ever broken; the note takes the room left,
        // but never less than its longest word. A ladder wider than the view makes the view scroll.
        QList<QTextLength> widths;
        qreal used = 2 * kIndent * unit_;
        for (std::size_t c = 0; c < dividends; ++c) {
            widths.append(QTextLength(QTextLength::FixedLength, widest(c) + pad));
            used += widths.back().rawValue();
        }
        const qreal note_at = widest(dividends) + 12 * unit_;
        qreal last = note_at + pad;
        if (t.note) {
            // The note wraps between words, never inside one.
            qreal word = 0;
            for (const auto& row : t.rows)
                if (row.size() > dividends + 1)
                    for (const QString& w : Shown(row[dividends + 1]).split(QLatin1Char(' ')))
                        word = std::max(word, metrics_.horizontalAdvance(w));
            const qreal room = width_ > 0 ? width_ - used : 1e9;
            last = std::max(std::min(last + widest(dividends + 1), room), last + std::ceil(word));
        }
        widths.append(QTextLength(QTextLength::FixedLength, last));
        QTextTableFormat f;
        f.setBorder(0);
        f.setCellSpacing(0);
        f.setCellPadding(3 * unit_);
        f.setLeftMargin(kIndent * unit_);
        f.setColumnWidthConstraints(widths);
        QTextTable* table = at_.insertTable(static_cast<int>(t.rows.size()), static_cast<int>(columns), f);
        QTextTableCellFormat rule;
        rule.setRightBorder(2 * unit_);
        rule.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        rule.setRightBorderBrush(Qt::black);
        QTextBlockFormat right, divisor;
        right.setAlignment(Qt::AlignRight);
        right.setLeftMargin(6 * unit_);
        right.setRightMargin(6 * unit_);
        divisor.setLeftMargin(6 * unit_ + note_at);
        divisor.setTextIndent(-note_at);
        divisor.setTabPositions({QTextOption::Tab(note_at, QTextOption::LeftTab)});
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            const auto& row = t.rows[r];
            for (std::size_t c = 0; c < columns && c < row.size(); ++c) {
                QTextTableCell cell = table->cellAt(static_cast<int>(r), static_cast<int>(c));
                if (c + 1 == dividends) cell.setFormat(rule);
                QTextCursor in = cell.firstCursorPosition();
                in.setBlockFormat(c < dividends ? right : divisor);
                in.insertText(Shown(row[c]), plain_);
                if (c == dividends && t.note && c + 1 < row.size() && !row[c + 1].empty())
                    in.insertText(QLatin1Char('\t') + Shown(row[c + 1]), note_);
            }
        }
        at_.movePosition(QTextCursor::End);
    }

    void Tree(std::int32_t n) {
        NewBlock(0, 8, Qt::AlignHCenter);
        QTextCharFormat tree;
        tree.setObjectType(kTreeObject);
        tree.setProperty(kTreeNumber, n);
        tree.setProperty(kTreeSection, section_);
        at_.insertText(QString(QChar::ObjectReplacementCharacter), tree);
    }

    QTextDocument& doc_;
    QTextCursor at_;
    QFontMetricsF metrics_;
    qreal width_;
    qreal unit_ = 1;
    int section_ = 0;  // the position of the last heading
    QTextCharFormat plain_, bold_, heading_, subheading_, note_;
    bool first_ = true;
};

}  // namespace

void FillDocument(QTextDocument& target, const learn::Document& document, Medium medium, qreal width) {
    target.clear();
    target.setUndoRedoEnabled(false);  // a document built once: no edits to undo, much quicker
    target.documentLayout()->registerHandler(
        kTreeObject, new TreeObject(&target, medium == Medium::Paper ? kLeastLabelPoints : kLeastLabelPixels));
    QTextCursor batch(&target);
    batch.beginEditBlock();  // laid out once, at the end, not after every insertion
    Builder build(target, width > 0 ? width : target.textWidth());
    for (const learn::Block& b : document) build.Add(b);
    batch.endEditBlock();
}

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

// The number whose tree a block holds, or 0; with the position where the tree's section starts.
std::pair<std::int32_t, int> TreeIn(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (f.objectType() == kTreeObject) return {f.property(kTreeNumber).toInt(), f.property(kTreeSection).toInt()};
    }
    return {0, 0};
}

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

}  // namespace

namespace {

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

void SavePdf(const learn::Document& document, const QString& file, const QString& title) {
    {
        QFile probe(file);  // the PDF writer says nothing when it cannot write: ask first
        if (!probe.open(QIODevice::WriteOnly)) throw util::InOutError(probe.errorString().toStdString());
    }
    const PaperPage page = A4Page();
    QPdfWriter pdf(file);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("enteros"));
    pdf.setPageLayout(page.layout);
    pdf.setResolution(300);
    QTextDocument paper;
    FillPaper(paper, document, page);
    PaintPages(paper, pdf, page);
}

qreal TreeLabelSize(QTextDocument& document, std::int32_t n) {
    auto* tree = dynamic_cast<TreeObject*>(document.documentLayout()->handlerForObject(kTreeObject));
    if (tree == nullptr || n < 2) return 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        if (TreeIn(b).first == n) return tree->LabelSize(&document, n);
    return 0;
}

void WorkingView::wheelEvent(QWheelEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) != 0) {
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0) emit ZoomAsked(steps);
        event->accept();
        return;
    }
    QTextBrowser::wheelEvent(event);
}

QMimeData* WorkingView::createMimeDataFromSelection() const {
    QString text = textCursor().selection().toPlainText();
    text.replace(QChar(0x00A0), QLatin1Char(' ')).remove(QChar(0x2060));
    auto* mime = new QMimeData;
    mime->setText(text);
    return mime;
}

void ShowInView(QTextBrowser* view, const Document& document) {
    auto* text = new QTextDocument(view);
    text->setDefaultFont(view->font());
    // With an empty page the document is not laid out while it is filled: the view lays it out
    // once, at its width, when it takes it.
    text->setPageSize(QSizeF(0, 0));
    FillDocument(*text, document, Medium::Screen, view->viewport()->width());
    view->setDocument(text);  // deletes the old one, its child too
}

bool AskAndSave(QWidget* parent, const learn::Document& document, const SaveAs& as) {
    guikit::FileDialogRequest request;
    request.parent = parent;
    request.filter = QStringLiteral("PDF (*.pdf);;Texto UTF-8 (*.txt)");
    request.suffixes = QStringList{QStringLiteral("pdf"), QStringLiteral("txt")};
    request.default_suffix = request.suffixes.front();
    request.purpose = as.purpose;
    request.suggested_name = as.suggested_name;
    std::optional<std::string> name;
    for (;;) {
        name = guikit::AskSaveFileName(request);
        if (!name) return false;
        const QFileInfo chosen(guikit::ToQString(*name));
        if (!chosen.exists()) break;
        const std::string question =
            "El fichero \u00AB" + chosen.fileName().toStdString() + "\u00BB ya existe. \u00BFQuieres reemplazarlo?";
        if (util::AskYesNo("Guardar", question, util::kIconQuestion) == util::kAnswerYes) break;
        request.suggested_name = chosen.fileName();  // the dialog again, to choose another name
    }
    const QString file = guikit::ToQString(*name);
    if (file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        SavePdf(document, file, as.title);
    else
        SaveText(learn::PlainText(document), file);
    return true;
}

void SaveText(const std::string& text, const QString& file) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) throw util::InOutError(out.errorString().toStdString());
    if (out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        throw util::InOutError(out.errorString().toStdString());
    if (!out.commit()) throw util::InOutError(out.errorString().toStdString());
}

}  // namespace learn

#include "render.moc"

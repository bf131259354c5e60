// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/windows/rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <cmath>

#include "guikit/strings.h"
#include "learn/school/writing.h"
#include "learn/windows/number_line_picture.h"
#include "learn/windows/tree_picture.h"

namespace learn {

// Longer runs of digits (a factorial) may break between groups.
QString Shown(const std::string& text) {
    QString out = guikit::ToQString(AsSchoolWrites(text));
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

namespace {

// A number stays on the line of the word before it, so that no line of a sheet's question starts
// with a number that would look like a question's own ("... otro cada\n10. Ahora ...").
void GlueNumbers(QString& text) {
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && text[i - 1].isLetter() && text[i + 1].isDigit()) text[i] = QChar(0x00A0);
}

}  // namespace

QString ShownAsWritten(QString shown) { return shown.replace(QChar(0x00A0), QLatin1Char(' ')).remove(QChar(0x2060)); }

namespace {

// Builds the document block by block. The tables of numbers are lines with right-aligned tab
// stops, far cheaper to lay out than table cells; only the ladder, which needs its rule, is a
// table. Distances grow with the text's size, so that a zoomed working keeps its proportions.
class Builder {
public:
    // `width`: the width the text will be laid out at.
    Builder(QTextDocument& target, qreal width, TreePicture* trees)
        : at_(&target), metrics_(target.defaultFont()), width_(width), trees_(trees) {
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
            Mark(kKeepWithNext, true);
            section_ = at_.block().position();
            if (b.new_page) {
                QTextBlockFormat page = at_.blockFormat();
                page.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                at_.setBlockFormat(page);
            }
            break;
        case learn::Block::Kind::Subheading:
            Paragraph(b.text, subheading_, 0, 8);
            Mark(kKeepWithNext, true);
            break;
        case learn::Block::Kind::Text:
            Paragraph(b.text, plain_, 0, 4, b.keep_together);
            if (!b.text.empty() && b.text.back() == ':') Mark(kKeepWithNext, true);  // it announces what follows
            MarkRoom(at_, b);
            break;
        case learn::Block::Kind::Formula: Paragraph(b.text, bold_, kIndent, 4); break;
        case learn::Block::Kind::Table: Columns(b.table); break;
        case learn::Block::Kind::Ladder: AddLadder(b.ladder); break;
        case learn::Block::Kind::Tree: Tree(b.tree); break;
        case learn::Block::Kind::Steps: AddSteps(b.steps); break;
        case learn::Block::Kind::NumberLine: AddNumberLine(b.line); break;
        }
        first_ = false;
    }

    // Two questions side by side, each in half the width: a table without rules.
    void Pair(const learn::Block& left, const learn::Block& right) {
        NewBlock(0, 4);
        QTextTableFormat f;
        f.setBorder(0);
        f.setCellSpacing(0);
        f.setCellPadding(0);
        f.setTopMargin(4 * unit_);
        f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        f.setColumnWidthConstraints(
            {QTextLength(QTextLength::PercentageLength, 50), QTextLength(QTextLength::PercentageLength, 50)});
        QTextTable* table = at_.insertTable(1, 2, f);
        int column = 0;
        for (const learn::Block* b : {&left, &right}) {
            QTextCursor in = table->cellAt(0, column).firstCursorPosition();
            QTextBlockFormat cell;
            cell.setRightMargin(column == 0 ? 12 * unit_ : 0);
            cell.setProperty(kKeepTogether, true);
            in.setBlockFormat(cell);
            MarkRoom(in, *b);
            QString shown = Shown(b->text);
            GlueNumbers(shown);
            in.insertText(shown.replace(QLatin1Char('\n'), QChar::LineSeparator), plain_);
            ++column;
        }
        at_.movePosition(QTextCursor::End);
        first_ = false;
    }

private:
    static constexpr qreal kIndent = 16;

    // A question's room to work in, for paper to draw its squares.
    static void MarkRoom(QTextCursor& at, const learn::Block& b) {
        if (b.room <= 0) return;
        QTextBlockFormat f = at.blockFormat();
        f.setProperty(kRoom, b.room);
        f.setProperty(kSquared, b.squared);
        at.setBlockFormat(f);
    }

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

    // Marks the block being written for paper.
    void Mark(int property, const QVariant& value) {
        QTextBlockFormat f = at_.blockFormat();
        f.setProperty(property, value);
        at_.setBlockFormat(f);
    }

    void Paragraph(const std::string& text, const QTextCharFormat& format, qreal indent, qreal above,
                   bool keep_together = false) {
        NewBlock(indent, above);
        QString shown = Shown(text);
        if (keep_together) {  // its lines in one block, which paper keeps on one page
            Mark(kKeepTogether, true);
            GlueNumbers(shown);
        }
        at_.insertText(shown.replace(QLatin1Char('\n'), QChar::LineSeparator), format);
    }

    // Columns of numbers: each right-aligned at its tab stop; a first column of names on the left.
    void Columns(const learn::Table& t) {
        ++tables_;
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
            f.setProperty(kTableRow, tables_);
            at_.insertBlock(f);
            QString line;
            for (std::size_t c = 0; c < t.rows[r].size(); ++c) {
                if (c > 0 || !t.names) line += QLatin1Char('\t');
                line += Shown(t.rows[r][c]);
            }
            at_.insertText(line, t.header && r == 0 ? bold_ : plain_);
        }
    }

    // The widest text of a column of the ladder.
    template <class Cell>
    qreal Widest(const learn::Ladder& ladder, const Cell& cell) const {
        qreal w = 0;
        for (const learn::Ladder::Row& row : ladder.rows) w = std::max(w, metrics_.horizontalAdvance(Shown(cell(row))));
        return std::ceil(w);
    }

    // The widths of a ladder's columns: the numbers keep their width, so that none is ever broken;
    // the divisor's column holds the note after `note_at`, which takes the room left but never
    // less than its longest word. A ladder wider than the view makes the view scroll.
    QList<QTextLength> LadderWidths(const learn::Ladder& ladder, std::size_t dividends, qreal note_at) const {
        const qreal pad = 26 * unit_;  // the cell's padding, margins and rule
        QList<QTextLength> widths;
        qreal used = 2 * kIndent * unit_;
        for (std::size_t c = 0; c < dividends; ++c) {
            const qreal w = Widest(ladder, [c](const learn::Ladder::Row& row) {
                return c < row.dividends.size() ? row.dividends[c] : std::string();
            });
            widths.append(QTextLength(QTextLength::FixedLength, w + pad));
            used += w + pad;
        }
        qreal word = 0;
        for (const learn::Ladder::Row& row : ladder.rows)
            for (const QString& w : Shown(row.note).split(QLatin1Char(' ')))
                word = std::max(word, metrics_.horizontalAdvance(w));
        const qreal room = width_ > 0 ? width_ - used : 1e9;
        const qreal note = Widest(ladder, [](const learn::Ladder::Row& row) { return row.note; });
        widths.append(QTextLength(QTextLength::FixedLength,
                                  std::max(std::min(note_at + pad + note, room), note_at + pad + std::ceil(word))));
        return widths;
    }

    // A division ladder: the dividends, a rule, the divisor, and a note in grey beside it. The
    // note shares the divisor's cell, after a tab stop (fewer cells lay out faster); when it must
    // wrap, it wraps under itself.
    void AddLadder(const learn::Ladder& ladder) {
        NewBlock(kIndent, 4);
        const std::size_t dividends = ladder.rows.empty() ? 1 : ladder.rows.front().dividends.size();
        const qreal note_at = Widest(ladder, [](const learn::Ladder::Row& row) { return row.divisor; }) + 12 * unit_;
        QTextTableFormat f;
        f.setBorder(0);
        f.setCellSpacing(0);
        f.setCellPadding(3 * unit_);
        f.setLeftMargin(kIndent * unit_);
        f.setColumnWidthConstraints(LadderWidths(ladder, dividends, note_at));
        QTextTable* table = at_.insertTable(static_cast<int>(ladder.rows.size()), static_cast<int>(dividends + 1), f);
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
        for (std::size_t r = 0; r < ladder.rows.size(); ++r) {
            const learn::Ladder::Row& row = ladder.rows[r];
            for (std::size_t c = 0; c <= dividends; ++c) {
                QTextTableCell cell = table->cellAt(static_cast<int>(r), static_cast<int>(c));
                if (c + 1 == dividends) cell.setFormat(rule);
                QTextCursor in = cell.firstCursorPosition();
                in.setBlockFormat(c < dividends ? right : divisor);
                if (c < dividends) {
                    if (c < row.dividends.size()) in.insertText(Shown(row.dividends[c]), plain_);
                    continue;
                }
                in.insertText(Shown(row.divisor), plain_);
                if (!row.note.empty()) in.insertText(QLatin1Char('\t') + Shown(row.note), note_);
            }
        }
        at_.movePosition(QTextCursor::End);
    }

    // The lines of a calculation, each with its note in grey: beside the lines at one tab stop
    // where the widest line and note fit the width, else under each line. Paper keeps them on
    // one page, as a table, unless they are longer than a page.
    void AddSteps(const learn::Steps& steps) {
        ++tables_;
        if (!steps.title.empty()) {
            Paragraph(steps.title, subheading_, 0, 12);
            Mark(kKeepWithNext, true);
        }
        qreal widest = 0, note = 0;
        for (const learn::Steps::Row& row : steps.rows) {
            widest = std::max(widest, metrics_.horizontalAdvance(Shown(row.text)));
            note = std::max(note, metrics_.horizontalAdvance(Shown(row.note)));
        }
        const qreal tab = widest + 24 * unit_;
        const bool beside = width_ <= 0 || kIndent * unit_ + tab + note + 8 * unit_ <= width_;
        for (std::size_t r = 0; r < steps.rows.size(); ++r) {
            const learn::Steps::Row& row = steps.rows[r];
            QTextBlockFormat f;
            f.setLeftMargin(kIndent * unit_);
            f.setTopMargin(r == 0 ? 6 * unit_ : (beside ? 2 * unit_ : 6 * unit_));
            if (beside) f.setTabPositions({QTextOption::Tab(tab, QTextOption::LeftTab)});
            f.setProperty(kTableRow, tables_);
            at_.insertBlock(f);
            at_.insertText(Shown(row.text), r + 1 == steps.rows.size() ? bold_ : plain_);
            if (row.note.empty()) continue;
            if (beside) {
                at_.insertText(QStringLiteral("\t") + Shown(row.note), note_);
                continue;
            }
            f.setLeftMargin(2 * kIndent * unit_);
            f.setTopMargin(0);
            at_.insertBlock(f);
            at_.insertText(Shown(row.note), note_);
        }
    }

    // A number line: its sentence, kept with the picture under it.
    void AddNumberLine(const learn::NumberLine& line) {
        Paragraph(line.text, plain_, 0, 6);
        Mark(kKeepWithNext, true);
        NewBlock(kIndent, 4);
        at_.insertText(QString(QChar::ObjectReplacementCharacter), NumberLinePicture::Place(line));
    }

    void Tree(const std::vector<learn::TreeNode>& nodes) {
        NewBlock(0, 8, Qt::AlignHCenter);
        at_.insertText(QString(QChar::ObjectReplacementCharacter), trees_->Place(nodes, section_));
    }

    QTextCursor at_;
    QFontMetricsF metrics_;
    qreal width_;
    TreePicture* trees_;
    int tables_ = 0;  // the tables of columns so far
    qreal unit_ = 1;
    int section_ = 0;  // the position of the last heading
    QTextCharFormat plain_, bold_, heading_, subheading_, note_;
    bool first_ = true;
};

}  // namespace

void FillDocument(QTextDocument& target, const learn::Document& document, Medium medium, qreal width) {
    target.clear();
    target.setUndoRedoEnabled(false);  // a document built once: no edits to undo, much quicker
    auto* trees = new TreePicture(&target, medium == Medium::Paper ? kLeastLabelPoints : kLeastLabelPixels);
    target.documentLayout()->registerHandler(TreePicture::kObjectType, trees);
    target.documentLayout()->registerHandler(
        NumberLinePicture::kObjectType,
        new NumberLinePicture(&target, medium == Medium::Paper ? kLeastLabelPoints : kLeastLabelPixels));
    QTextCursor batch(&target);
    batch.beginEditBlock();  // laid out once, at the end, not after every insertion
    Builder build(target, width > 0 ? width : target.textWidth(), trees);
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (i + 1 < document.size() && document[i + 1].beside) {
            build.Pair(document[i], document[i + 1]);
            ++i;
            continue;
        }
        build.Add(document[i]);
    }
    batch.endEditBlock();
}

}  // namespace learn

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/document.h"

#include <algorithm>

#include "learn/school/writing.h"
#include "util/utf8.h"

namespace learn {

namespace {

// Builds the blocks of a worked explanation, cuts a document down to its first lines and writes it
// as plain text. A block's kind decides which of its fields is read, so the maker functions set
// kind and content together and the later switches go by the kind. LineCount and FirstLines share
// LinesOf as their unit of length, and Cut must drop rows by that same count. PlainText appends
// block after block to one string, with columns measured in characters by Widths and Padded.
Block Of(Block::Kind kind) {
    Block b;
    b.kind = kind;
    return b;
}
Block Of(Block::Kind kind, std::string text) {
    Block b = Of(kind);
    b.text = std::move(text);
    return b;
}

}  // namespace

Block Heading(std::string text) { return Of(Block::Kind::Heading, std::move(text)); }
Block Subheading(std::string text) { return Of(Block::Kind::Subheading, std::move(text)); }
Block Text(std::string text) { return Of(Block::Kind::Text, std::move(text)); }
Block Formula(std::string text) { return Of(Block::Kind::Formula, std::move(text)); }
Block TableBlock(Table table) {
    Block b = Of(Block::Kind::Table);
    b.table = std::move(table);
    return b;
}
Block LadderBlock(Ladder ladder) {
    Block b = Of(Block::Kind::Ladder);
    b.ladder = std::move(ladder);
    return b;
}
Block TreeBlock(std::vector<TreeNode> tree) {
    Block b = Of(Block::Kind::Tree);
    b.tree = std::move(tree);
    return b;
}
Block StepsBlock(Steps steps) {
    Block b = Of(Block::Kind::Steps);
    b.steps = std::move(steps);
    return b;
}
Block NumberLineBlock(NumberLine line) {
    Block b = Of(Block::Kind::NumberLine);
    b.line = std::move(line);
    return b;
}

namespace {

// The width is in characters, not bytes, so "−" or an accented letter fills one place. A cell
// wider than the column gets no blanks; the test keeps the unsigned difference from wrapping
// round.
std::string Padded(const std::string& cell, std::size_t width, bool right) {
    const std::size_t chars = util::CharCount(cell);
    const std::string blanks(width > chars ? width - chars : 0, ' ');
    return right ? blanks + cell : cell + blanks;
}

std::vector<std::size_t> Widths(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Rows may differ in length: a column is added by the first row that reaches it. As c
            // rises by one, a single push is enough.
            if (widths.size() <= c) widths.push_back(0);
            widths[c] = std::max(widths[c], util::CharCount(row[c]));
        }
    return widths;
}

// Cells padded on their right leave blanks at the end of a row; they are cut here, before the line
// break goes on.
void Line(std::string& out, std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
}

// Numbers line up on the right; the first column of names on the left.
void AppendTable(std::string& out, const Table& t) {
    const std::vector<std::size_t> widths = Widths(t.rows);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        std::string line = "  ";
        for (std::size_t c = 0; c < t.rows[r].size(); ++c)
            line += (c > 0 ? "   " : "") + Padded(t.rows[r][c], widths[c], !(c == 0 && t.names));
        Line(out, std::move(line));
        if (r == 0 && t.header) {
            // The dashes span the columns and the gaps between them: widths 2 and 4 give 5 + 7 =
            // 12, less the gap after the last column, 9. A table without columns has total 0,
            // which must not go below zero.
            std::size_t total = 0;
            for (std::size_t w : widths) total += w + 3;
            out += "  " + std::string(total > 3 ? total - 3 : 0, '-') + "\n";
        }
    }
}

// The dividends on the right, then "│", the divisor and the note on the left.
void AppendLadder(std::string& out, const Ladder& ladder) {
    std::vector<std::vector<std::string>> cells;
    for (const Ladder::Row& row : ladder.rows) {
        cells.push_back(row.dividends);
        cells.back().push_back(row.divisor);
        cells.back().push_back(row.note);
    }
    const std::vector<std::size_t> widths = Widths(cells);
    for (const auto& row : cells) {
        // The divisor and the note were pushed last, so the divisor's index is the size less two:
        // one dividend gives size 3 and the bar before cell 1. The bars line up as long as the
        // rows have equally many dividends.
        const std::size_t rule = row.size() - 2;
        std::string line = "  ";
        for (std::size_t c = 0; c < row.size(); ++c)
            line += (c == 0 ? "" : c == rule ? " \u2502 " : "   ") + Padded(row[c], widths[c], c < rule);
        Line(out, std::move(line));
    }
}

void AppendTree(std::string& out, const std::vector<TreeNode>& tree) {
    for (const TreeNode& node : tree) {
        // A node without children writes nothing, so a tree of a single node leaves no text. The
        // children are indices into this same vector.
        if (node.left < 0) continue;
        out += "  " + NumberText(node.value) + " = " +
               TimesText(tree[static_cast<std::size_t>(node.left)].value,
                         tree[static_cast<std::size_t>(node.right)].value) +
               "\n";
    }
}

// The lines with their notes in a column after the longest line; after lines too long for a
// column, three blanks after each line.
void AppendSteps(std::string& out, const Steps& steps) {
    constexpr std::size_t kWidestColumn = 60;
    if (!steps.title.empty()) out += "\n" + steps.title + "\n";
    std::size_t width = 0;
    for (const Steps::Row& row : steps.rows) width = std::max(width, util::CharCount(row.text));
    // One text of 61 characters is enough to give up the column: with width 0 Padded adds nothing
    // and each note follows its own text.
    if (width > kWidestColumn) width = 0;
    for (const Steps::Row& row : steps.rows)
        Line(out, "  " + Padded(row.text, width, false) + (row.note.empty() ? "" : "   " + row.note));
}

}  // namespace

namespace {

// How many lines a block has; a heading has none, it comes with the next line.
std::size_t LinesOf(const Block& b) {
    switch (b.kind) {
    case Block::Kind::Heading:
    case Block::Kind::Subheading: return 0;
    // The header is not counted, and an empty table must not give 0 − 1. A table with a header
    // alone has 0 lines, so FirstLines makes it wait as it does a heading.
    case Block::Kind::Table: return b.table.rows.size() - (b.table.header && !b.table.rows.empty() ? 1 : 0);
    case Block::Kind::Ladder: return b.ladder.rows.size();
    case Block::Kind::Steps: return b.steps.rows.size();
    default: return 1;
    }
}

// The block with only its first `lines` lines.
Block Cut(Block b, std::size_t lines) {
    switch (b.kind) {
    // FirstLines asks for fewer lines than the block has, so resize drops rows and adds none. The
    // header comes on top of the count: 3 lines keep 4 rows.
    case Block::Kind::Table: b.table.rows.resize(lines + (b.table.header ? 1 : 0)); break;
    case Block::Kind::Ladder: b.ladder.rows.resize(lines); break;
    case Block::Kind::Steps: b.steps.rows.resize(lines); break;
    default: break;
    }
    return b;
}

}  // namespace

std::size_t LineCount(const Document& document) {
    std::size_t count = 0;
    for (const Block& b : document) count += LinesOf(b);
    return count;
}

Document FirstLines(const Document& document, std::size_t lines) {
    Document out;
    std::size_t waiting = 0;  // headings that wait for their first line
    for (const Block& b : document) {
        if (lines == 0) break;
        const std::size_t has = LinesOf(b);
        if (has == 0) {
            out.push_back(b);
            ++waiting;
            continue;
        }
        out.push_back(has <= lines ? b : Cut(b, lines));
        // A block that was cut uses up what is left; without the minimum the unsigned count would
        // wrap and let the rest of the document in.
        lines -= std::min(has, lines);
        waiting = 0;
    }
    // The waiting blocks are the last ones in the result, because a block with lines sets the
    // count back to 0, so shortening the tail removes just those.
    out.resize(out.size() - waiting);  // a heading never shows alone
    return out;
}

std::string PlainText(const Document& document) {
    std::string out;
    for (const Block& b : document) {
        switch (b.kind) {
        case Block::Kind::Heading:
            // A form feed takes the place of the blank line before a heading, and is written even
            // when the text is still empty.
            if (b.new_page)
                out += "\f";
            else if (!out.empty())
                out += "\n";
            out += b.text + "\n" + std::string(util::CharCount(b.text), '=') + "\n";
            break;
        case Block::Kind::Subheading: out += b.text + "\n" + std::string(util::CharCount(b.text), '-') + "\n"; break;
        case Block::Kind::Text: out += b.text + "\n"; break;
        case Block::Kind::Formula: out += "  " + b.text + "\n"; break;
        case Block::Kind::Table: AppendTable(out, b.table); break;
        case Block::Kind::Ladder: AppendLadder(out, b.ladder); break;
        case Block::Kind::Tree: AppendTree(out, b.tree); break;
        case Block::Kind::Steps: AppendSteps(out, b.steps); break;
        case Block::Kind::NumberLine: out += b.line.text + "\n"; break;
        }
    }
    // The columns are already padded here, so a replacement that changed a length would shift
    // them.
    return AsSchoolWrites(std::move(out));
}

}  // namespace learn

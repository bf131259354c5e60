// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/document.h"

#include <algorithm>

#include "learn/maths/tree.h"
#include "util/utf8.h"

namespace learn {

Block Heading(std::string text) { return {Block::Kind::Heading, std::move(text), {}, 0, false, false}; }
Block Subheading(std::string text) { return {Block::Kind::Subheading, std::move(text), {}, 0, false, false}; }
Block Text(std::string text) { return {Block::Kind::Text, std::move(text), {}, 0, false, false}; }
Block Formula(std::string text) { return {Block::Kind::Formula, std::move(text), {}, 0, false, false}; }
Block TableBlock(Table table) { return {Block::Kind::Table, {}, std::move(table), 0, false, false}; }
Block TreeBlock(std::int32_t n) { return {Block::Kind::Tree, {}, {}, n, false, false}; }

namespace {

std::string Padded(const std::string& cell, std::size_t width, bool right) {
    const std::size_t chars = util::CharCount(cell);
    const std::string blanks(width > chars ? width - chars : 0, ' ');
    return right ? blanks + cell : cell + blanks;
}

void AppendTable(std::string& out, const Table& t) {
    std::vector<std::size_t> widths;
    for (const auto& row : t.rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (widths.size() <= c) widths.push_back(0);
            widths[c] = std::max(widths[c], util::CharCount(row[c]));
        }
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const auto& row = t.rows[r];
        std::string line = "  ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) line += t.ladder && c == t.rule_after ? " \u2502 " : "   ";
            // Numbers line up on the right; the first column of names, the divisors of a ladder
            // and a note on the left.
            const bool left = (c == 0 && t.names) || (t.ladder && c >= t.rule_after) || (t.note && c + 1 == row.size());
            line += Padded(row[c], widths[c], !left);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
        if (r == 0 && t.header) {
            std::size_t total = 0;
            for (std::size_t w : widths) total += w + 3;
            out += "  " + std::string(total > 3 ? total - 3 : 0, '-') + "\n";
        }
    }
}

}  // namespace

std::string PlainText(const Document& document) {
    std::string out;
    for (const Block& b : document) {
        switch (b.kind) {
        case Block::Kind::Heading:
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
        case Block::Kind::Tree: {
            const std::vector<TreeNode> tree = FactorTree(b.tree_of);
            for (const TreeNode& node : tree) {
                if (node.left < 0) continue;
                out += "  " + NumberText(node.value) + " = " +
                       NumberText(tree[static_cast<std::size_t>(node.left)].value) + " \u00B7 " +
                       NumberText(tree[static_cast<std::size_t>(node.right)].value) + "\n";
            }
            break;
        }
        }
    }
    return out;
}

}  // namespace learn

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worked explanation as a list of blocks (headings, sentences, formulas, tables and factor
// trees), so that one wording serves the window, the clipboard, a text file and a PDF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "learn/school/writing.h"

namespace learn {

struct Table {
    std::vector<std::vector<std::string>> rows;
    bool header = false;         // the first row names the columns
    bool ladder = false;         // a division ladder: dividends, a vertical rule, the divisor
    bool names = false;          // the first column names the rows (left-aligned); numbers align right
    std::size_t rule_after = 1;  // ladder: how many columns of dividends stand before the rule
    bool note = false;           // the last column is a note beside the row (left-aligned, in grey)
};

struct Block {
    enum class Kind { Heading, Subheading, Text, Formula, Table, Tree };
    Kind kind = Kind::Text;
    std::string text;            // Heading, Text, Formula
    Table table;                 // Table
    std::int32_t tree_of = 0;    // Tree: the number whose factor tree stands here (2 or more)
    bool new_page = false;       // on paper, the block starts a new page
    bool keep_together = false;  // on paper, the block (its lines split at "\n") stays on one page
};

using Document = std::vector<Block>;

Block Heading(std::string text);
Block Subheading(std::string text);
Block Text(std::string text);
Block Formula(std::string text);
Block TableBlock(Table table);
Block TreeBlock(std::int32_t n);

// The document as plain UTF-8 text: headings underlined, table columns aligned with blanks, the
// ladder's rule as "│", a factor tree as the line of each split, a form feed before a block that
// starts a new page.
std::string PlainText(const Document& document);

}  // namespace learn

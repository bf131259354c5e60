// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worked explanation as a list of blocks (headings, sentences, formulas, columns of numbers,
// division ladders and factor trees), so that one wording serves the window, the clipboard, a
// text file and a PDF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "learn/maths/tree.h"

namespace learn {

// Columns of numbers, a row a line; numbers align on the right.
struct Table {
    std::vector<std::vector<std::string>> rows;
    bool header = false;  // the first row names the columns
    bool names = false;   // the first column names the rows, on the left
};

// A division ladder: in each row the dividends, a vertical rule, the divisor, and a note beside
// it (in grey on screen and paper).
struct Ladder {
    struct Row {
        std::vector<std::string> dividends;
        std::string divisor;
        std::string note;
    };
    std::vector<Row> rows;
};

// The lines of a calculation, each the whole expression so far ("= 14 − 12 + 10"), with a note
// beside it (in grey on screen and paper) that says what was done to reach it.
struct Steps {
    struct Row {
        std::string text;
        std::string note;
    };
    std::string title;  // a sentence before the lines ("Otra forma: …"); empty for none
    std::vector<Row> rows;
};

// A number line (recta numérica): a jump from `a` to `b` (a sum of two integers), `a` and its
// opposite, the distance from `a` to 0 (its absolute value), or `points` marked on it (integers
// put in order). `text` says what it shows.
struct NumberLine {
    enum class Shows { Jump, Opposite, Distance, Points };
    Shows shows = Shows::Jump;
    std::int64_t a = 0, b = 0;
    std::string text;
    std::vector<std::int64_t> points;  // Points
};

struct Block {
    enum class Kind { Heading, Subheading, Text, Formula, Table, Ladder, Tree, Steps, NumberLine };
    Kind kind = Kind::Text;
    std::string text;            // Heading, Subheading, Text, Formula
    Table table;                 // Table
    Ladder ladder;               // Ladder
    std::vector<TreeNode> tree;  // Tree: the nodes, the root first
    bool new_page = false;       // on paper, the block starts a new page
    bool keep_together = false;  // on paper, the block stays on one page (a Text of several lines)
    int room = 0;                // a sheet's question: its empty lines to work in, before the answer's line
    bool squared = false;        // on paper, those lines are squared paper
    bool beside = false;         // on paper, the block stands beside the one before, in a second column
    Steps steps;                 // Steps
    NumberLine line;             // NumberLine
};

using Document = std::vector<Block>;

Block Heading(std::string text);
Block Subheading(std::string text);
Block Text(std::string text);
Block Formula(std::string text);
Block TableBlock(Table table);
Block LadderBlock(Ladder ladder);
Block TreeBlock(std::vector<TreeNode> tree);  // the tree of a number of 2 or more
Block StepsBlock(Steps steps);
Block NumberLineBlock(NumberLine line);

// Revealing the working one line at a time, as a teacher projects it: a line is a sentence, a
// formula, a row of a table (its header comes with its first row), of a ladder or of a
// calculation (its title comes with its first row), a factor tree or a number line; a heading
// comes with the line after it.
std::size_t LineCount(const Document& document);
// The document up to its first `lines` lines, the last one cut where that line ends.
Document FirstLines(const Document& document, std::size_t lines);

// The document as plain UTF-8 text: headings underlined, columns aligned with blanks, the
// ladder's rule as "│", a factor tree as the line of each split, the lines of a calculation with
// their notes in a column after them (a title after an empty line), a number line as its text, a
// form feed before a block that starts a new page.
std::string PlainText(const Document& document);

}  // namespace learn

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working on paper keeps together what a reader reads together: read back from the PDF's
// pages, no heading stands alone at the foot of a page and no table is cut between two.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QProcess>
#include <QStringList>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "learn/exercises.h"
#include "learn/windows/paper.h"
#include "learn/windows/pdf.h"
#include "support/temp_dir.h"

namespace {

// A line with its blanks collapsed: how both the document and the PDF's text are compared. A
// no-break space reads as a blank; a word joiner, as nothing.
std::string Collapsed(std::string line) {
    const std::string no_break = "\u00A0", joiner = "\u2060";
    for (std::size_t at; (at = line.find(no_break)) != std::string::npos;) line.replace(at, no_break.size(), 1, ' ');
    for (std::size_t at; (at = line.find(joiner)) != std::string::npos;) line.erase(at, joiner.size());
    std::string out;
    for (char c : line) {
        if (c == ' ' || c == '\t') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The text of each page, its lines collapsed and without the empty ones and the page number.
std::vector<std::vector<std::string>> PageTexts(const std::string& pdf) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                  QString::fromStdString(pdf), QStringLiteral("-")});
    EXPECT_TRUE(reader.waitForFinished(60000)) << "pdftotext (Debian's poppler-utils) reads the PDF";
    const std::string text = reader.readAllStandardOutput().toStdString();
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    const auto flush = [&] {
        const std::string c = Collapsed(line);
        if (!c.empty()) pages.back().push_back(c);
        line.clear();
    };
    for (char ch : text) {
        if (ch == '\n') {
            flush();
        } else if (ch == '\f') {
            flush();
            pages.emplace_back();
        } else {
            line += ch;
        }
    }
    flush();
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    for (auto& page : pages)  // the page's number, alone on its last line
        if (!page.empty() && page.back().find_first_not_of("0123456789") == std::string::npos) page.pop_back();
    return pages;
}

// A row of a table or of a ladder as its cells read on a line.
std::string RowText(const std::vector<std::string>& cells) {
    std::string out;
    for (const std::string& c : cells) out.append(" ").append(c);
    return Collapsed(out.substr(out.empty() ? 0 : 1));
}

// Where a line stands: its page, and its place there; found from `from` on.
struct Place {
    std::size_t page, line;
    bool operator<(const Place& o) const { return page < o.page || (page == o.page && line < o.line); }
};
std::optional<Place> Find(const std::vector<std::vector<std::string>>& pages, const std::string& text, Place from) {
    for (std::size_t p = from.page; p < pages.size(); ++p)
        for (std::size_t l = p == from.page ? from.line : 0; l < pages[p].size(); ++l)
            if (pages[p][l].find(text) != std::string::npos) return Place{p, l};
    return std::nullopt;
}

TEST(Paper, AWorkedKeyKeepsHeadingsWithTheirWorkingAndTablesWhole) {
    testing_support::TempDir dir;
    learn::SheetRequest request;
    for (const learn::KindInfo& k : learn::Kinds()) request.kinds.push_back(k.kind);
    request.count = 20;  // every kind, and the first three again
    request.level = 2;
    request.versions = 3;
    request.worked_key = true;
    request.seed = 20261216;
    const learn::Document document = learn::SheetDocument(request, learn::MakeSheets(request));
    const std::string file = dir.File("hoja.pdf");
    learn::SavePdf(document, QString::fromStdString(file), QStringLiteral("Hoja de ejercicios"));
    const std::vector<std::vector<std::string>> pages = PageTexts(file);
    ASSERT_GT(pages.size(), 6u);
    Place at{0, 0};
    int headings = 0, tables = 0;
    for (const learn::Block& b : document) {
        std::vector<std::string> rows;
        if (b.kind == learn::Block::Kind::Heading || b.kind == learn::Block::Kind::Subheading) {
            rows.push_back(Collapsed(b.text));
        } else if (b.kind == learn::Block::Kind::Table) {
            for (const auto& row : b.table.rows) rows.push_back(RowText(row));
        } else if (b.kind == learn::Block::Kind::Ladder) {
            for (const auto& row : b.ladder.rows) {
                std::vector<std::string> cells = row.dividends;
                if (!row.divisor.empty()) cells.push_back(row.divisor);
                rows.push_back(RowText(cells));
            }
            rows.pop_back();  // the row of ones: too short to find again for sure
        } else {
            continue;
        }
        const std::optional<Place> first = Find(pages, rows.front(), at);
        ASSERT_TRUE(first) << "not found on paper: " << rows.front();
        at = Place{first->page, first->line + 1};
        if (rows.size() == 1) {  // a heading: something of its section follows on its page
            ++headings;
            const bool wraps = b.text.size() > 60;  // a long heading may take the next line too
            EXPECT_LT(first->line + (wraps ? 2 : 1), pages[first->page].size())
                << "«" << b.text << "» alone at the foot of page " << first->page + 1;
            continue;
        }
        ++tables;
        const std::optional<Place> last = Find(pages, rows.back(), *first);
        ASSERT_TRUE(last) << rows.back();
        EXPECT_EQ(last->page, first->page)
            << "a table cut between pages " << first->page + 1 << " and " << last->page + 1 << ": " << rows.front();
        at = Place{last->page, last->line + 1};
    }
    EXPECT_GT(headings, 100);
    EXPECT_GT(tables, 20);
}

}  // namespace

namespace {

// On paper two short questions stand side by side, each in half the width, and the room to work
// in of every question is squared paper when asked for: the squares cover its empty lines, never
// the question or another question's room.
TEST(Paper, ShortQuestionsStandInTwoColumnsAndTheirRoomIsSquaredWhenAsked) {
    learn::SheetRequest request;
    for (const learn::KindInfo& k : learn::Kinds()) request.kinds.push_back(k.kind);
    request.level = 1;
    request.count = 18;
    request.seed = 41038214;  // a pair of questions, then a page starts before the key
    request.squared = true;
    const std::vector<learn::Exercise> exercises = learn::MakeSheet(request);
    const learn::Document sheet = learn::SheetDocument(request, exercises);
    std::size_t questions = 0, beside = 0;
    for (const learn::Block& b : sheet) {
        if (b.room > 0) ++questions;
        if (b.beside) ++beside;
    }
    ASSERT_GT(beside, 0u) << "short questions pair up";
    ASSERT_LT(2 * beside, questions) << "a factorisation's room is too tall to stand in a column";

    QTextDocument paper;
    learn::FillPaper(paper, sheet, learn::A4Page());
    std::size_t pairs = 0;
    for (QTextFrame* frame : paper.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame); table != nullptr && table->columns() == 2) ++pairs;
    EXPECT_EQ(pairs, beside);

    const std::vector<QRectF> rooms = learn::SquaredRooms(paper);
    ASSERT_EQ(rooms.size(), questions);
    const qreal line = QFontMetricsF(paper.defaultFont()).lineSpacing();
    const qreal width = paper.pageSize().width() - 2 * paper.documentMargin();
    std::size_t halves = 0;
    for (std::size_t k = 0; k < rooms.size(); ++k) {
        EXPECT_GE(rooms[k].height(), 3 * line * 0.9) << k;
        if (rooms[k].width() < width * 0.6) ++halves;
        for (std::size_t j = k + 1; j < rooms.size(); ++j) EXPECT_FALSE(rooms[k].intersects(rooms[j])) << k << " " << j;
    }
    EXPECT_EQ(halves, 2 * beside);
    // Two rooms of a pair start at one height.
    std::size_t level = 0;
    for (std::size_t k = 0; k + 1 < rooms.size(); ++k)
        if (std::abs(rooms[k].top() - rooms[k + 1].top()) < 0.5) ++level;
    EXPECT_EQ(level, beside);

    // Every question and every answer of the key is on the PDF's pages.
    testing_support::TempDir dir;
    learn::SavePdf(sheet, QString::fromStdString(dir.File("hoja.pdf")), QStringLiteral("hoja"));
    std::string all;
    for (const auto& page : PageTexts(dir.File("hoja.pdf")))
        for (const std::string& l : page) all += l + "\n";
    for (std::size_t k = 0; k < exercises.size(); ++k) {
        const std::string number = std::to_string(k + 1) + ". ";
        EXPECT_NE(all.find(number + Collapsed(exercises[k].Question()).substr(0, 20)), std::string::npos) << k << all;
        EXPECT_NE(all.find(number + Collapsed(exercises[k].KeyLine()).substr(0, 20)), std::string::npos) << k << all;
    }

    request.squared = false;
    QTextDocument plain;
    learn::FillPaper(plain, learn::SheetDocument(request, learn::MakeSheet(request)), learn::A4Page());
    EXPECT_TRUE(learn::SquaredRooms(plain).empty());
}

}  // namespace

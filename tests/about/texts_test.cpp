// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "about/texts.h"

namespace {

// Checks the text tables in each language. about::Text takes a table and a group number and picks
// the entry for the global about::Language, so the first test sets that global for each row. The
// second test reads the flat table by index and needs no language.
TEST(LanguageTables, GroupsInEachLanguage) {
    const std::uint8_t saved = about::Language;
    struct Row {
        std::uint8_t language;
        std::vector<std::string> about_texts;  // groups 0 and 2
        std::vector<std::string> tool_texts;   // groups 0 to 6
    };
    const std::vector<Row> rows = {
        {about::kCatalan,
         {"Quant a ", "Vaja!"},
         {"Eines", "Edici\u00F3 eines", "Eina", "T\u00EDtol", "Fitxer", "Directori de treball", "Par\u00E0metres"}},
        {about::kEnglish,
         {"About ", "Done"},
         {"Tools", "Tools edition", "Tool", "Title", "File", "Work directory", "Parameters"}},
        {about::kSpanish,
         {"Sobre ", "\u00A1Vaya!"},
         {"Utilidades", "Edici\u00F3n utilidades", "Utilidad", "T\u00EDtulo", "Fichero", "Directorio de trabajo",
          "Par\u00E1metros"}},
    };
    for (const Row& row : rows) {
        about::Language = row.language;
        EXPECT_EQ(about::Text(about::AboutTexts, 0), row.about_texts[0]);
        EXPECT_EQ(about::Text(about::AboutTexts, 2), row.about_texts[1]);
        for (std::size_t g = 0; g < row.tool_texts.size(); ++g)
            EXPECT_EQ(about::Text(about::ToolTexts, g), row.tool_texts[g]) << int(row.language) << " " << g;
    }
    // The language is global: without this line, whatever runs next in the process would start in
    // Spanish, the last row's language.
    about::Language = saved;
}

TEST(LanguageTables, WebAddressesShareTheRootAndEndInABlank) {
    const std::string& root = about::AboutTexts[3];
    // An empty root would make back() undefined and size() - 1 wrap around, so this stops the
    // test.
    ASSERT_GT(root.size(), 1u);
    EXPECT_EQ(root.back(), ' ');
    // The blank comes off so that the suffix can go before it: a root "x " gives "x/en ".
    const std::string base = root.substr(0, root.size() - 1);
    EXPECT_EQ(base.find(' '), std::string::npos);
    EXPECT_EQ(about::AboutTexts[4], base + "/en ");
    EXPECT_EQ(about::AboutTexts[5], base + "/es ");
}

}  // namespace

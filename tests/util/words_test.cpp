// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "util/words.h"

namespace {

using Words = std::vector<std::string>;

// Runs SplitWords over a table of command lines and compares the word lists, covering quotes,
// backslashes, blanks and shell characters that stay literal.
TEST(SplitWords, AsAShellSplitsWithoutExpandingAnything) {
    struct Row {
        const char* line;
        std::optional<Words> words;
    };
    // nullopt marks an unclosed quote or a trailing backslash, and differs from an empty list. Two
    // quotes alone still make one empty word. Within double quotes, \n keeps its backslash.
    const Row rows[] = {
        {"", Words{}},
        {"   \t ", Words{}},
        {"-v  file.txt", Words{"-v", "file.txt"}},
        {"\"a b\" 'c d'", Words{"a b", "c d"}},
        {"pre\"mid dle\"post", Words{"premid dlepost"}},
        {"''", Words{""}},
        {"a\\ b", Words{"a b"}},
        {"\"say \\\"hi\\\" \\\\ \\n\"", Words{"say \"hi\" \\ \\n"}},
        {"'it''s' \"$HOME\" * ~ `ls` ; rm -rf /", Words{"its", "$HOME", "*", "~", "`ls`", ";", "rm", "-rf", "/"}},
        {"'open", std::nullopt},
        {"\"open", std::nullopt},
        {"ends\\", std::nullopt},
        {"d\u00E9j\u00E0 vu", Words{"d\u00E9j\u00E0", "vu"}},
    };
    for (const Row& r : rows) EXPECT_EQ(util::SplitWords(r.line), r.words) << r.line;
}

}  // namespace

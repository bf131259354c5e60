// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/words.h"

namespace util {

// Splits a parameter line in one pass, gathering characters in `word` until an unquoted blank or
// the end of the line completes it. Quoted and bare pieces that touch form one word, so a'b c'd
// gives the single word "ab cd". A run of blanks adds no empty words, because a word is stored
// only while in_word is set.
std::optional<std::vector<std::string>> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;  // also true for an empty quoted word, as in ''
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            if (in_word) words.push_back(std::move(word));
            // The string may have just been moved from; clearing it gives it a known empty state
            // for the next word.
            word.clear();
            in_word = false;
        } else if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string::npos) return std::nullopt;
            word.append(line, i + 1, close - i - 1);
            // Left on the closing quote, which the loop's own increment then passes.
            i = close;
            in_word = true;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] == '"') break;
                // Before any other character the backslash is kept as text, so "a\b" in double
                // quotes stays a\b.
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\' || line[i + 1] == '$' || line[i + 1] == '`'))
                    ++i;
                word.push_back(line[i]);
            }
            in_word = true;
        } else if (c == '\\') {
            if (++i >= line.size()) return std::nullopt;
            word.push_back(line[i]);
            in_word = true;
        } else {
            word.push_back(c);
            in_word = true;
        }
    }
    // The last word has no blank after it to store it.
    if (in_word) words.push_back(std::move(word));
    return words;
}

}  // namespace util

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/lesson.h"

#include <algorithm>
#include <charconv>

#include "util/limits.h"
#include "util/utf8.h"
#include "workbench/serie.h"

namespace workbench {

namespace {

// Writes a lesson as four lines (version, series, n, expression) and reads it back. WriteLesson
// defines the only accepted form: ReadLesson takes the lines apart, checks each value, then writes
// the result again and compares it with the input. Whatever fails gives no lesson at all, never a
// partly filled one. A change to the format therefore has to be made in both functions.
constexpr std::string_view kVersion = "enteros-serie 1";

// The next line of `bytes` from `at`, without its line feed; none when no line feed ends it.
std::optional<std::string_view> NextLine(std::string_view bytes, std::size_t& at) {
    // `at` moves only when a line is found; after the last line it equals the size of `bytes`.
    const std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = bytes.substr(at, end - at);
    at = end + 1;
    return line;
}

// The words after `key` in a line "key" or "key words".
std::optional<std::string_view> After(std::string_view line, std::string_view key) {
    // An empty result means the key stood alone, which is different from none, a line that does
    // not fit. "serie 3 5" gives "3 5", while "serie " with nothing after the blank is refused.
    if (line == key) return std::string_view();
    if (line.size() > key.size() + 1 && line.substr(0, key.size()) == key && line[key.size()] == ' ')
        return line.substr(key.size() + 1);
    return std::nullopt;
}

std::optional<std::int32_t> Number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" fails, as do an empty text and "-5". Reading into
    // 64 bits lets a value just above the limit be compared instead of overflowing.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > util::kMaxInteger)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// A line break inside the expression would end its line in the file, so it is written as a
// backslash and a letter; the backslash itself is doubled to keep the two apart.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash with nothing after it, or before an unknown letter, is an error, as Escaped
        // writes neither.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::string WriteLesson(const Lesson& lesson) {
    std::string out(kVersion);
    out += "\nserie";
    for (const std::int32_t n : lesson.series) {
        out += ' ';
        out += std::to_string(n);
    }
    out += "\nn";
    // A missing n leaves the key alone on its line, which is not the same as "n 0".
    if (lesson.n) {
        out += ' ';
        out += std::to_string(*lesson.n);
    }
    out += "\nexpresion";
    if (!lesson.expression.empty()) {
        out += ' ';
        out += Escaped(lesson.expression);
    }
    out += '\n';
    return out;
}

std::optional<Lesson> ReadLesson(std::string_view bytes) {
    std::size_t at = 0;
    const auto version = NextLine(bytes, at);
    if (!version || *version != kVersion) return std::nullopt;
    const auto series_line = NextLine(bytes, at);
    const auto n_line = NextLine(bytes, at);
    const auto expression_line = NextLine(bytes, at);
    // Anything after the fourth line is refused too.
    if (!series_line || !n_line || !expression_line || at != bytes.size()) return std::nullopt;

    Lesson lesson;
    const auto series = After(*series_line, "serie");
    if (!series) return std::nullopt;
    Serie serie;  // each number as the series would take it
    for (std::size_t from = 0; from < series->size();) {
        // The last number has no blank after it, so "not found" becomes the end of the text. In "3
        // 5" the pieces are 0 to 1 and 2 to 3, then `from` is 4 and the loop ends; a double blank
        // gives an empty piece, which Number refuses.
        const std::size_t blank = std::min(series->find(' ', from), series->size());
        const auto n = Number(series->substr(from, blank - from));
        if (!n || serie.CheckAdd(*n) != AddCheck::Accept || !serie.Append(*n)) return std::nullopt;
        lesson.series.push_back(*n);
        from = blank + 1;
    }
    const auto n = After(*n_line, "n");
    if (!n) return std::nullopt;
    if (!n->empty()) {
        lesson.n = Number(*n);
        if (!lesson.n) return std::nullopt;
    }
    const auto expression = After(*expression_line, "expresion");
    if (!expression) return std::nullopt;
    const auto text = Unescaped(*expression);
    // Malformed UTF-8 turns into U+FFFD on the way through UTF-32 and no longer equals the
    // original. The length limit counts characters, not bytes.
    if (!text || util::ToUtf8(util::ToUtf32(*text)) != *text || util::CharCount(*text) > kLongestExpression)
        return std::nullopt;
    lesson.expression = *text;
    // Only the one way of writing it: no leading zeros, no blank too many.
    if (WriteLesson(lesson) != bytes) return std::nullopt;
    return lesson;
}

}  // namespace workbench

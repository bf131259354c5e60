// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a UTF-8 text (valid or not) must become in Windows-1252, from the code page's own table:
// each character its byte, any other character (and each byte of broken UTF-8) "?".
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "util/utf8.h"

// The byte of a character, or -1 when Windows-1252 has none. The five bytes that the code page
// leaves undefined stand for the control characters of the same code.
inline int Windows1252Byte(char32_t c) {
    static constexpr std::array<char32_t, 32> kHigh = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// The bytes the text must be written as.
inline std::string ExpectedBytes(const std::string& text) {
    std::string out;
    for (char32_t c : util::ToUtf32(text)) {
        const int b = Windows1252Byte(c);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

// The text as it must read back: every character without a byte is "?".
inline std::string ExpectedText(const std::string& text) {
    std::string out;
    for (char32_t c : util::ToUtf32(text)) out += Windows1252Byte(c) < 0 ? std::string("?") : util::ToUtf8(c);
    return out;
}

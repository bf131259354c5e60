// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/codec.h"

#include <array>

#include "util/utf8.h"

namespace util {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the 256 map to themselves.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The reverse of the table lookup in Cp1252ToUtf8: codes equal to their byte go straight through,
// the rest are searched for in kHigh, where the index plus 0x80 is the byte. U+20AC at index 0
// gives 0x80.
char EncodeChar(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        // char may be signed; without the cast a byte such as 0x93 could be negative and miss its
        // index, 19, which holds U+201C.
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out.push_back(ch);
        else
            out += ToUtf8(b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Plain ASCII needs no decoding.
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) out.push_back(text[i++]);
    // Every byte of a multi-byte UTF-8 character is 0x80 or more, so the ASCII run ends between
    // characters and the rest can be decoded on its own.
    if (i == text.size()) return out;
    for (char32_t c : ToUtf32(std::string(text.substr(i)))) out.push_back(EncodeChar(c));
    return out;
}

}  // namespace util

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/utf8.h"

namespace util {

namespace {

// Length of the valid sequence that starts at s[i], or 0 when none does.
std::size_t SequenceLength(const std::string& s, std::size_t i, char32_t& out) {
    // Decodes, encodes, counts and cuts UTF-8 through one strict decoder, SequenceLength. ToUtf32,
    // CharCount and LeftChars all advance by its result and take a rejected byte as one character,
    // so they agree on malformed text and their loops always move forward. Both forms of ToUtf8 go
    // the other way, the one for a whole text by way of the one for a single character.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // The high bits of the first byte give the length, its low bits the start of the value; `min`
    // is the smallest code point that needs this length.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop, so a sequence cut off by the end of the text is refused without
    // reading past it.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each further byte adds six bits: for C3 B1, 3 shifted left by 6 plus 0x31 is 0xF1, "ñ".
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (C0 80 would decode to 0, below 0x80), values beyond Unicode and the
    // surrogates. `out` is set only on success.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    out = cp;
    return len;
}

}  // namespace

std::u32string ToUtf32(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t len = SequenceLength(text, i, cp);
        if (len == 0) {
            out.push_back(U'\uFFFD');
            // Skipping just the one byte keeps what follows: C3 41 becomes U+FFFD and then "A".
            ++i;
        } else {
            out.push_back(cp);
            i += len;
        }
    }
    return out;
}

std::string ToUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC, for instance, is split into 2, 2 and 0x2C, which gives E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string ToUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) out += ToUtf8(c);
    return out;
}

std::size_t CharCount(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t len = SequenceLength(text, i, cp);
        i += len == 0 ? 1 : len;
        ++n;
    }
    return n;
}

std::string LeftChars(const std::string& text, std::size_t count) {
    std::size_t i = 0;
    // A count beyond the end simply returns the whole text.
    for (std::size_t n = 0; n < count && i < text.size(); ++n) {
        char32_t cp = 0;
        const std::size_t len = SequenceLength(text, i, cp);
        i += len == 0 ? 1 : len;
    }
    return text.substr(0, i);
}

}  // namespace util

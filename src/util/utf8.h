// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Character-wise work on UTF-8 texts: counts and cuts never split a character.
#pragma once

#include <cstddef>
#include <string>

namespace util {

// Decodes UTF-8 into code points; a byte that starts no valid sequence becomes U+FFFD.
std::u32string ToUtf32(const std::string& text);
std::string ToUtf8(const std::u32string& text);
std::string ToUtf8(char32_t c);

// Number of characters (code points) of a UTF-8 text.
std::size_t CharCount(const std::string& text);

// The first `count` characters of a UTF-8 text.
std::string LeftChars(const std::string& text, std::size_t count);

}  // namespace util

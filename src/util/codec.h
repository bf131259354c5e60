// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252, the encoding of the files the program writes and reads.
#pragma once

#include <string>
#include <string_view>

namespace util {

// Every byte has a character: the five bytes that Windows-1252 leaves undefined map to the
// control characters of the same code (U+0081, U+008D, U+008F, U+0090, U+009D), so any file
// survives a decode and an encode unchanged.
std::string Cp1252ToUtf8(std::string_view bytes);

// A character with no Windows-1252 form becomes "?".
std::string Utf8ToCp1252(std::string_view text);

}  // namespace util

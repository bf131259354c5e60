// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers, the text of a real number and the integer conversion of typed text.
#pragma once

#include <cstdint>
#include <string>

namespace util {

// A copy of the text without its blanks (code 32); tabs and everything else stay.
std::string RemoveSpaces(const std::string& text);

// True when any character of `set` occurs in `text`.
bool HasAnyOf(const std::string& set, const std::string& text);

// `count` copies of the character c.
std::string RepeatChar(char32_t c, std::uint8_t count);

// `count` soft hyphens (U+00AD): the rule lines of the work report.
std::string RuleLine(std::uint8_t count);

// The general format with 15 significant digits: "120", "6.402373705728E15", "1E-5".
std::string FloatText(double value, char separator);
// The same with the decimal separator of the process's locale.
std::string FloatText(double value);
char LocaleDecimalSeparator();

// The integer conversion of typed text: leading blanks, then an optional sign and decimal
// digits, or "$" and hexadecimal digits (read as a 32-bit pattern); nothing may follow.
// Throws ConversionError "'text' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

}  // namespace util

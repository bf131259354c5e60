// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Why the data typed for an exercise of one's own cannot make an exercise of its kind, in words:
// a number outside the program's range, a digit the base lacks, a repeated number, a story that
// does not fit its numbers, an operation that is not of the kind chosen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace learn::own {

std::string Empty();
// One number from `least` to the program's largest.
std::string NeedsNumber(std::int32_t least);
std::string TooBig(const std::string& number);
// A list of `least` to `most` different numbers greater than 0.
std::string NeedsNumbers(std::size_t least, std::size_t most);
// A list of 2 to `most` different integers of any sign.
std::string NeedsIntegers(std::size_t most);
std::string OutOfRange(const std::string& number);  // an integer beyond the program's range either way
std::string Repeated(const std::string& number);
std::string LcmTooBig();
// Digits of the base.
std::string NeedsDigits(int base);
std::string DigitOutOfBase(char digit, int base);
std::string DigitsTooBig(const std::string& digits, int base);
// A word problem's story and its numbers.
std::string StoryTellsTwo();
std::string StoryAmounts(std::size_t count);
std::string SubmarineStaysUnder();
// An operation with integers that is not of the kind chosen.
std::string NeedsOperation();  // a number alone
std::string OnlySums();
std::string NeedsBrackets();
std::string NeedsProducts();
std::string NeedsAbsolute();
std::string NeedsPower();

}  // namespace learn::own

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/school/writing.h"

#include <iterator>

#include "numbers/arith.h"

namespace learn {

namespace {

constexpr char32_t kSuperscripts[] = {U'\u2070', U'\u00B9', U'\u00B2', U'\u00B3', U'\u2074',
                                      U'\u2075', U'\u2076', U'\u2077', U'\u2078', U'\u2079'};
const char* const kSuperscriptTexts[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                         "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};

}  // namespace

std::string Superscript(int exponent) {
    std::string out;
    for (char c : std::to_string(exponent)) out += c == '-' ? "\u207B" : kSuperscriptTexts[c - '0'];
    return out;
}

int SuperscriptValue(char32_t c) {
    for (std::size_t d = 0; d < std::size(kSuperscripts); ++d)
        if (kSuperscripts[d] == c) return static_cast<int>(d);
    return -1;
}

std::string Grouped(const std::string& digits, const std::string& separator) {
    std::string out;
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i >= first && (i - first) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string NumberText(const std::string& digits) { return digits.size() >= 5 ? Grouped(digits) : digits; }

std::string NumberText(std::int64_t n) {
    if (n >= 0) return NumberText(std::to_string(n));
    std::string digits = std::to_string(n);
    return "\u2212" + NumberText(digits.substr(1));
}

std::string TenthsText(std::int64_t tenths) { return NumberText(tenths / 10) + "," + std::to_string(tenths % 10); }

std::string ListText(const std::vector<std::int32_t>& numbers) {
    std::string out;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (k > 0) out += k + 1 == numbers.size() ? " y " : ", ";
        out += std::to_string(numbers[k]);
    }
    return out;
}

std::string NumberList(const std::vector<std::int32_t>& numbers, const std::string& last) {
    std::string out;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (k > 0) out += k + 1 == numbers.size() ? last : ", ";
        out += NumberText(numbers[k]);
    }
    return out;
}

std::string DivisionText(std::int64_t n, std::int64_t d) {
    const std::int64_t r = n % d;
    return NumberText(n) + " : " + NumberText(d) + " = " + NumberText(n / d) +
           (r == 0   ? " y no sobra nada"
            : r == 1 ? " y sobra 1"
                     : " y sobran " + NumberText(r));
}

std::string PowerProductText(const std::vector<std::pair<std::int32_t, int>>& factors, bool grouped) {
    if (factors.empty()) return "1";
    std::string out;
    for (const auto& [prime, exponent] : factors) {
        if (!out.empty()) out += " \u00B7 ";
        out += grouped ? NumberText(prime) : std::to_string(prime);
        if (exponent > 1) out += Superscript(exponent);
    }
    return out;
}

std::string PrimeProductText(std::int32_t n, bool grouped) {
    std::vector<std::pair<std::int32_t, int>> factors;
    for (const numbers::PrimePower& f : numbers::PrimeFactors(n)) factors.emplace_back(f.prime, f.exponent);
    return factors.empty() ? std::string() : PowerProductText(factors, grouped);
}

}  // namespace learn

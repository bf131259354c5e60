// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/text.h"

#include <charconv>
#include <clocale>
#include <cstdlib>

#include "util/errors.h"
#include "util/limits.h"
#include "util/utf8.h"

namespace util {

// Small text helpers, and conversions between numbers and text. FloatText writes a double with up
// to 15 significant digits, and StrToInt reads a 32-bit integer, in decimal or after "$" in
// hexadecimal, throwing ConversionError for anything else. The two do not depend on each other.
std::string RemoveSpaces(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

bool HasAnyOf(const std::string& set, const std::string& text) {
    // Compared as code points: "é" and "ã" share their first UTF-8 byte, so a byte search would
    // find false matches.
    const std::u32string haystack = ToUtf32(text);
    for (char32_t c : ToUtf32(set))
        if (haystack.find(c) != std::u32string::npos) return true;
    return false;
}

std::string RepeatChar(char32_t c, std::uint8_t count) {
    const std::string one = ToUtf8(c);
    std::string out;
    out.reserve(one.size() * count);
    for (unsigned i = 0; i < count; ++i) out += one;
    return out;
}

std::string RuleLine(std::uint8_t count) { return RepeatChar(U'\u00AD', count); }

std::string FloatText(double value, char separator) {
    // Negative zero equals 0.0 too, so it loses its sign here.
    if (value == 0.0) return "0";
    // Correct rounding to 15 significant digits: d.dddddddddddddde±x
    char buf[64];
    // 14 digits after the point make 15 in all, so 0.1 + 0.2 comes out as 0.3. to_chars ignores
    // the locale, so the point removed below is always ".".
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    std::string out;
    std::size_t pos = 0;
    if (sci[0] == '-') {
        out.push_back('-');
        pos = 1;
    }
    const std::size_t epos = sci.find('e');
    std::string digits;
    for (std::size_t i = pos; i < epos; ++i)
        if (sci[i] != '.') digits.push_back(sci[i]);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exp10 = std::atoi(sci.c_str() + epos + 1);
    const int d = exp10 + 1;  // value = 0.d1d2...dn × 10^d
    const int n = static_cast<int>(digits.size());

    // Plain notation covers d from -3 to 15: 1e14 is written out in full and 1e15 becomes "1E15";
    // 0.0001 stays plain and 0.00001 becomes "1E-5".
    if (d > 15 || d < -3) {
        out.push_back(digits[0]);
        if (n > 1) {
            out.push_back(separator);
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out += std::to_string(d - 1);
    } else if (d >= 1) {
        // The digits end before the units, so zeros fill up: 1200 has digits "12" and d = 4, and
        // gets two.
        if (n <= d) {
            out += digits;
            out.append(static_cast<std::size_t>(d - n), '0');
        } else {
            // 12.5 has digits "125" and d = 2: two go before the separator, the rest after.
            out.append(digits, 0, static_cast<std::size_t>(d));
            out.push_back(separator);
            out.append(digits, static_cast<std::size_t>(d), std::string::npos);
        }
    } else {
        out.push_back('0');
        out.push_back(separator);
        // 0.0001234 has d = -3, hence three zeros before "1234".
        out.append(static_cast<std::size_t>(-d), '0');
        out += digits;
    }
    return out;
}

// Follows the C locale in force at the time of the call, and takes only the first byte of its
// separator.
char LocaleDecimalSeparator() {
    const std::lconv* lc = std::localeconv();
    return (lc != nullptr && lc->decimal_point != nullptr && lc->decimal_point[0] != '\0') ? lc->decimal_point[0] : '.';
}

std::string FloatText(double value) { return FloatText(value, LocaleDecimalSeparator()); }

std::int32_t StrToInt(const std::string& text) {
    // Always throws; the return type only lets callers write `return fail()`.
    const auto fail = [&text]() -> std::int32_t {
        throw ConversionError("'" + text + "' is not a valid integer value");
    };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // Only leading blanks are skipped; a trailing one fails as a bad digit.
    if (i == text.size()) return fail();

    if (text[i] == '$') {
        ++i;
        if (i == text.size()) return fail();
        std::uint64_t value = 0;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            int digit = 0;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else
                return fail();
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // Tested after every digit, so the 64-bit value can't overflow however long the text
            // is.
            if (value > 0xFFFFFFFFull) return fail();
        }
        // The 32 bits are taken as they are: "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return fail();
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return fail();
        value = value * 10 + (c - '0');
        // One more than the maximum must pass here because the sign is applied later.
        if (value > std::int64_t{kMaxInteger} + 1) return fail();  // the magnitude of -2147483648
    }
    if (negative) value = -value;
    // Refuses "2147483648" without a minus sign, which the loop let through.
    if (value > kMaxInteger) return fail();
    return static_cast<std::int32_t>(value);
}

}  // namespace util

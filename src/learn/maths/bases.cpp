// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/maths/bases.h"

#include <stdexcept>

#include "numbers/notation.h"

namespace learn {

// Writes n in a base by two routes: successive divisions, whose remainders read from last to first
// are the digits, and place values, which add up to n again. ChangeOfBase joins both and relies on
// the checks here to reject a bad n or base before it narrows the base to 8 bits. The loop tests
// after its body, so 0 still gives one row.
std::vector<DivisionRow> BaseDivisions(std::int32_t n, int base) {
    if (n < 0) throw std::invalid_argument("BaseDivisions: the number must not be negative");
    if (base < 2 || base > 16) throw std::invalid_argument("BaseDivisions: the base must be from 2 to 16");
    std::vector<DivisionRow> rows;
    std::int32_t dividend = n;
    do {
        rows.push_back({dividend, dividend / base, dividend % base});
        dividend /= base;
    } while (dividend > 0);
    return rows;
}

BaseWork ChangeOfBase(std::int32_t n, int base) {
    BaseWork w;
    w.n = n;
    w.base = base;
    w.divisions = BaseDivisions(n, base);
    w.digits = numbers::ToBase(n, static_cast<std::uint8_t>(base));
    std::int64_t weight = 1;
    w.terms.resize(w.digits.size());
    // From the units leftwards: for 26 in base 16, "1A", A is worth 10 · 1 and then 1 is worth 1 ·
    // 16.
    for (std::size_t i = w.digits.size(); i-- > 0;) {
        const int value = numbers::DigitValue(static_cast<unsigned char>(w.digits[i]));
        w.terms[i] = {w.digits[i], value, static_cast<int>(w.digits.size() - 1 - i), value * weight};
        weight *= base;
    }
    return w;
}

std::vector<BitGroup> BitGroups(std::int32_t n, int bits) {
    if (n < 0) throw std::invalid_argument("BitGroups: the number must not be negative");
    if (bits < 1 || bits > 4) throw std::invalid_argument("BitGroups: from 1 to 4 bits a group");
    std::string binary = numbers::ToBase(n, 2);
    const std::size_t width = static_cast<std::size_t>(bits);
    // Zeros on the left make the groups line up from the units: 10 by threes is "1010", padded to
    // "001010", giving 1 and 2.
    if (binary.size() % width != 0) binary.insert(0, width - binary.size() % width, '0');
    std::vector<BitGroup> groups;
    for (std::size_t at = 0; at < binary.size(); at += width) {
        const std::string part = binary.substr(at, width);
        groups.push_back({part, numbers::DigitChar(numbers::FromBase(2, part))});
    }
    return groups;
}

}  // namespace learn

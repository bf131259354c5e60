// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/check.h"

#include <cstddef>
#include <string_view>

#include "util/notices.h"
#include "util/utf8.h"

namespace calc {

namespace {

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

bool IsLetterOrE(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
bool IsExponent(char32_t c) { return c == U'E' || c == U'e'; }
bool IsLetter(char32_t c) { return IsLetterOrE(c) && !IsExponent(c); }
bool IsNumeral(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'.'; }

bool IsExpressionChar(char32_t c) { return In(U"!()*+-./^", c) || IsNumeral(c) || IsLetterOrE(c); }

constexpr std::u32string_view kBeforeOperand = U"!(*+-/^";
constexpr std::u32string_view kOperators = U"!)*+/^";
constexpr std::u32string_view kBeforeOperator = U"(*+-/^";

enum class Fault { None, InvalidChar, MissingOperator, MissingOperand };

// The pair rules for the character c after p.
Fault PairFault(char32_t p, char32_t c) {
    if (IsExponent(c)) return Fault::None;
    if ((IsLetter(c) || c == U'(') && !In(kBeforeOperand, p)) return Fault::MissingOperator;
    if (IsNumeral(c) && (IsLetter(p) || p == U')')) return Fault::MissingOperator;
    if (In(kOperators, c) && In(kBeforeOperator, p)) return Fault::MissingOperand;
    return Fault::None;
}

std::string Utf8(const std::u32string& t, std::size_t from, std::size_t count) {
    return util::ToUtf8(t.substr(from, count));
}

}  // namespace

bool CheckExpression(const std::string& expression) {
    const std::u32string t = util::ToUtf32(expression);

    // Emptiness: nothing but blanks and control characters.
    bool blank = true;
    for (char32_t c : t)
        if (c > 32) blank = false;
    if (blank) return false;

    if (In(U"!)*/^", t.front())) {
        util::ShowNotice("Error: falta principi", "? " + expression);
        return false;
    }
    if (In(U"(*+-/^", t.back())) {
        util::ShowNotice("Error: falta final", expression + " ?");
        return false;
    }

    long balance = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        if (c == U'(') ++balance;
        if (c == U')') --balance;
        Fault fault = Fault::None;
        if (!IsExpressionChar(c)) fault = Fault::InvalidChar;
        else if (i > 0) fault = PairFault(t[i - 1], c);

        switch (fault) {
        case Fault::None:
            continue;
        case Fault::InvalidChar:
            util::ShowNotice("Error: car\u00E0cter no v\u00E0lid", Utf8(t, 0, i + 1) + " : " + util::ToUtf8(c));
            return false;
        case Fault::MissingOperator:
            util::ShowNotice("Error: Falta operador", Utf8(t, 0, i) + "?" + util::ToUtf8(c));
            return false;
        case Fault::MissingOperand:
            util::ShowNotice("Error: Falta operand", Utf8(t, 0, i) + "?" + util::ToUtf8(c));
            return false;
        }
    }

    if (balance != 0) {
        util::ShowNotice("Error: par\u00E8ntesis",
                         std::string(" N\u00BA \"(\"  ") + (balance > 0 ? ">" : "<") + "  N\u00BA \")\"");
        return false;
    }
    return true;
}

}  // namespace calc

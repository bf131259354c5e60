// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/check.h"

#include <array>
#include <cstddef>

#include "util/translation.h"
#include "util/utf8.h"

namespace calc {

namespace {

// Character classes of the pair rules. Every allowed character is ASCII, so the scan works on
// bytes; the first byte of any other character is invalid, and the notice then quotes the
// whole character.
enum Class : unsigned char {
    kInvalid = 0,
    kLetter,    // A..Z, a..z but E and e
    kExponent,  // E, e
    kNumeral,   // digits and "."
    kOpen,      // (
    kMinus,     // -
    kOperator,  // ! ) * + / ^
};

constexpr std::array<Class, 256> MakeClasses() {
    std::array<Class, 256> c{};
    for (int ch = 'A'; ch <= 'Z'; ++ch) c[ch] = kLetter;
    for (int ch = 'a'; ch <= 'z'; ++ch) c[ch] = kLetter;
    c['E'] = c['e'] = kExponent;
    for (int ch = '0'; ch <= '9'; ++ch) c[ch] = kNumeral;
    c['.'] = kNumeral;
    c['('] = kOpen;
    c['-'] = kMinus;
    for (char ch : {'!', ')', '*', '+', '/', '^'}) c[static_cast<unsigned char>(ch)] = kOperator;
    return c;
}
constexpr std::array<Class, 256> kClasses = MakeClasses();

Class ClassOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }

// After these a letter or "(" may stand: ! ( * + - / ^
bool BeforeOperand(char p) { return p == '!' || p == '(' || p == '*' || p == '+' || p == '-' || p == '/' || p == '^'; }
// After these an operator has no operand before it: ( * + - / ^
bool BeforeOperator(char p) { return p != '!' && BeforeOperand(p); }

enum class PairRule { None, MissingOperator, MissingOperand };

// The pair rules for the character c after p (the exponent letters never fault).
PairRule PairFault(char p, char c) {
    const Class cc = ClassOf(c);
    if ((cc == kLetter || cc == kOpen) && !BeforeOperand(p)) return PairRule::MissingOperator;
    if (cc == kNumeral && (ClassOf(p) == kLetter || p == ')')) return PairRule::MissingOperator;
    if (cc == kOperator && BeforeOperator(p)) return PairRule::MissingOperand;
    return PairRule::None;
}

bool OneOf(char c, const char* set) {
    for (; *set != '\0'; ++set)
        if (*set == c) return true;
    return false;
}

}  // namespace

bool CheckSyntax(const std::string& t, std::vector<Fault>& faults) {
    const auto refuse = [&faults](std::string caption, std::string text) {
        faults.push_back({std::move(caption), std::move(text)});
        return false;
    };
    // Emptiness: nothing but blanks and control characters.
    bool blank = true;
    for (char c : t)
        if (static_cast<unsigned char>(c) > 32) blank = false;
    if (blank) return false;

    if (OneOf(t.front(), "!)*/^")) {
        return refuse(util::Tr("Calc", "Error: falta principi"), "? " + t);
    }
    if (OneOf(t.back(), "(*+-/^")) {
        return refuse(util::Tr("Calc", "Error: falta final"), t + " ?");
    }

    long balance = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '(') ++balance;
        if (c == ')') --balance;
        if (ClassOf(c) == kInvalid) {
            const std::string character = util::LeftChars(t.substr(i), 1);
            return refuse(util::Tr("Calc", "Error: caràcter no vàlid"), t.substr(0, i) + character + " : " + character);
        }
        const PairRule rule = i > 0 ? PairFault(t[i - 1], c) : PairRule::None;
        if (rule == PairRule::MissingOperator)
            return refuse(util::Tr("Calc", "Error: Falta operador"), t.substr(0, i) + "?" + c);
        if (rule == PairRule::MissingOperand)
            return refuse(util::Tr("Calc", "Error: Falta operand"), t.substr(0, i) + "?" + c);
    }

    if (balance != 0) {
        //: %1 is > or <: more "(" than ")" or fewer
        return refuse(util::Tr("Calc", "Error: parèntesis"),
                      util::Fill(util::Tr("Calc", " Nº \"(\"  %1  Nº \")\""), {balance > 0 ? ">" : "<"}));
    }
    return true;
}

}  // namespace calc

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/eval.h"

#include <locale.h>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "numbers/arith.h"
#include "util/errors.h"
#include "util/limits.h"
#include "util/text.h"
#include "util/translation.h"

namespace calc {

namespace {

constexpr char kEnd = '\r';
// Nesting deeper than any expression field can hold; past it no operand is read, so that a
// text of any length cannot exhaust the stack.
constexpr int kMaxDepth = 2000;

double CheckRange(double v) {
    if (std::isinf(v)) throw util::FloatError(util::kOverflow);
    if (std::isnan(v)) throw util::FloatError(util::kInvalidOperation);
    return v;
}

// The 32-bit integer nearest to v, a half going to the even neighbour.
std::int32_t NearestInt(double v) {
    const double r = std::nearbyint(v);  // the default rounding mode rounds halves to even
    constexpr double kHighest = util::kMaxInteger;
    constexpr double kLowest = -kHighest - 1.0;  // -2147483648, exactly
    if (!(r >= kLowest && r <= kHighest)) throw util::FloatError(util::kInvalidOperation);
    return static_cast<std::int32_t>(r);
}

// Decimal text to double with the point as separator, whatever the locale: the longest
// well-formed beginning of the token counts ("1.2.3" is 1.2, "2E" is 2, "E5" is 0).
double TokenValue(const std::string& token) {
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the C conversion tells which (HUGE_VAL or 0).
        static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        v = strtod_l(token.c_str(), nullptr, c_locale);
    } else if (ec != std::errc()) {
        v = 0.0;  // no number at the start of the token
    }
    return CheckRange(v);
}

class Evaluator {
public:
    Evaluator(const std::string& text, std::vector<Fault>& faults, const std::atomic<bool>* cancel)
        : text_(text), faults_(faults), cancel_(cancel) {
        NextChar();
    }

    double EvalSum() {
        const DepthGuard guard(depth_);
        if (depth_ > kMaxDepth) return 0.0;
        double sign = 1.0;
        if (ch_ == '-') {
            sign = -1.0;
            NextChar();
        }
        double value = CheckRange(EvalTerm() * sign);
        while (ch_ == '+' || ch_ == '-') {
            const char op = ch_;
            NextChar();
            const double term = EvalTerm();
            value = CheckRange(op == '+' ? value + term : value - term);
        }
        return value;
    }

private:
    struct DepthGuard {
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
        int& depth;
    };

    void NextChar() {
        do {
            ++pos_;
            ch_ = pos_ > text_.size() ? kEnd : text_[pos_ - 1];
        } while (ch_ == ' ');
    }

    double EvalTerm() {
        double value = EvalPower();
        while (ch_ == '*' || ch_ == '/') {
            const char op = ch_;
            NextChar();
            const double operand = EvalPower();
            if (op == '*') {
                value = CheckRange(operand * value);
            } else if (operand == 0.0) {
                // The value so far stands; the rest of this term is not read.
                faults_.push_back({"* Error *", util::Tr("Calc", "Divisió per zero")});
                return value;
            } else {
                value = CheckRange(value / operand);
            }
        }
        return value;
    }

    double EvalPower() {
        double value = EvalPrimary();
        while (ch_ == '^') {
            NextChar();
            const double e = EvalPrimary();
            if (e - std::trunc(e) == 0.0) {
                value = numbers::IntPower(NearestInt(e), value, cancel_);
            } else if (value > 0.0) {
                value = CheckRange(static_cast<double>(std::exp(std::log(static_cast<long double>(value)) * e)));
            } else if (value == 0.0 && e > 0.0) {
                value = 0.0;
            } else {
                // A fractional power of a negative base, or of 0 with a negative exponent.
                faults_.push_back({"* Error *", util::Tr("Calc", "No es pot calcular la potència")});
                return value;
            }
        }
        return value;
    }

    double EvalPrimary() {
        double value = 0.0;
        if (ch_ == '(') {
            NextChar();
            value = EvalSum();
            if (ch_ == ')') {
                NextChar();
                if (ch_ == '!') ApplyFactorial(value);
            }
        } else if (ch_ == '-') {
            NextChar();
            value = -EvalSum();
        } else if (IsNumberChar(ch_)) {
            std::string token;
            std::uint64_t whole = 0;  // the value while the token is all digits
            bool digits_only = true;
            while (IsNumberChar(ch_)) {
                token.push_back(ch_);
                if (ch_ >= '0' && ch_ <= '9')
                    whole = whole * 10 + static_cast<unsigned>(ch_ - '0');
                else
                    digits_only = false;
                NextChar();
            }
            // Up to 15 digits the integer is exact as a double: no conversion needed.
            value = digits_only && token.size() <= 15 ? static_cast<double>(whole) : TokenValue(token);
            if (ch_ == '!') ApplyFactorial(value);
        }
        // Any other character starts no operand: its value is 0 and it is not consumed.
        return value;
    }

    // Replaces value by the factorial of its nearest integer and consumes the "!"; out of
    // range, reports the fault and leaves the "!", which then ends the evaluation.
    void ApplyFactorial(double& value) {
        const std::int32_t n = NearestInt(value);
        if (n > 170 || n < 0) {
            faults_.push_back({util::Tr("Calc", "* Error de factorial *"),
                               util::Tr("Calc", "No es pot calcular >170 ! ni negatius")});
            return;
        }
        value = numbers::Factorial(n);
        NextChar();
    }

    static bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'E'; }

    const std::string& text_;
    std::vector<Fault>& faults_;
    const std::atomic<bool>* cancel_;
    std::size_t pos_ = 0;
    char ch_ = kEnd;
    int depth_ = 0;
};

}  // namespace

double Evaluate(const std::string& expression, std::vector<Fault>& faults) {
    return Evaluate(expression, faults, nullptr);
}

double Evaluate(const std::string& expression, std::vector<Fault>& faults, const std::atomic<bool>* cancel) {
    Evaluator evaluator(expression, faults, cancel);
    return evaluator.EvalSum();
}

std::string SubstituteLetter(char letter, const std::string& number, const std::string& expression) {
    const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    const std::string replacement = (!number.empty() && number[0] == '-') ? "(" + number + ")" : number;
    const char target = upper(letter);
    std::string out;
    out.reserve(expression.size());
    for (char c : expression) {
        if (upper(c) == target)
            out += replacement;
        else
            out.push_back(c);
    }
    return out;
}

std::int32_t EvaluateBitwise(const std::string& text) {
    // "a&b|c&d" is a & (b|c) & d: split at every "&", then each part at every "|". Both
    // operators are associative, so folding from the left gives the same value as splitting
    // at the first operator again and again, and the parts are converted in reading order.
    const auto split = [](const std::string& s, char op) {
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (std::size_t at; (at = s.find(op, from)) != std::string::npos; from = at + 1)
            parts.push_back(s.substr(from, at - from));
        parts.push_back(s.substr(from));
        return parts;
    };
    std::int32_t result = -1;
    for (const std::string& conjunct : split(text, '&')) {
        std::int32_t disjunction = 0;
        for (const std::string& part : split(conjunct, '|')) disjunction |= util::StrToInt(part);
        result &= disjunction;
    }
    return result;
}

}  // namespace calc

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/school/expressions.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "learn/school/writing.h"
#include "util/translation.h"
#include "util/utf8.h"

namespace learn {

using expr::Factor;
using expr::Integer;
using expr::Kind;
using expr::Node;
using expr::NodePtr;
using expr::Term;

namespace {

// Turns written arithmetic into expression trees and trees back into text, and reads three kinds
// of answer: integers put in order, one signed value, and a chain of steps. Write goes down a tree
// and hands each part a Slot, which settles its brackets. Reader first cuts the text into tokens;
// then its methods descend from sum to term to power to atom, sharing the token list and the place
// at_, and a fault is thrown as Stopped and caught in Read. ReadSignedAnswer and ReadLines build
// on ReadExpression, while OrderReader scans characters by itself.
const char* const kMinus = "\u2212";
const char* const kOpen[] = {"(", "[", "{"};
const char* const kClose[] = {")", "]", "}"};

// Where a part stands, which decides whether it needs brackets of its own.
// Lead: the first factor of a product that stands alone, where "−2 · 3" needs no brackets.
enum class Slot { Alone, Lead, Term, Factor, Base, Exponent, Radicand };

std::string Write(const NodePtr& node, Slot slot);

// The sign is dropped here because WriteNumber puts it, as "−" or as a plus that was written out.
std::string Digits(const Integer& v) { return NumberText(Integer(abs(v)).get_str()); }

// Text between two marks (built by appending: GCC 12 warns wrongly on "(" + text).
std::string Around(std::string_view open, const std::string& text, std::string_view close) {
    std::string out(open);
    out += text;
    out += close;
    return out;
}
std::string Bracketed(const std::string& text) { return Around("(", text, ")"); }

std::string WriteNumber(const Node& node, Slot slot) {
    std::string text = node.value < 0 ? kMinus : node.plus ? "+" : "";
    text += Digits(node.value);
    const bool signed_ = node.value < 0 || node.plus;
    // A signed number goes bare only where no operator stands before it: "−2 · (−3)" has its first
    // factor in Lead and its second in Factor.
    return signed_ && slot != Slot::Alone && slot != Slot::Lead ? Bracketed(text) : text;
}

std::string WriteSum(const Node& node, Slot slot) {
    std::string text;
    for (std::size_t i = 0; i < node.terms.size(); ++i) {
        const Term& term = node.terms[i];
        if (i > 0)
            text += term.minus ? " \u2212 " : " + ";
        else if (term.minus)
            text += kMinus;
        // After a leading minus the first term counts as any other, so a negative number there
        // becomes "−(−3)" and not two signs in a row.
        text += Write(term.node, i == 0 && !term.minus ? Slot::Alone : Slot::Term);
    }
    // A sum brackets itself wherever it is part of something else. Under a Bracket node it gets
    // Alone, so the pair is not written twice.
    return slot == Slot::Alone ? text : Bracketed(text);
}

std::string WriteProduct(const Node& node, Slot slot) {
    std::string text;
    for (std::size_t i = 0; i < node.factors.size(); ++i) {
        if (i > 0) text += node.factors[i].divide ? " : " : " \u00B7 ";
        // Lead is given only to a product that stands alone. As a later term of a sum its first
        // factor gets Factor: "4 + (−2) · 3".
        text += Write(node.factors[i].node, i == 0 && slot == Slot::Alone ? Slot::Lead : Slot::Factor);
    }
    return slot == Slot::Alone || slot == Slot::Term ? text : Bracketed(text);
}

std::string WritePower(const Node& node, Slot slot) {
    std::string text = Write(node.inner, Slot::Base);
    const Node& exponent = *node.exponent;
    // A plain exponent from 0 up is raised as a superscript; a signed one, or an operation,
    // follows "^" and is bracketed by its own slot where it needs it.
    if (exponent.kind == Kind::Number && exponent.value >= 0 && !exponent.plus)
        text += Superscript(exponent.value.get_str());
    else
        text += Around("^", Write(node.exponent, Slot::Exponent), "");
    // A power under a root needs brackets because the reader's root takes just the next atom:
    // "√2³" would be read back as the cube of √2.
    return slot == Slot::Base || slot == Slot::Radicand ? Bracketed(text) : text;
}

std::string Write(const NodePtr& node, Slot slot) {
    switch (node->kind) {
    case Kind::Number: return WriteNumber(*node, slot);
    case Kind::Sum: return WriteSum(*node, slot);
    case Kind::Product: return WriteProduct(*node, slot);
    case Kind::Power: return WritePower(*node, slot);
    case Kind::Root: {
        const std::string text = Around("\u221A", Write(node->inner, Slot::Radicand), "");
        // As a base the root is bracketed too, "(√2)³", so that the exponent is seen to belong to
        // the whole root.
        return slot == Slot::Base ? Bracketed(text) : text;
    }
    case Kind::Abs: return Around("|", Write(node->inner, Slot::Alone), "|");
    case Kind::Opposite: return Around("op(", Write(node->inner, Slot::Alone), ")");
    case Kind::Bracket: {
        // The shape is an index into kOpen and kClose; a value outside 0 to 2 falls back to round
        // brackets.
        const int shape = node->shape >= 0 && node->shape <= 2 ? node->shape : 0;
        return Around(kOpen[shape], Write(node->inner, Slot::Alone), kClose[shape]);
    }
    }
    return {};
}

// ---- Reading ----

enum class Tok { Number, Plus, Minus, Times, Divide, Caret, Super, SuperMinus, Open, Close, Bar, Root, Op, End };

struct Token {
    Tok tok = Tok::End;
    // Positions count characters of the UTF-32 text, so TextOf can cut a token out again and a
    // caller can point at it.
    std::size_t position = 0;  // in the text, in characters
    std::size_t length = 1;    // in characters
    std::string digits;        // Number, Super
    int shape = 0;             // Open, Close
};

bool IsBlank(char32_t ch) {
    return ch == U' ' || ch == U'\t' || ch == U'\u00A0' || ch == U'\u2009' || ch == U'\u202F' || ch == U'\r' ||
           ch == U'\n';
}
bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// Carries a fault out of the nested Parse calls in one jump. Reader::Read catches it, so callers
// get a result with a stop instead of an exception.
struct Stopped {
    ExpressionStop stop;
};

constexpr std::size_t kShownBefore = 24;
// Compared with the count of ParseAtom calls under way: a number inside 60 nested brackets is
// still read, inside 61 it stops with TooDeep.
constexpr int kDeepest = 60;

class Reader {
public:
    Reader(std::string_view text, Notation notation)
        : text_(util::ToUtf32(std::string(text))), calculator_(notation == Notation::Calculator) {}

    ExpressionRead Read() {
        try {
            Tokenize();
            // Tokenize adds an End token at the close, so a list of one means the text held
            // nothing but blanks.
            if (tokens_.size() == 1) Stop(ExpressionStop::Why::Empty, tokens_[0]);
            NodePtr tree = ParseSum();
            const Token& t = Peek();
            // ParseSum returns at the first token it cannot use, and that token names the fault:
            // in "3)" it is a closing bracket that nothing opened. Stop does not return, so these
            // cases do not run into one another.
            switch (t.tok) {
            case Tok::End: break;
            case Tok::Close:
            case Tok::Bar: Stop(ExpressionStop::Why::Unopened, t);
            case Tok::Number: Stop(ExpressionStop::Why::SideBySide, t);
            default: Stop(ExpressionStop::Why::NumberExpected, t);
            }
            return ExpressionRead{std::move(tree), std::nullopt};
        } catch (const Stopped& stopped) {
            return ExpressionRead{nullptr, stopped.stop};
        }
    }

private:
    [[noreturn]] void StopAt(ExpressionStop::Why why, std::size_t position, std::string found) const {
        ExpressionStop stop;
        stop.why = why;
        stop.position = position;
        // Up to 24 characters before the fault are quoted. At position 30 the quote starts at 6
        // and gets "…" in front to show that text was left out.
        const std::size_t from = position > kShownBefore ? position - kShownBefore : 0;
        if (from > 0) stop.before = "\u2026";
        stop.before += util::ToUtf8(text_.substr(from, position - from));
        stop.found = std::move(found);
        throw Stopped{std::move(stop)};
    }
    [[noreturn]] void Stop(ExpressionStop::Why why, const Token& token) const {
        StopAt(why, token.position, TextOf(token));
    }
    std::string TextOf(const Token& token) const {
        if (token.tok == Tok::End) return {};
        return util::ToUtf8(text_.substr(token.position, token.length));
    }

    // ---- Characters into tokens ----

    std::size_t SkipBlanks(std::size_t i) const {
        while (i < text_.size() && IsBlank(text_[i])) ++i;
        return i;
    }

    // Digits, with the blanks that group thousands (or the language's mark: a dot in Catalan, a
    // comma in English): a first group of one to three digits and then groups of three. Returns
    // where the number ends.
    std::size_t ReadDigits(std::size_t i, std::string& digits) const {
        const std::size_t start = i;
        while (i < text_.size() && IsDigit(text_[i])) digits += static_cast<char>(text_[i++]);
        // A first group of more than three digits takes no further groups: "1234 567" ends after
        // 1234, and the parser then finds two numbers side by side.
        if (i - start > 3) return i;
        const char32_t mark = util::Language() == util::kCatalan   ? U'.'
                              : util::Language() == util::kEnglish ? U','
                                                                   : U' ';
        for (;;) {
            std::size_t gap = SkipBlanks(i);
            // The language's mark is tried only where no blank follows the digits. In the
            // remaining case the mark is itself a blank, which SkipBlanks has already passed.
            if (gap == i && i < text_.size() && text_[i] == mark) gap = i + 1;
            if (gap == i) return i;
            std::size_t end = gap;
            while (end < text_.size() && IsDigit(text_[end])) ++end;
            // The digits are added only once the group is known to have exactly three, so a failed
            // try leaves the number as it was: "12 3456" gives 12 and goes back to the blank.
            if (end - gap != 3) return i;
            for (std::size_t k = gap; k < end; ++k) digits += static_cast<char>(text_[k]);
            i = end;
        }
    }

    void Tokenize() {
        std::size_t i = SkipBlanks(0);
        while (i < text_.size()) {
            const char32_t ch = text_[i];
            Token t;
            t.position = i;
            std::size_t next = i + 1;
            if (IsDigit(ch)) {
                t.tok = Tok::Number;
                next = ReadDigits(i, t.digits);
                // ReadDigits has already used up thousands marks, so a comma or dot still standing
                // before a digit is a decimal one. In English "1,234" passes as 1234, while "1,23"
                // stops here.
                if (next + 1 < text_.size() && (text_[next] == U',' || text_[next] == U'.') && IsDigit(text_[next + 1]))
                    StopAt(ExpressionStop::Why::Decimal, next, util::ToUtf8(text_[next]));
                // The length is checked on the digits without their blanks, before ParseAtomInside
                // makes an Integer of them.
                if (t.digits.size() > expr::kMostDigits) StopAt(ExpressionStop::Why::TooLong, i, {});
            } else if (SuperscriptValue(ch) >= 0) {
                t.tok = Tok::Super;
                // Superscripts side by side form one exponent: "2¹²" is 2 to the 12. Starting from
                // i lets the loop take the first of them too.
                next = i;
                while (next < text_.size() && SuperscriptValue(text_[next]) >= 0)
                    t.digits += static_cast<char>('0' + SuperscriptValue(text_[next++]));
            } else {
                t.tok = Symbol(ch, t.shape);
                if (t.tok == Tok::Op) {
                    // Symbol knows just the letter "o"; the "p" is checked here, and the token is
                    // then two characters long.
                    if (i + 1 >= text_.size() || (text_[i + 1] != U'p' && text_[i + 1] != U'P'))
                        StopAt(ExpressionStop::Why::Unknown, i, util::ToUtf8(ch));
                    next = i + 2;
                }
                if (t.tok == Tok::End) StopAt(ExpressionStop::Why::Unknown, i, util::ToUtf8(ch));
            }
            t.length = next - i;
            tokens_.push_back(std::move(t));
            i = SkipBlanks(next);
        }
        // The closing End token is not taken by any Parse method, so Peek, and StartsOperand at
        // the place after a bar, stay inside the list without a check of their own.
        Token end;
        end.position = text_.size();
        tokens_.push_back(end);
    }

    // The token of a character that is not a digit; End for one that has no place here.
    static Tok Symbol(char32_t ch, int& shape) {
        switch (ch) {
        case U'+': return Tok::Plus;
        case U'-':
        case U'\u2013':
        case U'\u2212': return Tok::Minus;
        case U'\u00B7':
        case U'\u22C5':
        case U'\u2022':
        case U'\u00D7':
        case U'*':
        case U'x':
        case U'X': return Tok::Times;
        case U':':
        case U'\u00F7':
        case U'/': return Tok::Divide;
        case U'^': return Tok::Caret;
        case U'\u207B': return Tok::SuperMinus;
        case U'\u221A': return Tok::Root;
        case U'|': return Tok::Bar;
        case U'o':
        case U'O': return Tok::Op;
        // The shape is kept with the token so that ParseEnclosed can compare both ends and Write
        // can give back the same kind of bracket.
        case U'(': shape = 0; return Tok::Open;
        case U'[': shape = 1; return Tok::Open;
        case U'{': shape = 2; return Tok::Open;
        case U')': shape = 0; return Tok::Close;
        case U']': shape = 1; return Tok::Close;
        case U'}': shape = 2; return Tok::Close;
        default: return Tok::End;
        }
    }

    // ---- Tokens into a tree ----

    const Token& Peek() const { return tokens_[at_]; }
    // The reference stays valid after at_ moves on, since the token list does not change once
    // Tokenize is done. Several methods keep an opening token this way to report it later.
    const Token& Take() { return tokens_[at_++]; }
    bool Is(Tok tok) const { return Peek().tok == tok; }
    bool IsSign() const { return Is(Tok::Plus) || Is(Tok::Minus); }

    // A number must stand here: says what stands instead.
    [[noreturn]] void NoNumber() const {
        const Token& t = Peek();
        if (t.tok == Tok::Close && at_ > 0 && tokens_[at_ - 1].tok == Tok::Open)
            Stop(ExpressionStop::Why::EmptyBracket, tokens_[at_ - 1]);
        // ParseSum takes a single sign before a term, so the second sign of "3 + −2" arrives here;
        // it has to be written "3 + (−2)".
        if (t.tok == Tok::Plus || t.tok == Tok::Minus) Stop(ExpressionStop::Why::TwoSigns, t);
        Stop(ExpressionStop::Why::NumberExpected, t);
    }

    // A sign written alone before a term: a number takes it, anything else is subtracted.
    static NodePtr Signed(bool minus, bool plus, NodePtr node) {
        // The minus goes into a number itself, but around anything else it becomes a sum of one
        // subtracted term. So "−2²" is the opposite of 2², −4, and not the square of −2. A plus is
        // kept on a number and dropped elsewhere.
        if (node->kind == Kind::Number) return expr::Number(minus ? Integer(-node->value) : node->value, plus);
        if (!minus) return node;
        return expr::Sum({Term{true, std::move(node)}});
    }

    NodePtr ParseSum() {
        std::vector<Term> terms;
        bool minus = false, plus = false;
        if (IsSign()) {
            minus = Is(Tok::Minus);
            plus = !minus;
            Take();
        }
        terms.push_back(Term{minus, ParseTerm()});
        // This comes before the terms are counted: "−2 · 3" on its own then has no minus left on
        // the term, and Signed returns the product as it is.
        if (minus) terms[0] = SignOfFirstFactor(terms[0]);
        while (IsSign()) {
            const bool subtract = Take().tok == Tok::Minus;
            terms.push_back(Term{subtract, ParseTerm()});
        }
        // With a single term no sum is made, so a lone "5" or "(3 + 4)" keeps its own kind. The
        // leading plus matters only in this case.
        if (terms.size() == 1) return Signed(terms[0].minus, plus, terms[0].node);
        return expr::Sum(std::move(terms));
    }

    // "−2 · (−3)": a leading minus is the sign of the number it stands before, as pupils read it
    // (the value is the same).
    static Term SignOfFirstFactor(Term term) {
        // The first factor must be a number as it stands. In "−2² · 3" it is a power, so the minus
        // stays on the whole term.
        if (term.node->kind != Kind::Product || term.node->factors[0].node->kind != Kind::Number) return term;
        // Nodes are shared and constant, so the change is made on a copy. For "−2 · (−3)" the
        // value stays 6, whether as −(2 · (−3)) or as (−2) · (−3).
        Node product = *term.node;
        product.factors[0].node = expr::Number(-product.factors[0].node->value);
        return Term{false, std::make_shared<const Node>(std::move(product))};
    }

    NodePtr ParseTerm() {
        std::vector<Factor> factors;
        factors.push_back(Factor{false, ParsePower()});
        for (;;) {
            // Products and divisions go into one flat list in the order written, each factor with
            // its own flag, so "12 : 2 · 3" keeps its order from left to right.
            if (Is(Tok::Times) || Is(Tok::Divide)) {
                const bool divide = Take().tok == Tok::Divide;
                factors.push_back(Factor{divide, ParseSignedFactor()});
            } else if (Is(Tok::Open) || Is(Tok::Root) || Is(Tok::Op)) {
                // A bar is left out of this test because it may be the one that closes an absolute
                // value; "2|3|" is therefore not read as a product.
                factors.push_back(Factor{false, ParsePower()});  // "2(3 + 4)", "(−2)(−3)"
            } else if (Is(Tok::Number)) {
                Stop(ExpressionStop::Why::SideBySide, Peek());
            } else {
                break;
            }
        }
        if (factors.size() == 1) return factors[0].node;
        return expr::Product(std::move(factors));
    }

    // After "·" or ":", a sign belongs to the factor, which is then written in brackets.
    NodePtr ParseSignedFactor() {
        if (!IsSign()) return ParsePower();
        if (calculator_ && Is(Tok::Minus)) return MinusOfTheRest();
        const Token& sign = Take();
        // One sign is allowed after an operator: "4 · −2" becomes "4 · (−2)", but "4 · −−2" stops.
        if (IsSign()) Stop(ExpressionStop::Why::TwoSigns, Peek());
        NodePtr node = Signed(sign.tok == Tok::Minus, sign.tok == Tok::Plus, ParsePower());
        // "4 · +(2)" comes back as the bracket the user wrote, which must not get a second pair.
        if (node->kind == Kind::Bracket) return node;
        return expr::Wrap(Kind::Bracket, std::move(node));
    }

    // The calculator's minus after an operator: the opposite of all that follows in its bracket.
    NodePtr MinusOfTheRest() {
        Take();
        // Reading a whole sum takes in everything up to the closing bracket or the end: "2 · −3 +
        // 4" becomes 2 · (−(3 + 4)) = −14, where the other notation gives −6 + 4 = −2.
        NodePtr rest = ParseSum();
        if (rest->kind == Kind::Number) return expr::Wrap(Kind::Bracket, expr::Number(-rest->value));
        // A sum needs brackets of its own under the new minus, or the minus would seem to touch
        // its first term alone.
        if (rest->kind == Kind::Sum) rest = expr::Wrap(Kind::Bracket, std::move(rest));
        return expr::Wrap(Kind::Bracket, expr::Sum({Term{true, std::move(rest)}}));
    }

    NodePtr ParsePower() {
        NodePtr base = ParseAtom();
        std::vector<NodePtr> exponents;
        for (;;) {
            if (Is(Tok::Super)) {
                // Base 10 is given, so leading zeros do not change how the digits are read.
                exponents.push_back(expr::Number(Integer(Take().digits, 10)));
            } else if (Is(Tok::SuperMinus)) {
                Stop(ExpressionStop::Why::NegativeExponent, Peek());
            } else if (Is(Tok::Caret)) {
                Take();
                if (calculator_ && Is(Tok::Minus)) {
                    exponents.push_back(MinusOfTheRest());
                    continue;
                }
                // Only a bare minus stops here. A bracketed exponent, as in "2^(−3)", goes through
                // ParseAtom and is left for the evaluation.
                if (Is(Tok::Minus)) Stop(ExpressionStop::Why::NegativeExponent, Peek());
                if (Is(Tok::Plus)) Take();
                // An exponent is one atom, so a second "^" comes back to this loop instead of
                // being swallowed by the first exponent.
                exponents.push_back(ParseAtom());
            } else {
                break;
            }
        }
        if (exponents.empty()) return base;
        // The two notations part ways at "2^3^2": from left to right it is (2³)² = 64, as a tower
        // it is 2^(3²) = 2⁹ = 512.
        if (calculator_) {  // from left to right
            for (NodePtr& exponent : exponents) base = expr::Power(std::move(base), std::move(exponent));
            return base;
        }
        NodePtr exponent = exponents.back();  // a tower is worked from the top down
        // Starts from the last exponent and wraps the ones before it around it, one by one. With a
        // single exponent the loop does not run.
        for (std::size_t k = exponents.size() - 1; k-- > 0;)
            exponent = expr::Wrap(Kind::Bracket, expr::Power(exponents[k], exponent));
        return expr::Power(std::move(base), std::move(exponent));
    }

    NodePtr ParseAtom() {
        if (depth_ > kDeepest) Stop(ExpressionStop::Why::TooDeep, Peek());
        // The count goes up before the descent and down after it, so it measures nesting and not
        // the number of atoms. A fault skips the decrement, but that also ends the reading.
        ++depth_;
        NodePtr atom = ParseAtomInside();
        --depth_;
        return atom;
    }

    NodePtr ParseAtomInside() {
        const Token& t = Peek();
        switch (t.tok) {
        case Tok::Number: Take(); return expr::Number(Integer(t.digits, 10));
        case Tok::Open: {
            // The reference t still means the opening token after ParseEnclosed has moved on, so
            // its shape is right whichever argument is worked out first.
            return expr::Wrap(Kind::Bracket, ParseEnclosed(), t.shape);
        }
        case Tok::Bar: {
            // Opening and closing bars look alike, so the next token decides. In "|3 − |" the
            // second bar is met where a number should stand, and with nothing after it that could
            // start one it is not taken as an opening bar.
            if (!StartsOperand(at_ + 1)) Stop(ExpressionStop::Why::NumberExpected, t);  // "|3 − |"
            const Token& open = Take();
            // A bar straight after the opening one closes it, as in "||", unless something follows
            // that it could hold, as in "||−3| − 5|".
            if (Is(Tok::Bar) && !StartsOperand(at_ + 1)) Stop(ExpressionStop::Why::EmptyBracket, open);
            NodePtr inner = ParseSum();
            if (!Is(Tok::Bar)) Closing(open);
            Take();
            return expr::Wrap(Kind::Abs, std::move(inner));
        }
        case Tok::Root: {
            Take();
            // Without a sign the root covers one atom: "√9 + 1" is 3 + 1, and "√9²" is the square
            // of √9. A sign leads to ParseSignedFactor, which brackets what it reads.
            if (!IsSign()) return expr::Wrap(Kind::Root, ParseAtom());
            return expr::Wrap(Kind::Root, ParseSignedFactor());
        }
        case Tok::Op: {
            const Token& op = Take();
            if (!Is(Tok::Open)) Stop(ExpressionStop::Why::OpWithout, op);
            NodePtr inner = ParseEnclosed();
            // ParseEnclosed has removed one pair, so "op((−3))" still holds a bracket around the
            // number. It is dropped, and the text comes out as "op(−3)".
            if (inner->kind == Kind::Bracket && inner->inner->kind == Kind::Number) inner = inner->inner;
            return expr::Wrap(Kind::Opposite, std::move(inner));
        }
        default: NoNumber();
        }
    }

    // Whether the token at `k` may start what a bar holds: "||−3| − 5|" opens two bars.
    bool StartsOperand(std::size_t k) const {
        switch (tokens_[k].tok) {
        case Tok::Number:
        case Tok::Open:
        case Tok::Bar:
        case Tok::Root:
        case Tok::Op:
        case Tok::Plus:
        case Tok::Minus: return true;
        default: return false;
        }
    }

    // What stands between a bracket and its closing one.
    NodePtr ParseEnclosed() {
        const Token& open = Take();
        if (Is(Tok::Close)) Stop(ExpressionStop::Why::EmptyBracket, open);
        NodePtr inner = ParseSum();
        if (!Is(Tok::Close)) Closing(open);
        // The shape is compared only once a closing bracket is found, so "(3 + 4]" reports the "]"
        // and not a missing ")".
        if (Peek().shape != open.shape) Stop(ExpressionStop::Why::Mismatch, Peek());
        Take();
        return inner;
    }

    // A bracket or bar not closed where it should be.
    [[noreturn]] void Closing(const Token& open) const {
        // The opening bracket is reported here, since the end of the text would not show which one
        // was left open.
        if (Is(Tok::End)) Stop(ExpressionStop::Why::Unclosed, open);
        if (Is(Tok::Number)) Stop(ExpressionStop::Why::SideBySide, Peek());
        if (Is(Tok::Close) || Is(Tok::Bar)) Stop(ExpressionStop::Why::Mismatch, Peek());
        Stop(ExpressionStop::Why::NumberExpected, Peek());
    }

    // UTF-32 gives one element per character, which lets the scanner step by index and keeps token
    // positions right after signs such as "−" or "√".
    std::u32string text_;
    bool calculator_;
    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

}  // namespace

std::string ExpressionText(const expr::NodePtr& tree) { return Write(tree, Slot::Alone); }

ExpressionRead ReadExpression(std::string_view text, Notation notation) { return Reader(text, notation).Read(); }

namespace {

bool IsMinus(char32_t c) { return c == U'-' || c == U'\u2212' || c == U'\u2013'; }
// Out of range counts as no digit, so callers may look ahead without checking the size; Thousands
// relies on it for its fourth place.
bool IsDigit(const std::u32string& t, std::size_t k) { return k < t.size() && IsDigit(t[k]); }
// Three digits from k and no fourth: a group of thousands after a blank ("12 345").
bool Thousands(const std::u32string& t, std::size_t k) {
    return IsDigit(t, k) && IsDigit(t, k + 1) && IsDigit(t, k + 2) && !IsDigit(t, k + 3);
}

}  // namespace

namespace {

// Reads integers put in order, one number or one sign at a time.
class OrderReader {
public:
    explicit OrderReader(std::string_view answer) : t_(util::ToUtf32(std::string(answer))) {}

    OrderRead Read() {
        bool want_number = true;  // a number may come (at the start, or after a sign)
        for (Skip(); k_ < t_.size(); Skip()) {
            const char32_t c = t_[k_];
            if (c == U'<' || c == U'>' || c == U',' || c == U';') {
                // With numbers present each sign needs a number before it, so "3 < < 5" stops at
                // the second "<". With none yet, signs are collected freely, and an answer of "<"
                // alone is accepted.
                if (read_.signs.size() >= read_.numbers.size() && !read_.numbers.empty())
                    return Stop(ExpressionStop::Why::NumberExpected, k_);
                // A semicolon is stored as a comma, so both separators look the same to the
                // caller.
                read_.signs += c == U';' ? ',' : static_cast<char>(c);
                ++k_;
                want_number = true;
                continue;
            }
            if (!want_number)
                return Stop(read_.numbers.empty() ? ExpressionStop::Why::Unknown : ExpressionStop::Why::SideBySide, k_);
            const std::size_t start = k_;
            // Number has already stored the reason in read_ when it returns false.
            if (!Number()) return read_;
            if (read_.signs.size() + 1 < read_.numbers.size()) return Stop(ExpressionStop::Why::SideBySide, start);
            want_number = false;
        }
        if (read_.numbers.empty() && read_.signs.empty()) return Stop(ExpressionStop::Why::Empty, 0);
        // Catches a sign at the end, "3 <", and also one before the first number, "< 3", where
        // there are as many signs as numbers.
        if (!read_.numbers.empty() && read_.signs.size() >= read_.numbers.size())
            return Stop(ExpressionStop::Why::NumberExpected, t_.size());
        return read_;
    }

private:
    void Skip() {
        while (k_ < t_.size() && IsBlank(t_[k_])) ++k_;
    }

    OrderRead Stop(ExpressionStop::Why why, std::size_t at) {
        ExpressionStop s;
        s.why = why;
        s.position = at;
        // The whole text before the fault is kept, unshortened. The numbers and signs read so far
        // stay in the result beside the stop.
        s.before = util::ToUtf8(t_.substr(0, at));
        if (at < t_.size()) s.found = util::ToUtf8(t_[at]);
        read_.stop = s;
        return read_;
    }

    // A number with its sign, perhaps in brackets ("(−8)"); false when reading stopped.
    bool Number() {
        const std::size_t start = k_;
        const bool bracket = t_[k_] == U'(';
        if (bracket) {
            ++k_;
            Skip();
        }
        bool minus = false;
        if (k_ < t_.size() && (IsMinus(t_[k_]) || t_[k_] == U'+')) {
            minus = IsMinus(t_[k_]);
            ++k_;
            Skip();
        }
        std::string digits;
        // Commas separate numbers here, so just a blank can group thousands. It is skipped only
        // before exactly three digits: "12 345" is 12345, but "12 34" is two numbers.
        while (IsDigit(t_, k_) || (!digits.empty() && k_ < t_.size() && IsBlank(t_[k_]) && Thousands(t_, k_ + 1))) {
            if (!IsBlank(t_[k_])) digits += static_cast<char>(t_[k_]);
            ++k_;
        }
        if (digits.empty()) {
            Stop(k_ < t_.size() ? ExpressionStop::Why::Unknown : ExpressionStop::Why::NumberExpected, k_);
            return false;
        }
        if (digits.size() > expr::kMostDigits) {
            Stop(ExpressionStop::Why::TooLong, start);
            return false;
        }
        if (bracket) {
            Skip();
            // The bracket is reported from where the number starts, so the message points at the
            // "(" and not at the place where ")" was missed.
            if (k_ >= t_.size() || t_[k_] != U')') {
                Stop(ExpressionStop::Why::Unclosed, start);
                return false;
            }
            ++k_;
        }
        const expr::Integer v(digits, 10);
        read_.numbers.push_back(minus ? expr::Integer(-v) : v);
        return true;
    }

    std::u32string t_;
    std::size_t k_ = 0;
    OrderRead read_;
};

}  // namespace

OrderRead ReadOrder(std::string_view answer) { return OrderReader(answer).Read(); }

namespace {

// The answer in lower case, accents and dots left out: "a. C." → "a c", "sótano" → "sotano".
std::string Folded(const std::u32string& t) {
    std::string out;
    for (char32_t c : t) {
        // Lowers plain letters by their distance in the alphabet; accented capitals are listed in
        // the switch, as this step does not touch them.
        if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
        switch (c) {
        case U'\u00E1':
        case U'\u00C1':
        case U'\u00E0':
        case U'\u00C0': c = U'a'; break;
        case U'\u00E9':
        case U'\u00C9':
        case U'\u00E8':
        case U'\u00C8': c = U'e'; break;
        case U'\u00ED':
        case U'\u00CD':
        case U'\u00EF':
        case U'\u00CF': c = U'i'; break;
        case U'\u00F3':
        case U'\u00D3':
        case U'\u00F2':
        case U'\u00D2': c = U'o'; break;
        case U'\u00FA':
        case U'\u00DA':
        case U'\u00FC':
        case U'\u00DC': c = U'u'; break;
        default: break;
        }
        if (c == U'.' || IsBlank(c)) c = U' ';
        if (c == U' ' && !out.empty() && out.back() == ' ') continue;  // blanks and dots as one blank
        // Other characters become "_", which keeps the text plain ASCII and holds the words on
        // either side apart.
        out += c < 128 ? static_cast<char>(c) : '_';
    }
    // The blanks at both ends let a search for a whole word such as " bc " also succeed at the
    // start or end of the answer.
    return " " + out + " ";
}

// Looks for a piece of text, not a word: "tercer" also finds "tercero". Entries that must begin or
// end a word carry their own blank.
bool Says(const std::string& folded, const char* words) { return folded.find(words) != std::string::npos; }

}  // namespace

std::optional<expr::Integer> ReadSignedAnswer(std::string_view answer) {
    std::u32string t = util::ToUtf32(std::string(answer));
    // The last "=" counts, so in a chain of steps the final result is the one that is read.
    if (const std::size_t equals = t.rfind(U'='); equals != std::u32string::npos)  // "4 − 11 = −7": the result
        t = t.substr(equals + 1);
    // An operation written as the answer ("58 − 101 + 16") has its value.
    if (const ExpressionRead read = ReadExpression(util::ToUtf8(t)); read.tree)
        if (const expr::Evaluated e = expr::Evaluate(read.tree); e.value) return e.value;
    // Reached when the text is not a complete expression with a value, for instance because words
    // stand beside the number: "3 bajo cero".
    const std::string folded = Folded(t);
    // A basement by its ordinal, in Spanish, Catalan or English: "el segundo sótano" is −2.
    // clang-format off
    static const char* const kOrdinals[][3] = {
        {"primer", "primer", "first"},  {"segundo", "segon", "second"}, {"tercer", "tercer", "third"},
        {"cuarto", "quart", "fourth"},  {"quinto", "cinque", "fifth"},  {"sexto", "sise", "sixth"},
        {"septimo", "sete", "seventh"}, {"octavo", "vuite", "eighth"},  {"noveno", "nove", "ninth"},
        {"decimo", "dese", "tenth"}};
    // clang-format on
    if (Says(folded, "sotano") || Says(folded, "soterrani") || Says(folded, "basement"))
        for (std::size_t k = 0; k < std::size(kOrdinals); ++k)
            for (const char* ordinal : kOrdinals[k])
                if (Says(folded, ordinal)) return expr::Integer(-static_cast<long>(k + 1));
    // The number is sought in t and not in the folded text, where a typographic minus has become
    // "_" and the positions have shifted.
    std::size_t k = 0;
    while (k < t.size() && !IsDigit(t, k)) ++k;
    if (k == t.size()) return std::nullopt;
    // Steps back over blanks and an opening bracket to the sign, so "− 5 m" and "−(5 m" are both
    // negative.
    std::size_t back = k;
    while (back > 0 && (IsBlank(t[back - 1]) || t[back - 1] == U'(')) --back;
    const bool minus = back > 0 && IsMinus(t[back - 1]);
    std::string digits;
    // Here a dot groups thousands as well as a blank, whatever the language: "1.234 m" gives 1234.
    // Either is skipped only before exactly three digits.
    while (IsDigit(t, k) || (k < t.size() && (IsBlank(t[k]) || t[k] == U'.') && Thousands(t, k + 1))) {
        if (IsDigit(t, k)) digits += static_cast<char>(t[k]);
        ++k;
    }
    if (digits.size() > 30) return std::nullopt;
    expr::Integer v(digits, 10);
    // Words that make a value negative, in Spanish, Catalan or English.
    // clang-format off
    static const char* const kNegative[] = {
        "bajo cero", "sotano", " a c ", "antes de cristo", " debe", " debo", "deuda", "numeros rojos",
        "bajo el nivel", "profundidad", "bajo tierra",
        "sota zero", "soterrani", " ac ", "abans de crist", " dec ", "deute", "numeros vermells",
        "sota el nivell", "profunditat", "sota terra",
        "below zero", "basement", " bc ", "before christ", " owe", "debt", "overdrawn", "in the red",
        "below sea level", "below the level", " deep", "underground"};
    // clang-format on
    const bool said_negative =
        std::any_of(std::begin(kNegative), std::end(kNegative), [&folded](const char* w) { return Says(folded, w); });
    // The sign and the words turn the value once between them: "−3 bajo cero" is −3, not 3.
    if (minus || said_negative) v = -v;
    return v;
}

LinesRead ReadLines(std::string_view answer) {
    std::u32string text = util::ToUtf32(std::string(answer));
    // "(−4).(−3)": a dot after a bracket and before a bracket or a number is the product dot.
    for (std::size_t k = 1; k + 1 < text.size(); ++k)
        if (text[k] == U'.' && text[k - 1] == U')' && (text[k + 1] == U'(' || IsDigit(text[k + 1])))
            text[k] = U'\u00B7';
    LinesRead read;
    std::size_t from = 0;
    // Goes one place past the end, so that the last part is closed as if a separator followed it.
    for (std::size_t k = 0; k <= text.size(); ++k) {
        if (k < text.size() && text[k] != U'=' && text[k] != U'\n' && text[k] != U'\r') continue;
        const std::u32string part = text.substr(from, k - from);
        const std::size_t start = from;
        from = k + 1;
        const std::size_t first = part.find_first_not_of(U" \t\u00A0");
        // Parts without content are passed over, which also lets "\r\n" count as one line end
        // although it is two separators.
        if (first == std::u32string::npos) continue;  // an empty line, or a line that starts with "="
        std::size_t last = part.find_last_not_of(U" \t\u00A0");
        // A full stop at the end is dropped, with any blanks before it. A part that is just "."
        // keeps it and is then refused by ReadExpression.
        if (part[last] == U'.' && last > first) last = part.find_last_not_of(U" \t\u00A0", last - 1);  // "−3.
        const std::string written = util::ToUtf8(part.substr(first, last - first + 1));
        ExpressionRead one = ReadExpression(written);
        if (one.stop) {
            // The position was counted within the trimmed part; adding its start and the blanks
            // cut in front makes it a place in the whole answer. The product dots replaced above
            // are one character for one, so they shift nothing.
            one.stop->position += start + first;
            read.stop = std::move(one.stop);
            // Counted from 1 among the parts with content, and taken before the list is emptied. A
            // result with a stop thus carries no lines, not even those that read well.
            read.line = read.lines.size() + 1;
            read.lines.clear();
            return read;
        }
        read.lines.push_back({std::move(one.tree), written});
    }
    // An answer without any content also gets a stop, so a result without one has at least one
    // line.
    if (read.lines.empty()) read.stop = ExpressionStop{};
    return read;
}

}  // namespace learn

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each mistake is a way of doing one operation of the line before wrongly: the line before is
// copied with that one operation done the wrong way (every other left as it is, which keeps its
// value) and its value held against the pupil's line.
#include "learn/maths/mistakes.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace learn::expr {

namespace {

NodePtr Make(Node node) { return std::make_shared<const Node>(std::move(node)); }

// `root` with the node `target` replaced by `by`.
NodePtr Replaced(const NodePtr& root, const Node* target, const NodePtr& by) {
    if (root.get() == target) return by;
    Node copy = *root;
    bool changed = false;
    const auto visit = [&](NodePtr& child) {
        NodePtr next = Replaced(child, target, by);
        if (next != child) {
            child = std::move(next);
            changed = true;
        }
    };
    for (Term& term : copy.terms) visit(term.node);
    for (Factor& factor : copy.factors) visit(factor.node);
    if (copy.inner) visit(copy.inner);
    if (copy.exponent) visit(copy.exponent);
    return changed ? Make(std::move(copy)) : root;
}

std::vector<NodePtr> Nodes(const NodePtr& root) {
    std::vector<NodePtr> all;
    std::function<void(const NodePtr&)> walk = [&](const NodePtr& node) {
        all.push_back(node);
        for (const Term& term : node->terms) walk(term.node);
        for (const Factor& factor : node->factors) walk(factor.node);
        if (node->inner) walk(node->inner);
        if (node->exponent) walk(node->exponent);
    };
    walk(root);
    return all;
}

// The same expression, as written (the brackets of a number aside).
bool Same(const NodePtr& a, const NodePtr& b) {
    const auto bare = [](const NodePtr& n) { return n->kind == Kind::Bracket && Ready(n) ? n->inner : n; };
    const NodePtr x = bare(a), y = bare(b);
    if (x->kind != y->kind || x->terms.size() != y->terms.size() || x->factors.size() != y->factors.size() ||
        !x->inner != !y->inner || !x->exponent != !y->exponent)
        return false;
    if (x->kind == Kind::Number) return x->value == y->value;
    for (std::size_t i = 0; i < x->terms.size(); ++i)
        if (x->terms[i].minus != y->terms[i].minus || !Same(x->terms[i].node, y->terms[i].node)) return false;
    for (std::size_t i = 0; i < x->factors.size(); ++i)
        if (x->factors[i].divide != y->factors[i].divide || !Same(x->factors[i].node, y->factors[i].node)) return false;
    return (!x->inner || Same(x->inner, y->inner)) && (!x->exponent || Same(x->exponent, y->exponent));
}

// A term of value x, its sign written as the term's.
Term TermOf(const Integer& x) { return Term{x < 0, Number(abs(x))}; }

Integer SignedValue(const Term& term) { return term.minus ? Integer(-ValueOf(term.node)) : ValueOf(term.node); }

// One operation of the line before that a pupil can do in one go: the node it replaces, the line
// with a result x in its place, its right result, and the operation as written.
struct Operation {
    const Node* site;
    std::function<NodePtr(Integer)> put;
    Integer result;
    NodePtr shown;
};

// A mistake made on the line before: the line as it would then be, where it was made, and a
// number the pupil would then have written (the wrong result), or that the pupil's line shows it.
struct Candidate {
    Mistake mistake;
    NodePtr shown;
    NodePtr tree;
    std::optional<Integer> wrote;
    bool evident = false;
};

// A number in its place: in brackets after an operator when negative.
NodePtr Put(const Integer& x) { return x < 0 ? Wrap(Kind::Bracket, Number(x)) : Number(x); }

// Every absolute value (or opposite) of the tree worked as if it changed nothing.
NodePtr Unwrapped(const NodePtr& node, Kind kind) {
    Node copy = *node;
    for (Term& t : copy.terms) t.node = Unwrapped(t.node, kind);
    for (Factor& f : copy.factors) f.node = Unwrapped(f.node, kind);
    if (copy.inner) copy.inner = Unwrapped(copy.inner, kind);
    if (copy.exponent) copy.exponent = Unwrapped(copy.exponent, kind);
    if (copy.kind == kind) return Wrap(Kind::Bracket, copy.inner);
    return Make(std::move(copy));
}

class Trial {
public:
    Trial(const NodePtr& before, const Integer& right, const NodePtr& line, const Rational& value)
        : before_(before), right_(right), line_(line), value_(value) {}

    Diagnosis Run() {
        const std::vector<NodePtr> nodes = Nodes(before_);
        if (nodes.size() > kMostParts) return {};
        for (const NodePtr& node : nodes) Collect(node);
        if (operations_.size() > kMostTried) return {};
        single_ = Ready(line_);
        Written(line_);
        for (const NodePtr& node : nodes) Wrong(node);
        Whole();
        std::vector<const Candidate*> fit;
        for (const Candidate& c : candidates_)
            if (Gives(c.tree)) fit.push_back(&c);
        if (fit.empty()) {
            for (const Operation& op : operations_)
                if (ArithmeticFits(op)) return {Mistake::Arithmetic, op.shown};
            return {};
        }
        // The pupil's own line decides: the very line, then the wrong result it shows, then what
        // else it shows (brackets or bars taken away). A lone value is named only where the line
        // before was one operation, or the value is the wrong result itself.
        std::stable_sort(fit.begin(), fit.end(),
                         [](const Candidate* a, const Candidate* b) { return a->mistake < b->mistake; });
        const auto first = [&](auto test) -> const Candidate* {
            for (const Candidate* c : fit)
                if (test(*c)) return c;
            return nullptr;
        };
        const Candidate* pick = first([&](const Candidate& k) { return Same(k.tree, line_); });
        if (pick == nullptr) pick = first([&](const Candidate& k) { return Shows(k.wrote); });
        if (pick == nullptr) pick = first([&](const Candidate& k) { return k.evident; });
        if (pick == nullptr && single_ && WorkOut(before_, true).lines.size() == 2) pick = fit.front();
        if (pick == nullptr) {
            for (const Operation& op : operations_)
                if (ArithmeticFits(op)) return {Mistake::Arithmetic, op.shown};
            return {};
        }
        Mistake m = pick->mistake;
        // Only the value written, and smaller than the right one: "subtracting makes it smaller".
        if (m == Mistake::SignAsOperation && single_ && value_ < Rational(right_)) m = Mistake::SubtractShrinks;
        return {m, pick->shown};
    }

private:
    bool Gives(const NodePtr& tree) const {
        const Evaluated whole = Evaluate(tree);  // whole numbers first: quicker than fractions
        if (whole.value) return value_.get_den() == 1 && *whole.value == value_.get_num();
        if (whole.fault->why != Fault::Why::NotExact) return false;
        const std::optional<Rational> v = ValueAsFraction(tree);
        return v && *v == value_;
    }

    // The numbers the pupil wrote, each with its sign: "8 − 5" wrote 8 and −5.
    void Written(const NodePtr& node) {
        if (node->kind == Kind::Sum) {
            for (const Term& t : node->terms) {
                if (!Ready(t.node)) {
                    Written(t.node);
                    continue;
                }
                written_.push_back(t.minus ? Integer(-ValueOf(t.node)) : ValueOf(t.node));
                if (t.node->kind == Kind::Bracket) written_.push_back(ValueOf(t.node));  // "8 − (−2)" shows −2
            }
            return;
        }
        if (Ready(node)) {
            written_.push_back(ValueOf(node));
            return;
        }
        for (const Factor& f : node->factors) Written(f.node);
        if (node->inner) Written(node->inner);
        if (node->exponent) Written(node->exponent);
    }
    bool Shows(const std::optional<Integer>& x) const {
        return x && std::find(written_.begin(), written_.end(), *x) != written_.end();
    }

    void Add(Mistake m, NodePtr shown, const Node* site, const NodePtr& by, std::optional<Integer> wrote = {},
             bool evident = false) {
        candidates_.push_back({m, std::move(shown), Replaced(before_, site, by), std::move(wrote), evident});
    }

    // The operations a pupil can do in one go, for "revisa la cuenta".
    void Collect(const NodePtr& ptr) {
        const Node& node = *ptr;
        if (node.kind == Kind::Sum) {
            for (std::size_t i = 0; i + 1 < node.terms.size(); ++i) {
                const Term& a = node.terms[i];
                const Term& b = node.terms[i + 1];
                if (!Ready(a.node) || !Ready(b.node)) continue;
                operations_.push_back({&node, [&node, i](Integer v) { return PairReplaced(node, i, v); },
                                       SignedValue(a) + SignedValue(b), Sum({a, b})});
            }
        }
        if (node.kind == Kind::Product) {
            for (std::size_t i = 0; i + 1 < node.factors.size(); ++i) {
                const Factor& a = node.factors[i];
                const Factor& b = node.factors[i + 1];
                if (!Ready(a.node) || !Ready(b.node) || a.divide) continue;
                const Integer& x = ValueOf(a.node);
                const Integer& y = ValueOf(b.node);
                if (b.divide && (y == 0 || mpz_divisible_p(x.get_mpz_t(), y.get_mpz_t()) == 0)) continue;
                operations_.push_back({&node, [&node, i](Integer v) { return FactorsReplaced(node, i, v); },
                                       b.divide ? Integer(x / y) : Integer(x * y),
                                       Product({Factor{false, a.node}, b})});
                if (b.divide) break;  // a quotient is done before what follows it
            }
        }
        const bool one = node.kind == Kind::Abs || node.kind == Kind::Opposite || node.kind == Kind::Root;
        if ((node.kind == Kind::Power && Ready(node.inner) && Ready(node.exponent)) || (one && Ready(node.inner))) {
            const Evaluated e = Evaluate(ptr);
            if (e.value) operations_.push_back({&node, [](Integer x) { return Put(x); }, *e.value, ptr});
        }
    }

    static NodePtr PairReplaced(const Node& node, std::size_t i, const Integer& v) {
        Node copy = node;
        copy.terms.erase(copy.terms.begin() + static_cast<std::ptrdiff_t>(i),
                         copy.terms.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        copy.terms.insert(copy.terms.begin() + static_cast<std::ptrdiff_t>(i), TermOf(v));
        return Make(std::move(copy));
    }
    static NodePtr FactorsReplaced(const Node& node, std::size_t i, const Integer& v, bool divide = false) {
        Node copy = node;
        copy.factors.erase(copy.factors.begin() + static_cast<std::ptrdiff_t>(i),
                           copy.factors.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        copy.factors.insert(copy.factors.begin() + static_cast<std::ptrdiff_t>(i),
                            Factor{divide, (v < 0 && i > 0) || divide ? Put(v) : Number(v)});
        if (copy.factors.size() == 1) return copy.factors[0].node;
        return Make(std::move(copy));
    }

    // The mistakes that can be made on one node of the line before.
    void Wrong(const NodePtr& ptr) {
        switch (ptr->kind) {
        case Kind::Sum: WrongSum(ptr); break;
        case Kind::Product: WrongProduct(ptr); break;
        case Kind::Power: WrongPower(ptr); break;
        case Kind::Abs:
        case Kind::Opposite: WrongAroundZero(ptr); break;
        case Kind::Number: WrongNumber(ptr); break;
        default: break;
        }
    }

    void WrongSum(const NodePtr& ptr) {
        const Node& node = *ptr;
        for (std::size_t i = 0; i < node.terms.size(); ++i) {
            const Term& t = node.terms[i];
            if (t.minus && Ready(t.node) && ValueOf(t.node) < 0) {  // "a − (−b)" worked as "a − b"
                Node copy = node;
                copy.terms[i] = Term{true, Number(-ValueOf(t.node))};
                // Only a value written: "subtracting makes it smaller" is the one to name.
                std::optional<Integer> wrote = ValueOf(t.node);
                if (single_ && value_.get_den() == 1) wrote = value_.get_num();
                Add(Mistake::SignAsOperation, i > 0 ? Sum({Term{false, node.terms[i - 1].node}, t}) : Sum({t}), &node,
                    Make(std::move(copy)), wrote, single_);
            }
            if (t.minus && t.node->kind == Kind::Bracket && t.node->inner->kind == Kind::Sum) BracketSigns(node, i);
            if (t.minus) MinusSquare(node, i);
            if (t.minus && t.node->kind == Kind::Number && t.node->value > 0 && !single_) SignLost(node, i);
            if (t.minus && t.node->kind == Kind::Abs) {  // −|−10| worked as |−10|
                Node copy = node;
                copy.terms[i].minus = false;
                Add(Mistake::MinusBeforeBars, Sum({t}), &node, Make(std::move(copy)), Evaluate(t.node).value);
            }
            if (!t.minus && i > 0 && t.node->kind == Kind::Bracket && Ready(t.node) && ValueOf(t.node) < 0) {
                Node copy = node;  // "2 + (−9)" written "2 + 9"
                copy.terms[i] = Term{false, Number(-ValueOf(t.node))};
                Add(Mistake::PlusBracket, t.node, &node, Make(std::move(copy)), Integer(-ValueOf(t.node)), !single_);
            }
        }
        for (std::size_t i = 0; i + 1 < node.terms.size(); ++i) {
            const Term& a = node.terms[i];
            const Term& b = node.terms[i + 1];
            if (!Ready(a.node) || !Ready(b.node)) continue;
            const Integer x = SignedValue(a), y = SignedValue(b), r = x + y;
            const auto put = [&](const Integer& v) { return PairReplaced(node, i, v); };
            const NodePtr shown = Sum({a, b});
            if (sgn(x) * sgn(y) < 0) {
                const Integer added = abs(x) + abs(y);
                for (const Integer& v : {added, Integer(-added)})
                    if (v != r) Add(Mistake::AddedAbsolutes, shown, &node, put(v), v);
                if (r != 0) Add(Mistake::WrongSignKept, shown, &node, put(-r), Integer(-r));
            } else if (sgn(x) * sgn(y) > 0) {
                if (x < 0) {
                    Add(Mistake::ProductRuleInSum, shown, &node, put(-r), Integer(-r));
                    const Integer gap = abs(abs(x) - abs(y));  // −4 − 7 = −3
                    for (const Integer& v : {Integer(-gap), gap})
                        if (v != r && v != -r) Add(Mistake::LikeSigns, shown, &node, put(v), v);
                }
            }
        }
        for (std::size_t i = 1; i < node.terms.size(); ++i) LeftToRight(node, i);
    }

    void WrongProduct(const NodePtr& ptr) {
        const Node& node = *ptr;
        bool all_ready = true;
        for (std::size_t i = 0; i < node.factors.size(); ++i) {
            all_ready = all_ready && Ready(node.factors[i].node);
            if (i + 1 == node.factors.size()) break;
            const Factor& a = node.factors[i];
            const Factor& b = node.factors[i + 1];
            if (!Ready(a.node) || !Ready(b.node)) continue;
            const Integer& x = ValueOf(a.node);
            const Integer& y = ValueOf(b.node);
            if (a.divide && !b.divide && i > 0 && Ready(node.factors[i - 1].node)) {  // "a : b · c" as "a : (b · c)"
                Add(Mistake::ProductsInOrder, Product({node.factors[i - 1], a, b}), &node,
                    FactorsReplaced(node, i, x * y, true), Integer(x * y));
            }
            if (a.divide && b.divide && i > 0 && Ready(node.factors[i - 1].node) && y != 0 &&
                mpz_divisible_p(x.get_mpz_t(), y.get_mpz_t()) != 0) {  // "a : b : c" as "a : (b : c)"
                Add(Mistake::ProductsInOrder, Product({node.factors[i - 1], a, b}), &node,
                    FactorsReplaced(node, i, x / y, true), Integer(x / y));
            }
            if (a.divide || (b.divide && (y == 0 || mpz_divisible_p(x.get_mpz_t(), y.get_mpz_t()) == 0))) continue;
            const Integer r = b.divide ? Integer(x / y) : Integer(x * y);
            if (r != 0)
                Add(Mistake::ProductSignRule, Product({Factor{false, a.node}, b}), &node, FactorsReplaced(node, i, -r),
                    Integer(-r));
        }
        if (all_ready && node.factors.size() >= 3) {  // the whole product at once, its sign the wrong way
            const Evaluated e = Evaluate(ptr);
            if (e.value && *e.value != 0) Add(Mistake::ProductSignRule, ptr, &node, Put(-*e.value), Integer(-*e.value));
        }
    }

    void WrongPower(const NodePtr& ptr) {
        const Node& node = *ptr;
        if (!Ready(node.inner) || !Ready(node.exponent)) return;
        const Evaluated e = Evaluate(ptr);
        if (!e.value) return;
        if (ValueOf(node.inner) < 0 && *e.value != 0)
            Add(Mistake::ProductSignRule, ptr, &node, Put(-*e.value), Integer(-*e.value));
        const Integer times = ValueOf(node.inner) * ValueOf(node.exponent);  // (−5)³ as (−5) · 3, either sign
        for (const Integer& v : {times, Integer(-times)})
            if (v != *e.value) Add(Mistake::PowerAsProduct, ptr, &node, Put(v), v);
    }

    void WrongAroundZero(const NodePtr& ptr) {
        const Evaluated inside = Evaluate(ptr->inner);
        if (!inside.value || *inside.value == 0) return;
        const bool bars = ptr->kind == Kind::Abs;
        if (bars && *inside.value > 0) return;  // |7| = 7: nothing to get wrong
        Add(bars ? Mistake::NegativeAbsolute : Mistake::OppositeSame, ptr, ptr.get(), Wrap(Kind::Bracket, ptr->inner),
            *inside.value);
    }

    void WrongNumber(const NodePtr& ptr) {
        if (single_ || ptr->value >= 0 || !Shows(Integer(-ptr->value))) return;
        Add(Mistake::SignLost, ptr, ptr.get(), Number(-ptr->value), {}, true);
    }

    // Every absolute value, or every opposite, done as if it changed nothing, at once.
    void Whole() {
        for (Kind kind : {Kind::Abs, Kind::Opposite}) {
            const NodePtr all = Unwrapped(before_, kind);
            const bool gone = Count(line_, kind) < Count(before_, kind);  // the pupil's line took them away
            candidates_.push_back({kind == Kind::Abs ? Mistake::NegativeAbsolute : Mistake::OppositeSame, before_, all,
                                   std::nullopt, gone});
        }
    }

    static std::size_t Count(const NodePtr& tree, Kind kind) {
        std::size_t count = 0;
        for (const NodePtr& node : Nodes(tree)) count += node->kind == kind;
        return count;
    }

    // "−(a + b)" taken away with some signs inside not changed: none, only the first, or any others.
    void BracketSigns(const Node& node, std::size_t i) {
        const Term& t = node.terms[i];
        const std::vector<Term>& inside = t.node->inner->terms;
        const bool evident = BracketsOf(line_) < BracketsOf(before_);
        const std::size_t n = std::min<std::size_t>(inside.size(), 6);
        for (unsigned kept = 1; kept < (1u << n); ++kept) {  // the terms whose sign was not changed
            Node copy = node;
            copy.terms.erase(copy.terms.begin() + static_cast<std::ptrdiff_t>(i));
            std::vector<Term> out = inside;
            for (std::size_t k = 0; k < out.size(); ++k)
                if (k >= n || !(kept & (1u << k))) out[k].minus = !out[k].minus;
            copy.terms.insert(copy.terms.begin() + static_cast<std::ptrdiff_t>(i), out.begin(), out.end());
            Add(Mistake::BracketSigns, Sum({t}), &node, Make(std::move(copy)), {}, evident);
        }
    }

    // "a + b · c" worked as "(a + b) · c": what stands before a product added to its first factor.
    void LeftToRight(const Node& node, std::size_t i) {
        const Term& t = node.terms[i];
        if (t.node->kind != Kind::Product || t.node->factors[0].divide) return;
        std::vector<Term> so_far(node.terms.begin(), node.terms.begin() + static_cast<std::ptrdiff_t>(i));
        so_far.push_back(Term{t.minus, t.node->factors[0].node});
        const NodePtr first = Sum(std::move(so_far));
        std::vector<Factor> factors = t.node->factors;
        factors[0] = Factor{false, Wrap(Kind::Bracket, first)};
        std::vector<Term> terms{Term{false, Product(std::move(factors))}};
        terms.insert(terms.end(), node.terms.begin() + static_cast<std::ptrdiff_t>(i) + 1, node.terms.end());
        const NodePtr mistaken = terms.size() == 1 ? terms[0].node : Sum(std::move(terms));
        Add(Mistake::LeftToRight, Sum({node.terms[i - 1], t}), &node, mistaken, Evaluate(first).value);
    }

    // "−3²" worked as "(−3)²": the minus before a power taken into its base.
    void MinusSquare(const Node& node, std::size_t i) {
        const Term& t = node.terms[i];
        NodePtr power = t.node;
        const bool product = power->kind == Kind::Product;
        if (product) power = power->factors[0].node;
        if (power->kind != Kind::Power || power->inner->kind != Kind::Number || power->inner->value <= 0) return;
        const NodePtr inside = Power(Wrap(Kind::Bracket, Number(-power->inner->value)), power->exponent);
        NodePtr term = inside;
        if (product) {
            std::vector<Factor> factors = t.node->factors;
            factors[0].node = inside;
            term = Product(std::move(factors));
        }
        Node copy = node;
        copy.terms[i] = Term{false, term};
        Add(Mistake::MinusSquare, Sum({Term{true, power}}), &node, Make(std::move(copy)), Evaluate(inside).value);
    }

    // "−5 + …" copied as "5 + …": a term's minus lost, the number written without it.
    void SignLost(const Node& node, std::size_t i) {
        const Integer& v = node.terms[i].node->value;
        if (!Shows(v)) return;
        Node copy = node;
        copy.terms[i].minus = false;
        Add(Mistake::SignLost, Number(-v), &node, Make(std::move(copy)), {}, true);
    }

    static std::size_t BracketsOf(const NodePtr& tree) {
        std::size_t count = 0;
        for (const NodePtr& node : Nodes(tree)) count += node->kind == Kind::Bracket && !Ready(node);
        return count;
    }

    // Only where the pupil's line is the line before with that one result written in its place
    // (or, for a line of that one operation, the result alone): "revisa la cuenta" names the right one.
    bool ArithmeticFits(const Operation& op) const {
        if (value_.get_den() != 1) return false;
        const Integer w = value_.get_num();
        const auto at = [&](const Integer& x) -> std::optional<Integer> {
            return Evaluate(Replaced(before_, op.site, op.put(x))).value;
        };
        const std::optional<Integer> v0 = at(op.result), v1 = at(op.result + 1), v2 = at(op.result + 2);
        if (!v0 || !v1 || !v2) return false;
        const Integer d = *v1 - *v0;
        if (d == 0 || *v2 - *v0 != 2 * d) return false;
        const Integer gap = w - *v0;
        if (mpz_divisible_p(gap.get_mpz_t(), d.get_mpz_t()) == 0) return false;
        const Integer x = op.result + gap / d;
        if (x == op.result || (op.result != 0 && sgn(x) != sgn(op.result)) || at(x) != w) return false;
        const NodePtr done = Replaced(before_, op.site, op.put(x));
        if (!single_) return Same(done, line_);
        return Ready(done) || (done->kind == Kind::Sum && done->terms.size() == 1 && Ready(done->terms[0].node));
    }

    const NodePtr& before_;
    const Integer& right_;  // the value of the line before
    const NodePtr& line_;
    const Rational& value_;
    bool single_ = false;
    std::vector<Integer> written_;
    std::vector<Operation> operations_;
    std::vector<Candidate> candidates_;
};

}  // namespace

std::optional<Integer> LeftToRight(const NodePtr& node) {
    switch (node->kind) {
    case Kind::Sum:
    case Kind::Product: {
        // The terms and factors of a sum, each sign or operation as it comes.
        std::vector<std::pair<char, NodePtr>> row;
        const auto add = [&row](char op, const NodePtr& part) {
            if (part->kind == Kind::Product) {
                row.emplace_back(op, part->factors[0].node);
                for (std::size_t i = 1; i < part->factors.size(); ++i)
                    row.emplace_back(part->factors[i].divide ? ':' : '*', part->factors[i].node);
            } else {
                row.emplace_back(op, part);
            }
        };
        if (node->kind == Kind::Product) add('+', node);
        for (const Term& term : node->terms) add(term.minus ? '-' : '+', term.node);
        Integer value = 0;
        for (const auto& [op, part] : row) {
            const std::optional<Integer> v = LeftToRight(part);
            if (!v) return std::nullopt;
            if (op == '+') value += *v;
            if (op == '-') value -= *v;
            if (op == '*') value *= *v;
            if (op == ':') {
                if (*v == 0 || mpz_divisible_p(value.get_mpz_t(), v->get_mpz_t()) == 0) return std::nullopt;
                value /= *v;
            }
        }
        return value;
    }
    case Kind::Bracket: return LeftToRight(node->inner);
    case Kind::Abs: {
        const std::optional<Integer> v = LeftToRight(node->inner);
        if (!v) return std::nullopt;
        return Integer(abs(*v));
    }
    case Kind::Opposite: {
        const std::optional<Integer> v = LeftToRight(node->inner);
        if (!v) return std::nullopt;
        return Integer(-*v);
    }
    default: return Evaluate(node).value;  // a number, a power, a root
    }
}

namespace {

// A power's value as a fraction: a whole base raised as the working raises it, with its limits.
std::optional<Rational> PowerAsFraction(const NodePtr& node) {
    const std::optional<Rational> base = ValueAsFraction(node->inner);
    if (!base) return std::nullopt;
    if (base->get_den() == 1) {  // a whole base: as the working raises it, with its limits
        const Evaluated e = Evaluate(Power(Number(base->get_num()), node->exponent));
        if (!e.value) return std::nullopt;
        return Rational(*e.value);
    }
    const Evaluated exponent = Evaluate(node->exponent);
    if (!exponent.value || *exponent.value < 0 || *exponent.value > 64) return std::nullopt;
    // No larger than the working's numbers: about 3.33 bits a digit.
    const std::size_t bits =
        std::max(mpz_sizeinbase(base->get_num().get_mpz_t(), 2), mpz_sizeinbase(base->get_den().get_mpz_t(), 2));
    if (bits * exponent.value->get_ui() > kMostDigits * 10 / 3) return std::nullopt;
    Integer num, den;
    mpz_pow_ui(num.get_mpz_t(), base->get_num().get_mpz_t(), exponent.value->get_ui());
    mpz_pow_ui(den.get_mpz_t(), base->get_den().get_mpz_t(), exponent.value->get_ui());
    Rational power(num, den);
    power.canonicalize();
    return power;
}

}  // namespace

std::optional<Rational> ValueAsFraction(const NodePtr& node) {
    switch (node->kind) {
    case Kind::Number: return Rational(node->value);
    case Kind::Sum: {
        Rational sum = 0;
        for (const Term& term : node->terms) {
            const std::optional<Rational> v = ValueAsFraction(term.node);
            if (!v) return std::nullopt;
            sum += term.minus ? Rational(-*v) : *v;
        }
        return sum;
    }
    case Kind::Product: {
        Rational product = 1;
        for (const Factor& factor : node->factors) {
            const std::optional<Rational> v = ValueAsFraction(factor.node);
            if (!v || (factor.divide && *v == 0)) return std::nullopt;
            product = factor.divide ? Rational(product / *v) : Rational(product * *v);
        }
        product.canonicalize();
        return product;
    }
    case Kind::Bracket: return ValueAsFraction(node->inner);
    case Kind::Abs: {
        const std::optional<Rational> v = ValueAsFraction(node->inner);
        if (!v) return std::nullopt;
        return Rational(abs(*v));
    }
    case Kind::Opposite: {
        const std::optional<Rational> v = ValueAsFraction(node->inner);
        if (!v) return std::nullopt;
        return Rational(-*v);
    }
    case Kind::Power: return PowerAsFraction(node);
    case Kind::Root: {
        const std::optional<Rational> v = ValueAsFraction(node->inner);
        if (!v || v->get_den() != 1) return std::nullopt;
        const Evaluated e = Evaluate(Wrap(Kind::Root, Number(v->get_num())));
        if (!e.value) return std::nullopt;
        return Rational(*e.value);
    }
    }
    return std::nullopt;
}

Diagnosis Diagnose(const NodePtr& before, const NodePtr& line, const Rational& value) {
    const Evaluated right = Evaluate(before);
    if (!right.value || Rational(*right.value) == value) return {};
    return Trial(before, *right.value, line, value).Run();
}

}  // namespace learn::expr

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

int Sign(const Integer& v) { return sgn(v); }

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

// One operation of the line before that a pupil can do in one go: its two numbers (or its one),
// its right result, and the node that it replaces.
struct Operation {
    const Node* site;                     // the node replaced when it is done
    std::function<NodePtr(Integer)> put;  // the site with the operation's result x in its place
    Integer result;
    NodePtr shown;  // the operation as written
    bool power = false;
    bool sum = false, unlike = false, both_negative = false;  // a sum of two: its signs
    Integer absolute_sum;                                     // |a| + |b|
    Kind kind = Kind::Sum;
};

class Trial {
public:
    Trial(const NodePtr& before, const NodePtr& line, const Rational& value)
        : before_(before), line_(line), value_(value) {}

    Diagnosis Run() {
        const std::vector<NodePtr> nodes = Nodes(before_);
        if (nodes.size() > kMostParts) return {};
        for (const NodePtr& node : nodes) Collect(node);
        if (operations_.size() > kMostTried) return {};
        const bool single = Ready(line_);
        // In the order of Mistake.
        if (std::optional<Diagnosis> d = SignAsOperation(nodes, single)) return *d;
        // Brackets after a minus taken away: what the pupil did with their signs decides.
        if (BracketsOf(line_) < BracketsOf(before_))
            if (std::optional<Diagnosis> d = BracketSigns(nodes)) return *d;
        for (Mistake m : {Mistake::AddedAbsolutes, Mistake::WrongSignKept, Mistake::ProductSignRule}) {
            for (const Operation& op : operations_)
                if (Fits(m, op)) return {m, op.shown};
        }
        if (std::optional<Diagnosis> d = BracketSigns(nodes)) return *d;
        if (std::optional<Diagnosis> d = LeftToRight(nodes)) return *d;
        for (Mistake m : {Mistake::ProductRuleInSum, Mistake::NegativeAbsolute, Mistake::OppositeSame}) {
            for (const Operation& op : operations_)
                if (Fits(m, op)) return {m, op.shown};
        }
        if (std::optional<Diagnosis> d = MinusSquare(nodes)) return *d;
        if (std::optional<Diagnosis> d = SignLost(nodes, single)) return *d;
        for (const Operation& op : operations_)
            if (ArithmeticFits(op, single)) return {Mistake::Arithmetic, op.shown};
        return {};
    }

private:
    // The value of the line before with `site` replaced by `by`, when it has one.
    bool Gives(const Node* site, const NodePtr& by) const {
        const NodePtr tree = Replaced(before_, site, by);
        const Evaluated whole = Evaluate(tree);  // whole numbers first: quicker than fractions
        if (whole.value) return value_.get_den() == 1 && *whole.value == value_.get_num();
        if (whole.fault->why != Fault::Why::NotExact) return false;
        const std::optional<Rational> v = ValueAsFraction(tree);
        return v && *v == value_;
    }

    bool Fits(Mistake m, const Operation& op) const {
        const Integer& r = op.result;
        switch (m) {
        case Mistake::AddedAbsolutes:
            return op.sum && op.unlike &&
                   (Gives(op.site, op.put(op.absolute_sum)) || Gives(op.site, op.put(-op.absolute_sum)));
        case Mistake::WrongSignKept: return op.sum && op.unlike && r != 0 && Gives(op.site, op.put(-r));
        case Mistake::ProductSignRule:
            return (op.kind == Kind::Product || op.power) && r != 0 && Gives(op.site, op.put(-r));
        case Mistake::ProductRuleInSum: return op.sum && op.both_negative && Gives(op.site, op.put(-r));
        case Mistake::NegativeAbsolute: return op.kind == Kind::Abs && r != 0 && Gives(op.site, op.put(-r));
        case Mistake::OppositeSame: return op.kind == Kind::Opposite && r != 0 && Gives(op.site, op.put(-r));
        default: return false;
        }
    }

    // The result x of the operation that would give the pupil's value, when the value of the
    // line moves evenly with x; a wrong result of the right sign is a mistake of arithmetic.
    static std::size_t BracketsOf(const NodePtr& tree) {
        std::size_t count = 0;
        for (const NodePtr& node : Nodes(tree)) count += node->kind == Kind::Bracket && !Ready(node);
        return count;
    }

    // Only where the pupil's line is the line before with that one result written in its place
    // (or, for a line of one operation, the result alone): "revisa la cuenta" names the right one.
    bool ArithmeticFits(const Operation& op, bool single) const {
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
        if (x == op.result || (op.result != 0 && Sign(x) != Sign(op.result)) || at(x) != w) return false;
        if (single) return operations_.size() == 1;
        return Same(Replaced(before_, op.site, op.put(x)), line_);
    }

    void Collect(const NodePtr& ptr) {
        const Node& node = *ptr;
        if (node.kind == Kind::Sum) CollectSum(node);
        if (node.kind == Kind::Product) CollectProduct(node);
        if ((node.kind == Kind::Power && Ready(node.inner) && Ready(node.exponent)) ||
            ((node.kind == Kind::Abs || node.kind == Kind::Opposite || node.kind == Kind::Root) && Ready(node.inner))) {
            const Evaluated e = Evaluate(ptr);
            if (!e.value) return;
            Operation op;
            op.site = &node;
            op.put = [](Integer x) { return x < 0 ? Wrap(Kind::Bracket, Number(x)) : Number(x); };
            op.result = *e.value;
            op.shown = ptr;
            op.power = node.kind == Kind::Power && ValueOf(node.inner) < 0;
            op.kind = node.kind;
            operations_.push_back(std::move(op));
        }
    }

    void CollectSum(const Node& node) {
        for (std::size_t i = 0; i + 1 < node.terms.size(); ++i) {
            const Term& a = node.terms[i];
            const Term& b = node.terms[i + 1];
            if (!Ready(a.node) || !Ready(b.node)) continue;
            const Integer x = SignedValue(a), y = SignedValue(b);
            Operation op;
            op.site = &node;
            op.put = [&node, i](Integer v) {
                Node copy = node;
                copy.terms.erase(copy.terms.begin() + static_cast<std::ptrdiff_t>(i),
                                 copy.terms.begin() + static_cast<std::ptrdiff_t>(i) + 2);
                copy.terms.insert(copy.terms.begin() + static_cast<std::ptrdiff_t>(i), TermOf(v));
                return Make(std::move(copy));
            };
            op.result = x + y;
            op.shown = Sum({a, b});
            op.sum = true;
            op.unlike = (x < 0 && y > 0) || (x > 0 && y < 0);
            op.both_negative = x < 0 && y < 0;
            op.absolute_sum = abs(x) + abs(y);
            op.kind = Kind::Sum;
            operations_.push_back(std::move(op));
        }
    }

    void CollectProduct(const Node& node) {
        for (std::size_t i = 0; i + 1 < node.factors.size(); ++i) {
            const Factor& a = node.factors[i];
            const Factor& b = node.factors[i + 1];
            if (!Ready(a.node) || !Ready(b.node) || a.divide) continue;
            const Integer& x = ValueOf(a.node);
            const Integer& y = ValueOf(b.node);
            if (b.divide && (y == 0 || mpz_divisible_p(x.get_mpz_t(), y.get_mpz_t()) == 0)) continue;
            Operation op;
            op.site = &node;
            op.put = [&node, i](Integer v) {
                Node copy = node;
                copy.factors.erase(copy.factors.begin() + static_cast<std::ptrdiff_t>(i),
                                   copy.factors.begin() + static_cast<std::ptrdiff_t>(i) + 2);
                copy.factors.insert(copy.factors.begin() + static_cast<std::ptrdiff_t>(i),
                                    Factor{false, v < 0 && i > 0 ? Wrap(Kind::Bracket, Number(v)) : Number(v)});
                if (copy.factors.size() == 1) return copy.factors[0].node;
                return Make(std::move(copy));
            };
            op.result = b.divide ? Integer(x / y) : Integer(x * y);
            op.shown = Product({Factor{false, a.node}, b});
            op.kind = Kind::Product;
            operations_.push_back(std::move(op));
            if (b.divide) break;  // a quotient is done before what follows it
        }
    }

    // "a − (−b)" worked as "a − b": the term's number given the operation's sign.
    std::optional<Diagnosis> SignAsOperation(const std::vector<NodePtr>& nodes, bool single) const {
        for (const NodePtr& node : nodes) {
            if (node->kind != Kind::Sum) continue;
            for (std::size_t i = 0; i < node->terms.size(); ++i) {
                const Term& t = node->terms[i];
                if (!t.minus || !Ready(t.node) || ValueOf(t.node) >= 0) continue;
                Node copy = *node;
                copy.terms[i] = Term{true, Number(-ValueOf(t.node))};
                if (!Gives(node.get(), Make(std::move(copy)))) continue;
                const NodePtr shown = i > 0 ? Sum({Term{false, node->terms[i - 1].node}, t}) : Sum({t});
                return Diagnosis{single ? Mistake::SubtractShrinks : Mistake::SignAsOperation, shown};
            }
        }
        return std::nullopt;
    }

    // "−(a + b)" taken away changing no sign, or only the first.
    std::optional<Diagnosis> BracketSigns(const std::vector<NodePtr>& nodes) const {
        for (const NodePtr& node : nodes) {
            if (node->kind != Kind::Sum) continue;
            for (std::size_t i = 0; i < node->terms.size(); ++i) {
                const Term& t = node->terms[i];
                if (!t.minus || t.node->kind != Kind::Bracket || t.node->inner->kind != Kind::Sum) continue;
                const std::vector<Term>& inside = t.node->inner->terms;
                Node none = *node, first = *node;
                none.terms.erase(none.terms.begin() + static_cast<std::ptrdiff_t>(i));
                first.terms.erase(first.terms.begin() + static_cast<std::ptrdiff_t>(i));
                std::vector<Term> flipped = inside;
                flipped[0].minus = !flipped[0].minus;
                none.terms.insert(none.terms.begin() + static_cast<std::ptrdiff_t>(i), inside.begin(), inside.end());
                first.terms.insert(first.terms.begin() + static_cast<std::ptrdiff_t>(i), flipped.begin(),
                                   flipped.end());
                if (Gives(node.get(), Make(std::move(none))) || Gives(node.get(), Make(std::move(first))))
                    return Diagnosis{Mistake::BracketSigns, Sum({t})};
            }
        }
        return std::nullopt;
    }

    // "a + b · c" worked as "(a + b) · c": what stands before a product added to its first factor.
    std::optional<Diagnosis> LeftToRight(const std::vector<NodePtr>& nodes) const {
        for (const NodePtr& node : nodes) {
            if (node->kind != Kind::Sum) continue;
            for (std::size_t i = 1; i < node->terms.size(); ++i) {
                const Term& t = node->terms[i];
                if (t.node->kind != Kind::Product || t.node->factors[0].divide) continue;
                std::vector<Term> so_far(node->terms.begin(), node->terms.begin() + static_cast<std::ptrdiff_t>(i));
                so_far.push_back(Term{t.minus, t.node->factors[0].node});
                std::vector<Factor> factors = t.node->factors;
                factors[0] = Factor{false, Wrap(Kind::Bracket, Sum(std::move(so_far)))};
                std::vector<Term> terms{Term{false, Product(std::move(factors))}};
                terms.insert(terms.end(), node->terms.begin() + static_cast<std::ptrdiff_t>(i) + 1, node->terms.end());
                const NodePtr mistaken = terms.size() == 1 ? terms[0].node : Sum(std::move(terms));
                if (Gives(node.get(), mistaken)) return Diagnosis{Mistake::LeftToRight, Sum({node->terms[i - 1], t})};
            }
        }
        return std::nullopt;
    }

    // "−3²" worked as "(−3)²": the minus before a power of an even exponent taken into its base.
    std::optional<Diagnosis> MinusSquare(const std::vector<NodePtr>& nodes) const {
        for (const NodePtr& node : nodes) {
            if (node->kind != Kind::Sum) continue;
            for (std::size_t i = 0; i < node->terms.size(); ++i) {
                const Term& t = node->terms[i];
                if (!t.minus) continue;
                NodePtr power = t.node;
                const bool product = power->kind == Kind::Product;
                if (product) power = power->factors[0].node;
                if (power->kind != Kind::Power || power->inner->kind != Kind::Number || power->inner->value <= 0)
                    continue;
                const NodePtr inside = Power(Wrap(Kind::Bracket, Number(-power->inner->value)), power->exponent);
                NodePtr term = inside;
                if (product) {
                    std::vector<Factor> factors = t.node->factors;
                    factors[0].node = inside;
                    term = Product(std::move(factors));
                }
                Node copy = *node;
                copy.terms[i] = Term{false, term};
                if (Gives(node.get(), Make(std::move(copy))))
                    return Diagnosis{Mistake::MinusSquare, Sum({Term{true, power}})};
            }
        }
        return std::nullopt;
    }

    // A negative number of the line before copied without its sign: the pupil's line holds the
    // number without it, and the line before with that sign lost has the pupil's value.
    std::optional<Diagnosis> SignLost(const std::vector<NodePtr>& nodes, bool single) const {
        if (single) return std::nullopt;
        std::vector<Integer> written;
        for (const NodePtr& node : Nodes(line_))
            if (node->kind == Kind::Number && node->value > 0) written.push_back(node->value);
        for (const NodePtr& node : nodes) {
            if (node->kind == Kind::Sum) {  // "−5 + …": a term's minus lost
                for (std::size_t i = 0; i < node->terms.size(); ++i) {
                    const Term& t = node->terms[i];
                    if (!t.minus || t.node->kind != Kind::Number || t.node->value <= 0) continue;
                    if (std::find(written.begin(), written.end(), t.node->value) == written.end()) continue;
                    Node copy = *node;
                    copy.terms[i].minus = false;
                    if (Gives(node.get(), Make(std::move(copy))))
                        return Diagnosis{Mistake::SignLost, Number(-t.node->value)};
                }
            }
            if (node->kind != Kind::Number || node->value >= 0) continue;
            const Integer lost = -node->value;
            if (std::find(written.begin(), written.end(), lost) == written.end()) continue;
            if (Gives(node.get(), Number(lost))) return Diagnosis{Mistake::SignLost, node};
        }
        return std::nullopt;
    }

    const NodePtr& before_;
    const NodePtr& line_;
    const Rational& value_;
    std::vector<Operation> operations_;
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
    case Kind::Power: {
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
        const std::size_t bits = std::max(mpz_sizeinbase(base->get_num().get_mpz_t(), 2),
                                          mpz_sizeinbase(base->get_den().get_mpz_t(), 2));
        if (bits * exponent.value->get_ui() > kMostDigits * 10 / 3) return std::nullopt;
        Integer num, den;
        mpz_pow_ui(num.get_mpz_t(), base->get_num().get_mpz_t(), exponent.value->get_ui());
        mpz_pow_ui(den.get_mpz_t(), base->get_den().get_mpz_t(), exponent.value->get_ui());
        Rational power(num, den);
        power.canonicalize();
        return power;
    }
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
    return Trial(before, line, value).Run();
}

}  // namespace learn::expr

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/maths/expression.h"

#include <algorithm>
#include <utility>

namespace learn::expr {

namespace {

NodePtr Make(Node node) { return std::make_shared<const Node>(std::move(node)); }

Node Blank(Kind kind) {
    Node node;
    node.kind = kind;
    return node;
}

bool IsNumber(const NodePtr& node) { return node->kind == Kind::Number; }

// The number of decimal digits of |v| is more than a working may hold.
bool TooLong(const Integer& v) {
    const std::size_t size = mpz_sizeinbase(v.get_mpz_t(), 10);  // exact or one more
    if (size <= kMostDigits) return false;
    if (size > kMostDigits + 1) return true;
    Integer bound;
    mpz_ui_pow_ui(bound.get_mpz_t(), 10, kMostDigits);
    return abs(v) >= bound;
}

Fault Failed(Fault::Why why, Integer a = 0, Integer b = 0) { return Fault{why, std::move(a), std::move(b)}; }

// The operations, each checked before GMP is asked: the result or why there is none.
std::optional<Fault> Add(const Integer& a, const Integer& b, Integer& out) {
    out = a + b;
    if (TooLong(out)) return Failed(Fault::Why::TooBig);
    return std::nullopt;
}

std::optional<Fault> Multiply(const Integer& a, const Integer& b, bool divide, Integer& out) {
    if (!divide) {
        out = a * b;
        if (TooLong(out)) return Failed(Fault::Why::TooBig);
        return std::nullopt;
    }
    if (b == 0) return Failed(Fault::Why::ByZero, a, b);
    if (mpz_divisible_p(a.get_mpz_t(), b.get_mpz_t()) == 0) return Failed(Fault::Why::NotExact, a, b);
    mpz_divexact(out.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return std::nullopt;
}

std::optional<Fault> Raise(const Integer& base, const Integer& exponent, Integer& out) {
    if (exponent < 0) return Failed(Fault::Why::NegativeExponent, exponent);
    if (base == 0) {
        if (exponent == 0) return Failed(Fault::Why::ZeroToZero);
        out = 0;
        return std::nullopt;
    }
    if (abs(base) == 1) {
        out = base < 0 && mpz_odd_p(exponent.get_mpz_t()) != 0 ? -1 : 1;
        return std::nullopt;
    }
    // |base| ≥ 2: the value has at least (bits − 1) · exponent · log₁₀ 2 digits.
    const double bits = static_cast<double>(mpz_sizeinbase(base.get_mpz_t(), 2) - 1);
    if (!exponent.fits_ulong_p() || bits * exponent.get_d() * 0.30102999 > static_cast<double>(kMostDigits))
        return Failed(Fault::Why::TooBig);
    mpz_pow_ui(out.get_mpz_t(), base.get_mpz_t(), exponent.get_ui());
    if (TooLong(out)) return Failed(Fault::Why::TooBig);
    return std::nullopt;
}

std::optional<Fault> SquareRoot(const Integer& v, Integer& out) {
    if (v < 0) return Failed(Fault::Why::NegativeRoot, v);
    if (mpz_perfect_square_p(v.get_mpz_t()) == 0) return Failed(Fault::Why::NotSquare, v);
    out = sqrt(v);
    return std::nullopt;
}

// Brackets and bars, which are worked from the inside out (not the brackets of a power written
// as a product, which are only its writing).
// The sign rule of a product or quotient of two numbers, one of them negative at least.
unsigned SignRule(bool a_negative, bool b_negative, bool divide) {
    if (a_negative && b_negative) return divide ? kMinusMinusDiv : kMinusMinus;
    if (a_negative) return divide ? kMinusPlusDiv : kMinusPlus;
    return divide ? kPlusMinusDiv : kPlusMinus;
}

bool BracketLike(const Node& node) {
    return (node.kind == Kind::Bracket && !node.expanded) || node.kind == Kind::Abs || node.kind == Kind::Opposite;
}

// What is operated first: the deepest inside brackets; among brackets as deep, the leftmost;
// within them, powers and roots (0) before products (1) before sums (2); on a tie, the leftmost.
struct Rank {
    int depth = -1;
    int container = 0;  // which brackets, counted from the left
    int order = 3;
    bool Before(const Rank& other) const {
        if (depth != other.depth) return depth > other.depth;
        if (container != other.container) return container < other.container;
        return order < other.order;
    }
};

int OrderOf(Kind kind) {
    switch (kind) {
    case Kind::Product: return 1;
    case Kind::Sum: return 2;
    default: return 0;
    }
}

// Calls `visit(child)` for each child of `node`, in writing order.
template <typename Visit>
void ForEachChild(const Node& node, Visit visit) {
    for (const Term& term : node.terms) visit(term.node);
    for (const Factor& factor : node.factors) visit(factor.node);
    if (node.inner) visit(node.inner);
    if (node.exponent) visit(node.exponent);
}

// Where a node stands, for what may be written of it: the whole expression, the one term of a
// whole "−…", or elsewhere. Only a power standing alone is written out as a product.
// LeadMinus: the first term of a longer sum, with a minus before it ("−3² + 1").
enum class Place { Elsewhere, Whole, WholeMinus, LeadMinus };

bool Operable(const Node& node) {
    if (node.kind == Kind::Bracket) return node.inner->kind == Kind::Bracket && Ready(node.inner);  // "{(−12)}"
    bool all_ready = node.kind != Kind::Number;
    ForEachChild(node, [&](const NodePtr& child) { all_ready = all_ready && Ready(child); });
    return all_ready;
}

class Engine {
public:
    explicit Engine(bool one_per_line) : one_(one_per_line) {}

    // The next line of the working after `tree`, with what was done; nullopt on a fault.
    NodePtr Next(const NodePtr& tree) {
        if (one_) {
            Rank best;
            std::vector<const Node*> path;
            Choose(tree, 0, 0, best, path);
            path_ = std::move(path);
        }
        if (Ready(tree)) {  // "(−5)" alone: only its brackets to take away
            outside_ |= kUnbracket;
            return tree->inner;
        }
        NodePtr next = Step(tree, 0, TopPlace(tree));
        if (next->kind == Kind::Bracket && IsNumber(next->inner)) next = next->inner;
        return next;
    }
    unsigned did() const { return did_ | outside_; }
    unsigned inside() const { return inside_; }
    const std::optional<Fault>& fault() const { return fault_; }

private:
    static Place TopPlace(const NodePtr& tree) {
        if (tree->kind == Kind::Sum && tree->terms.size() == 1 && tree->terms[0].minus) return Place::WholeMinus;
        return Place::Whole;
    }

    // One per line: finds the operation to do and the nodes on the way to it.
    void Choose(const NodePtr& node, int depth, int container, Rank& best, std::vector<const Node*>& path) {
        thread_local std::vector<const Node*> way;
        way.push_back(node.get());
        if (Operable(*node)) {
            const Rank rank{depth, container, OrderOf(node->kind)};
            if (rank.Before(best)) {
                best = rank;
                path = way;
            }
        } else {
            const bool opens = BracketLike(*node);
            const int inside = depth + (opens ? 1 : 0), within = opens ? ++containers_seen_ : container;
            ForEachChild(*node, [&](const NodePtr& child) {
                if (!Ready(child)) Choose(child, inside, within, best, path);
            });
        }
        way.pop_back();
    }

    bool OnPath(const NodePtr& node) const {
        return !one_ || std::find(path_.begin(), path_.end(), node.get()) != path_.end();
    }

    NodePtr Step(const NodePtr& node, int depth, Place place) {
        if (fault_) return node;
        if (Operable(*node)) {
            scope_ = depth > 0 ? &inside_ : &outside_;
            if (!containers_.empty()) did_ |= containers_.back() == Kind::Abs ? kWithinBars : kWithinBrackets;
            return Operate(node, place);
        }
        Node copy = *node;
        const bool container = BracketLike(*node);
        const int inside = depth + (container ? 1 : 0);
        if (container) containers_.push_back(node->kind);
        const Place below = node->kind == Kind::Sum && place == Place::WholeMinus ? Place::WholeMinus
                            : node->kind == Kind::Sum && place == Place::Whole && node->terms.size() == 1
                                ? Place::Whole
                                : Place::Elsewhere;
        auto step = [&](NodePtr& child, Place at) {
            if (!Ready(child) && OnPath(child)) child = Step(child, inside, at);
        };
        for (std::size_t i = 0; i < copy.terms.size(); ++i) {
            const bool lead = i == 0 && copy.terms[0].minus && below == Place::Elsewhere;
            step(copy.terms[i].node, lead ? Place::LeadMinus : below);
        }
        for (Factor& factor : copy.factors) step(factor.node, below);
        if (copy.inner) step(copy.inner, below);
        if (copy.exponent) step(copy.exponent, below);
        if (container) containers_.pop_back();
        return Settle(*node, std::move(copy));
    }

    // A parent whose children were just worked: the children's new values written as they
    // stand there (a negative factor in brackets, a negative term's sign merged with the
    // term's, brackets of a positive value taken away where nothing hangs on them).
    NodePtr Settle(const Node& old, Node node) {
        for (std::size_t i = 0; i < node.terms.size(); ++i)
            if (node.terms[i].node != old.terms[i].node) SettleTerm(node.terms[i], i == 0);
        for (std::size_t i = 0; i < node.factors.size(); ++i)
            if (node.factors[i].node != old.factors[i].node) node.factors[i].node = AsFactor(node.factors[i].node);
        if (node.inner && node.inner != old.inner) node.inner = SettleInner(node.kind, node.inner);
        if (node.exponent && node.exponent != old.exponent) node.exponent = AsFactor(node.exponent);
        if (node.kind == Kind::Bracket && IsNumber(node.inner)) node.shape = 0;  // "(−19)", not "[−19]"
        if (node.kind == Kind::Sum && node.terms.size() == 1 && IsNumber(node.terms[0].node))
            return Number(node.terms[0].minus ? Integer(-node.terms[0].node->value) : node.terms[0].node->value);
        return Make(std::move(node));
    }

    // `first`: the first term, whose sign is only written, unless a minus stands before it.
    void SettleTerm(Term& term, bool first) {
        const NodePtr& node = term.node;
        if (IsNumber(node) && node->value < 0) {
            if (term.minus || !first) did_ |= term.minus ? kMinusMinus : kPlusMinus;
            term = Term{!term.minus, Number(-node->value)};
        } else if (node->kind == Kind::Bracket && IsNumber(node->inner)) {
            const Integer& v = node->inner->value;
            if (node->expanded || (v >= 0 && !term.minus))
                term.node = Number(v);
            else if (v >= 0)
                term.node = Wrap(Kind::Bracket, Number(v, true));
        }
    }

    static NodePtr AsFactor(const NodePtr& node) {
        if (IsNumber(node) && node->value < 0) return Wrap(Kind::Bracket, node);
        if (node->kind == Kind::Bracket && IsNumber(node->inner) && node->inner->value >= 0) return node->inner;
        return node;
    }

    static NodePtr SettleInner(Kind kind, const NodePtr& inner) {
        switch (kind) {
        case Kind::Power:
        case Kind::Root: return AsFactor(inner);
        case Kind::Abs:
        case Kind::Opposite:
        case Kind::Bracket:
            if (inner->kind == Kind::Bracket && IsNumber(inner->inner)) return inner->inner;
            return inner;
        default: return inner;
        }
    }

    NodePtr Operate(const NodePtr& node, Place place) {
        switch (node->kind) {
        case Kind::Sum: return OperateSum(*node);
        case Kind::Product: return OperateProduct(*node);
        case Kind::Power: return OperatePower(*node, place);
        case Kind::Bracket: *scope_ |= kUnbracket; return node->inner;
        default: return OperateOne(*node);
        }
    }

    // A sum of ready terms: first the brackets of its numbers taken away, with the sign
    // rules; then its first two terms added.
    NodePtr OperateSum(const Node& sum) {
        Node node = sum;
        bool bracketed = false;
        for (std::size_t i = 0; i < node.terms.size(); ++i) {
            Term& term = node.terms[i];
            if (term.node->kind != Kind::Bracket) continue;
            bracketed = true;
            const Integer& v = term.node->inner->value;
            if (i > 0 || term.minus) {
                if (v < 0)
                    did_ |= term.minus ? kMinusMinus : kPlusMinus;
                else if (term.minus)
                    did_ |= kMinusPlus;  // "− (+6)"
            }
            term = v < 0 ? Term{!term.minus, Number(-v)} : Term{term.minus, Number(v)};
        }
        if (bracketed) {
            *scope_ |= kUnbracket;
            return Settle(sum, std::move(node));
        }
        const Integer a = node.terms[0].minus ? Integer(-node.terms[0].node->value) : node.terms[0].node->value;
        if (node.terms.size() == 1) return Number(a);  // "−7" alone
        const Integer b = node.terms[1].minus ? Integer(-node.terms[1].node->value) : node.terms[1].node->value;
        Integer total;
        if ((fault_ = Add(a, b, total))) return Make(sum);
        *scope_ |= kSums;
        node.terms.erase(node.terms.begin());
        node.terms[0] = Term{total < 0, Number(abs(total))};
        if (node.terms.size() == 1) return Number(total);
        return Make(std::move(node));
    }

    // A product of ready factors: its first two multiplied or divided; a power written as a
    // product all at once.
    NodePtr OperateProduct(const Node& product) {
        Integer value = ValueOf(product.factors[0].node);
        const std::size_t last = product.expanded ? product.factors.size() : 2;
        for (std::size_t i = 1; i < last; ++i) {
            const Factor& factor = product.factors[i];
            const Integer& b = ValueOf(factor.node);
            if (!product.expanded && value != 0 && b != 0 && (value < 0 || b < 0))
                did_ |= SignRule(value < 0, b < 0, factor.divide);
            Integer result;
            if ((fault_ = Multiply(value, b, factor.divide, result))) return Make(product);
            value = std::move(result);
        }
        *scope_ |= kProducts;
        if (product.expanded && ValueOf(product.factors[0].node) < 0) did_ |= value < 0 ? kOddPower : kEvenPower;
        if (last == product.factors.size()) return Number(std::move(value));
        // The result takes the place of the first factor, written as it was: "−2 · 3 · 4" goes on
        // "−6 · 4", "(−2) · 3 · 4" goes on "(−6) · 4".
        const bool bare = IsNumber(product.factors[0].node);
        Node node = product;
        node.factors.erase(node.factors.begin(), node.factors.begin() + 2);
        NodePtr first = bare ? Number(std::move(value)) : AsFactor(Number(std::move(value)));
        node.factors.insert(node.factors.begin(), Factor{false, std::move(first)});
        return Make(std::move(node));
    }

    NodePtr OperatePower(const Node& power, Place place) {
        const Integer& base = ValueOf(power.inner);
        const Integer& exponent = ValueOf(power.exponent);
        const bool negative = base < 0;
        if ((place == Place::WholeMinus || place == Place::LeadMinus) && IsNumber(power.inner)) did_ |= kMinusOfPower;
        const bool small = exponent >= 2 && exponent <= 4;
        if (small && ((place == Place::Whole && negative) || (place == Place::WholeMinus && !negative))) {
            Node product = Blank(Kind::Product);
            product.expanded = true;
            for (unsigned long k = 0; k < exponent.get_ui(); ++k) product.factors.push_back(Factor{false, power.inner});
            *scope_ |= kPowers | kPowerAsProduct;
            NodePtr written = Make(std::move(product));
            if (place == Place::WholeMinus) {
                Node bracket = Blank(Kind::Bracket);
                bracket.inner = written;
                bracket.expanded = true;
                return Make(std::move(bracket));
            }
            return written;
        }
        Integer value;
        if ((fault_ = Raise(base, exponent, value))) return Make(power);
        *scope_ |= kPowers;
        if (negative) did_ |= mpz_odd_p(exponent.get_mpz_t()) != 0 ? kOddPower : kEvenPower;
        return Number(std::move(value));
    }

    NodePtr OperateOne(const Node& node) {
        const Integer& v = ValueOf(node.inner);
        switch (node.kind) {
        case Kind::Root: {
            Integer root;
            if ((fault_ = SquareRoot(v, root))) return Make(node);
            *scope_ |= kRoots;
            return Number(std::move(root));
        }
        case Kind::Abs: *scope_ |= kAbsolute; return Number(abs(v));
        default: *scope_ |= kOpposite; return Number(-v);
        }
    }

    bool one_;
    std::vector<const Node*> path_;
    unsigned did_ = 0;  // the sign rules
    unsigned outside_ = 0, inside_ = 0;
    unsigned* scope_ = &outside_;   // where the operation being done stands
    std::vector<Kind> containers_;  // the brackets and bars around the node being stepped
    int containers_seen_ = 0;       // brackets and bars met so far, from the left
    std::optional<Fault> fault_;
};

struct Value {
    Integer value;
    std::optional<Fault> fault;
};

Value Worth(const Node& node);

std::optional<Fault> Into(const NodePtr& node, Integer& out) {
    Value v = Worth(*node);
    out = std::move(v.value);
    return v.fault;
}

Value Worth(const Node& node) {
    Value result;
    Integer a, b;
    switch (node.kind) {
    case Kind::Number: result.value = node.value; break;
    case Kind::Sum:
        for (const Term& term : node.terms) {
            if ((result.fault = Into(term.node, a))) return result;
            if (term.minus) a = -a;
            if ((result.fault = Add(result.value, a, b))) return result;
            result.value = b;
        }
        break;
    case Kind::Product:
        if ((result.fault = Into(node.factors[0].node, result.value))) return result;
        for (std::size_t i = 1; i < node.factors.size(); ++i) {
            if ((result.fault = Into(node.factors[i].node, a))) return result;
            if ((result.fault = Multiply(result.value, a, node.factors[i].divide, b))) return result;
            result.value = b;
        }
        break;
    case Kind::Power:
        if ((result.fault = Into(node.inner, a)) || (result.fault = Into(node.exponent, b))) return result;
        result.fault = Raise(a, b, result.value);
        break;
    case Kind::Root:
        if ((result.fault = Into(node.inner, a))) return result;
        result.fault = SquareRoot(a, result.value);
        break;
    case Kind::Abs:
    case Kind::Opposite:
    case Kind::Bracket:
        if ((result.fault = Into(node.inner, a))) return result;
        result.value = node.kind == Kind::Abs ? Integer(abs(a)) : node.kind == Kind::Opposite ? Integer(-a) : a;
        break;
    }
    return result;
}

// Brackets taken away: each number with the sign it has in the whole sum; a minus before a
// bracket changes the signs inside it.
void Flatten(const NodePtr& node, bool negative, std::vector<Integer>& values, unsigned& did) {
    switch (node->kind) {
    case Kind::Number: values.push_back(negative ? Integer(-node->value) : node->value); break;
    case Kind::Bracket: Flatten(node->inner, negative, values, did); break;
    default:
        for (const Term& term : node->terms) {
            if (term.minus && term.node->kind == Kind::Bracket) did |= kMinusBracket;
            Flatten(term.node, negative != term.minus, values, did);
        }
        break;
    }
}

// Whether two sums of numbers differ in their terms, as written.
bool ExpressionTreeDiffers(const NodePtr& a, const NodePtr& b) {
    if (a->kind != b->kind) return true;
    if (a->kind == Kind::Number) return a->value != b->value || a->plus != b->plus;
    if (a->kind == Kind::Bracket) return true;
    if (a->terms.size() != b->terms.size()) return true;
    for (std::size_t i = 0; i < a->terms.size(); ++i)
        if (a->terms[i].minus != b->terms[i].minus || ExpressionTreeDiffers(a->terms[i].node, b->terms[i].node))
            return true;
    return false;
}

// Whether brackets around a sum stand anywhere in the tree.
bool HoldsSumBracket(const NodePtr& node) {
    if (node->kind == Kind::Bracket && node->inner->kind == Kind::Sum) return true;
    bool found = false;
    ForEachChild(*node, [&](const NodePtr& child) { found = found || HoldsSumBracket(child); });
    return found;
}

// The innermost brackets around sums taken away, one level: their terms join the sum around
// them, each sign changed where a minus stood before the brackets.
NodePtr PeelInnermost(const NodePtr& node, unsigned& did) {
    if (node->kind == Kind::Bracket) {
        if (node->inner->kind == Kind::Sum && !HoldsSumBracket(node->inner)) return node->inner;
        return Wrap(Kind::Bracket, PeelInnermost(node->inner, did), node->shape);
    }
    if (node->kind != Kind::Sum) return node;
    std::vector<Term> terms;
    for (const Term& term : node->terms) {
        const NodePtr peeled = PeelInnermost(term.node, did);
        if (term.node->kind != Kind::Bracket || peeled->kind != Kind::Sum) {
            terms.push_back(Term{term.minus, peeled});
            continue;
        }
        if (term.minus) did |= kMinusBracket;
        for (const Term& inside : peeled->terms) terms.push_back(Term{inside.minus != term.minus, inside.node});
    }
    return Sum(std::move(terms));
}

bool OnlySums(const NodePtr& node, bool& opened) {
    switch (node->kind) {
    case Kind::Number: return true;
    case Kind::Bracket:
        if (node->inner->kind == Kind::Sum) opened = true;
        return OnlySums(node->inner, opened);
    case Kind::Sum:
        return std::all_of(node->terms.begin(), node->terms.end(),
                           [&](const Term& term) { return OnlySums(term.node, opened); });
    default: return false;
    }
}

NodePtr SumOf(const std::vector<Integer>& values) {
    std::vector<Term> terms;
    for (const Integer& v : values) terms.push_back(Term{v < 0, Number(abs(v))});
    return Sum(std::move(terms));
}

// The digits of all the numbers of a tree, about.
std::size_t DigitsIn(const Node& node) {
    std::size_t digits = node.kind == Kind::Number ? mpz_sizeinbase(node.value.get_mpz_t(), 10) : 0;
    ForEachChild(node, [&](const NodePtr& child) { digits += DigitsIn(*child); });
    return digits;
}

}  // namespace

NodePtr Number(Integer value, bool plus) {
    Node node;
    node.value = std::move(value);
    node.plus = plus;
    return Make(std::move(node));
}

NodePtr Sum(std::vector<Term> terms) {
    Node node = Blank(Kind::Sum);
    node.terms = std::move(terms);
    return Make(std::move(node));
}

NodePtr Product(std::vector<Factor> factors) {
    Node node = Blank(Kind::Product);
    node.factors = std::move(factors);
    return Make(std::move(node));
}

NodePtr Power(NodePtr base, NodePtr exponent) {
    Node node = Blank(Kind::Power);
    node.inner = std::move(base);
    node.exponent = std::move(exponent);
    return Make(std::move(node));
}

NodePtr Wrap(Kind kind, NodePtr inner, int shape) {
    Node node = Blank(kind);
    node.inner = std::move(inner);
    node.shape = shape;
    return Make(std::move(node));
}

bool Ready(const NodePtr& node) { return IsNumber(node) || (node->kind == Kind::Bracket && IsNumber(node->inner)); }

const Integer& ValueOf(const NodePtr& node) { return IsNumber(node) ? node->value : node->inner->value; }

Evaluated Evaluate(const NodePtr& node) {
    Value v = Worth(*node);
    if (v.fault) return Evaluated{std::nullopt, std::move(v.fault)};
    return Evaluated{std::move(v.value), std::nullopt};
}

Working WorkOut(const NodePtr& expression, bool one_per_line) {
    Working working;
    working.lines.push_back(Line{expression, 0, 0});
    NodePtr tree = expression;
    while (!IsNumber(tree) && working.lines.size() < kMostLines) {
        Engine engine(one_per_line);
        NodePtr next = engine.Next(tree);
        if (engine.fault()) {
            working.fault = engine.fault();
            break;
        }
        if (DigitsIn(*next) > kMostLineDigits) {
            working.fault = Fault{Fault::Why::TooLongLine, 0, 0};
            break;
        }
        working.lines.push_back(Line{next, engine.did(), engine.inside()});
        tree = std::move(next);
    }
    return working;
}

std::optional<std::vector<Line>> BracketsFirst(const NodePtr& expression) {
    bool opened = false;
    if (!OnlySums(expression, opened) || !opened) return std::nullopt;
    std::vector<Line> lines{Line{expression, 0, 0}};
    NodePtr tree = expression;
    while (HoldsSumBracket(tree)) {  // a level of brackets a line, from the inside out
        unsigned did = kUnbracket;
        tree = PeelInnermost(tree, did);
        lines.push_back(Line{tree, did, 0});
    }
    std::vector<Integer> values;
    unsigned did = kUnbracket;
    Flatten(tree, false, values, did);
    const NodePtr flat = SumOf(values);
    if (ExpressionTreeDiffers(flat, tree)) lines.push_back(Line{flat, did, 0});  // "− (−5)" as "+ 5"
    if (values.size() == 1) {
        lines.back().tree = Number(values[0]);
        return lines;
    }
    Integer positives = 0, negatives = 0;
    int count_positive = 0, count_negative = 0;
    for (const Integer& v : values) {
        if (v < 0)
            negatives -= v, ++count_negative;
        else
            positives += v, ++count_positive;
    }
    const bool together = count_positive > 1 || count_negative > 1;
    const bool both = count_positive > 0 && count_negative > 0;
    if (together && both) lines.push_back(Line{SumOf({positives, Integer(-negatives)}), kTogether, 0});
    lines.push_back(Line{Number(positives - negatives), together && !both ? kTogether : kSums, 0});
    return lines;
}

}  // namespace learn::expr

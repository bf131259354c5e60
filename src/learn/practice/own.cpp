// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises of one's own: the data of a textbook's exercise, typed, made into an exercise of the
// kind chosen, or the reason they cannot be.
#include <algorithm>
#include <cstdint>

#include "learn/combined.h"
#include "learn/exercises.h"
#include "learn/maths/expression.h"
#include "learn/practice/kinds.h"
#include "learn/school/expressions.h"
#include "learn/school/reading.h"
#include "learn/school/writing.h"
#include "learn/wording/own.h"
#include "learn/wording/problems.h"
#include "numbers/arith.h"
#include "numbers/notation.h"
#include "util/limits.h"

namespace learn {

namespace {

using reading::Value;

// A list may hold as many numbers as the series.
constexpr std::size_t kMostNumbers = 20;

// The result of reading the data: the numbers, or why not.
struct Numbers {
    // The numbers read, in the order typed. They are only meant to be used when `why` is empty.
    std::vector<std::int32_t> v;
    // The reason for refusing, ready to show. Callers take an empty one as success, so a refusal
    // needs some text here.
    std::string why;
};

// Within the program's range.
bool InRange(const Value& value) { return !value.big && value.v <= static_cast<std::uint64_t>(util::kMaxInteger); }

// The base chosen for a change of base: 2 to 16 but 10, else 2.
int BaseOf(const OwnData& data) { return data.base >= 2 && data.base <= 16 && data.base != 10 ? data.base : 2; }

// A big value gives an empty string, since only the plain 64-bit number can be written here. A
// caller that may hold a big one needs other text to show: SomeNumbers falls back on the whole
// list as typed.
std::string Written(const Value& value) {
    return value.big ? std::string() : NumberText(static_cast<std::int64_t>(value.v));
}

// One number from `least` to the program's largest.
Numbers OneNumber(const std::string& text, std::int32_t least) {
    // The number is read as plain decimal digits, and one written with a subscript for its base is
    // refused along with text that does not read at all.
    const reading::Reading<reading::Digits> read = reading::ReadDigits(text, 10);
    if (!read.value || read.value->subscript) return {{}, own::NeedsNumber(least)};
    const Value& n = read.value->value;
    // The message is built from the digits read and not from the value, so it can also show a
    // number marked as big.
    if (!InRange(n)) return {{}, own::TooBig(NumberText(read.value->text))};
    // The casts here and below lean on what came before: `least` is never negative (callers pass
    // 0, 1 or 2), and InRange has already bounded the value before it is narrowed to 32 bits.
    if (n.v < static_cast<std::uint64_t>(least)) return {{}, own::NeedsNumber(least)};
    return {{static_cast<std::int32_t>(n.v)}, {}};
}

// `least` to `most` numbers greater than 0, all different when `distinct`; `say` is what to ask
// for when they are not.
Numbers SomeNumbers(const std::string& text, std::size_t least, std::size_t most, const std::string& say,
                    bool distinct = true) {
    // Each number is checked in turn and the first fault found is the one told. Only when they all
    // pass is their count looked at.
    const reading::Reading<std::vector<Value>> read = reading::ReadList(text);
    if (!read.value) return {{}, say};
    Numbers got;
    for (const Value& x : *read.value) {
        // The range is checked before the value is compared with 0 or narrowed, because a big
        // number must not be judged by its `v`.
        if (!InRange(x)) return {{}, own::TooBig(x.big ? text : Written(x))};
        if (x.v == 0) return {{}, say};
        const auto n = static_cast<std::int32_t>(x.v);
        // Each number is looked for among those already kept, so the second of a pair is the one
        // reported: in "12, 18, 12" the last 12 stops the reading.
        if (distinct && std::find(got.v.begin(), got.v.end(), n) != got.v.end())
            return {{}, own::Repeated(NumberText(n))};
        got.v.push_back(n);
    }
    // The count comes last, so a list that is too long and also repeats a number is told of the
    // repetition first.
    if (got.v.size() < least || got.v.size() > most) return {{}, say};
    return got;
}

// 2 to kMostNumbers different integers of any sign.
Numbers SomeIntegers(const std::string& text) {
    // Signed numbers go through ReadOrder, which gives integers of any size. Unlike SomeNumbers,
    // the count is checked before the numbers themselves, and 0 is welcome.
    const OrderRead read = ReadOrder(text);
    const std::string say = own::NeedsIntegers(kMostNumbers);
    if (read.stop || read.numbers.size() < 2 || read.numbers.size() > kMostNumbers) return {{}, say};
    Numbers got;
    for (const expr::Integer& x : read.numbers) {
        // This must stay ahead of get_si, which keeps only the low part of an integer too large
        // for a long. Comparing the absolute value bounds both signs alike.
        if (abs(x) > util::kMaxInteger) return {{}, own::OutOfRange(ExpressionText(expr::Number(x)))};
        const auto n = static_cast<std::int32_t>(x.get_si());
        if (std::find(got.v.begin(), got.v.end(), n) != got.v.end())
            return {{}, own::Repeated(ExpressionText(expr::Number(x)))};
        got.v.push_back(n);
    }
    return got;
}

// What an operation holds, to tell whether it suits the kind.
struct Holds {
    // Look only ever turns these on, so one Holds gathers what is found anywhere in the tree and
    // must start afresh for each operation.
    bool brackets = false, products = false, powers = false, roots = false, absolute = false;
};
// Walks the whole tree, noting each sort of node met at any depth. Sums and products keep their
// parts in lists and return once these are walked; the other nodes that hold something leave the
// switch to go on into `inner`. A null node ends that branch.
void Look(const expr::NodePtr& node, Holds& h) {
    if (!node) return;
    switch (node->kind) {
    case expr::Kind::Number: return;
    case expr::Kind::Sum:
        for (const expr::Term& t : node->terms) Look(t.node, h);
        return;
    case expr::Kind::Product:
        h.products = true;
        for (const expr::Factor& f : node->factors) Look(f.node, h);
        return;
    case expr::Kind::Power:
        h.powers = true;
        // A power has two subtrees: the exponent is walked here and the base, as `inner`, after
        // the switch.
        Look(node->exponent, h);
        break;
    case expr::Kind::Root: h.roots = true; break;
    case expr::Kind::Abs:
    // The opposite, as in op(−6), counts with the absolute value, so either one suits
    // IntegerAbsolute and either one bars an operation from IntegerSums.
    case expr::Kind::Opposite: h.absolute = true; break;
    case expr::Kind::Bracket: h.brackets = true; break;
    }
    Look(node->inner, h);
}

// Why an operation is not of the kind; empty when it is.
std::string NotOfKind(Kind kind, const expr::NodePtr& tree) {
    // IntegerSums is the one kind judged by what it must not hold, though brackets are allowed in
    // it. The other kinds named need one thing present and let anything else come along: a power
    // beside a product still suits IntegerProducts. Kinds not named accept any operation.
    Holds h;
    Look(tree, h);
    switch (kind) {
    case Kind::IntegerSums: return h.products || h.powers || h.roots || h.absolute ? own::OnlySums() : std::string();
    case Kind::IntegerBrackets: return h.brackets ? std::string() : own::NeedsBrackets();
    case Kind::IntegerProducts: return h.products ? std::string() : own::NeedsProducts();
    case Kind::IntegerAbsolute: return h.absolute ? std::string() : own::NeedsAbsolute();
    case Kind::IntegerPowers: return h.powers ? std::string() : own::NeedsPower();
    default: return {};
    }
}

// Refused and Posed are the two ways out of WriteOwn: a reason without an exercise, or an exercise
// without a reason.
Own Refused(std::string why) { return {std::nullopt, std::move(why)}; }

Own Posed(Exercise e) { return {std::move(e), {}}; }

// N's digits in the base, the base as chosen.
Own FromDigits(Exercise e, const std::string& text) {
    // The caller must have set `e.base` already, as the digits are read, checked and written again
    // in that base. In base 2, 101101 is read as 45.
    const reading::Reading<reading::Digits> read = reading::ReadDigits(text, e.base);
    if (!read.value) {
        // A digit the base does not have is told by name; any other failure to read only gets the
        // general request for digits.
        if (read.stop.why == reading::Stop::Why::DigitOutOfBase)
            return Refused(own::DigitOutOfBase(numbers::DigitChar(read.stop.digit), e.base));
        return Refused(own::NeedsDigits(e.base));
    }
    // A subscript typed after the digits is optional, but it must agree with the base chosen.
    if (read.value->subscript && !read.value->subscript->Is(e.base)) return Refused(own::NeedsDigits(e.base));
    const Value& n = read.value->value;
    if (!InRange(n)) return Refused(own::DigitsTooBig(read.value->text, e.base));
    e.numbers = {static_cast<std::int32_t>(n.v)};
    // The digits are made again from the value, so the exercise holds them as ToBase writes them,
    // whatever way they were typed.
    e.digits = numbers::ToBase(e.numbers[0], static_cast<std::uint8_t>(e.base));
    return Posed(std::move(e));
}

// A word problem of the m.c.d. or the m.c.m.: two or three numbers its story can tell.
Own GroupProblem(Exercise e, const std::string& text) {
    const std::span<const Story> stories = Stories();
    // A story number outside the table is brought to its nearest end. The table must hold at least
    // one story: with none the upper bound would be −1, below the lower one, which std::clamp does
    // not allow.
    e.story = std::clamp(e.story, 0, static_cast<int>(stories.size()) - 1);
    const Story& story = stories[static_cast<std::size_t>(e.story)];
    const std::size_t most = story.three ? 3 : 2;
    Numbers n = SomeNumbers(text, 2, most, own::NeedsNumbers(2, most));
    if (!n.why.empty()) {
        if (!story.three && SomeNumbers(text, 2, 3, {}).why.empty()) return Refused(own::StoryTellsTwo());
        return Refused(n.why);
    }
    // Only the m.c.m. needs this check, since an m.c.d. is never larger than the smallest of the
    // numbers. It keeps the promise that GroupAnswer makes for the m.c.m.
    if (!story.gcd && !numbers::LcmInRange(n.v)) return Refused(own::LcmTooBig());
    e.numbers = std::move(n.v);
    return Posed(std::move(e));
}

// A word problem with integers: the amounts its story tells, all greater than 0.
Own SignedProblem(Exercise e, const std::string& text) {
    const std::span<const SignedStory> stories = SignedStories();
    e.story = std::clamp(e.story, 0, static_cast<int>(stories.size()) - 1);
    const std::size_t count = stories[static_cast<std::size_t>(e.story)].count;
    const std::string say = own::StoryAmounts(count);
    const reading::Reading<std::vector<Value>> read = reading::ReadList(text);
    // The count is settled before the amounts are looked at one by one, so a list of the wrong
    // length gets the story's own request even when one of its numbers is too big.
    if (!read.value || read.value->size() != count) return Refused(say);
    Numbers amounts = SomeNumbers(text, count, count, say, false);  // amounts may repeat
    if (!amounts.why.empty()) return Refused(amounts.why);
    e.numbers = std::move(amounts.v);
    // Story 3 needs its second amount smaller than the first: "60, 25" is accepted, while "25, 60"
    // and "25, 25" are refused. The number is a position in SignedStories, so moving stories there
    // means changing it here and in OwnExample.
    if (e.story == 3 && e.numbers[1] >= e.numbers[0]) return Refused(own::SubmarineStaysUnder());
    return Posed(std::move(e));
}

}  // namespace

// Tells which sort of data a kind is made from; only Binary depends on the direction chosen. A
// kind not listed is taken as an operation, as in WriteOwn, so a new kind with other data has to
// be added to both.
OwnField FieldOf(Kind kind, bool from_base) {
    switch (kind) {
    case Kind::Gcd:
    case Kind::Lcm:
    case Kind::Problem: return OwnField::Numbers;
    case Kind::FromBase: return OwnField::Digits;
    case Kind::Binary: return from_base ? OwnField::Digits : OwnField::Number;
    case Kind::IntegerOrder: return OwnField::Integers;
    case Kind::IntegerProblem: return OwnField::Amounts;
    case Kind::Factorise:
    case Kind::ToBase:
    case Kind::IsPrime:
    case Kind::Divisors: return OwnField::Number;
    default: return OwnField::Operation;
    }
}

// A title's place in the list is the story number that WriteOwn expects, so the order must not
// change. Kinds without stories get an empty list.
std::vector<std::string> StoryTitles(Kind kind) {
    std::vector<std::string> titles;
    if (kind == Kind::Problem)
        for (std::size_t k = 0; k < Stories().size(); ++k) titles.push_back(StoryTitle(k));
    if (kind == Kind::IntegerProblem)
        for (std::size_t k = 0; k < SignedStories().size(); ++k) titles.push_back(SignedStoryTitle(k));
    return titles;
}

// An example should be one that WriteOwn accepts for the same kind and data, so a change to the
// checks there may call for another example here.
std::string OwnExample(Kind kind, const OwnData& d) {
    switch (FieldOf(kind, d.from_base)) {
    case OwnField::Number: return "360";
    case OwnField::Numbers: return kind == Kind::Problem ? "12, 18" : "12, 18, 30";
    case OwnField::Digits: return numbers::ToBase(45, static_cast<std::uint8_t>(kind == Kind::Binary ? 2 : d.base));
    case OwnField::Integers: return "−8, 5, 0, −3";
    // Stories 3 and 4 have examples of their own: the first amount must exceed the second in story
    // 3, and story 4 shows three amounts instead of two.
    case OwnField::Amounts: return d.story == 4 ? "50, 80, 40" : d.story == 3 ? "60, 25" : "5, 8";
    case OwnField::Operation: break;
    }
    switch (kind) {
    case Kind::IntegerSums: return "8 − (−5) + 3";
    case Kind::IntegerBrackets: return "8 − (−3 + 5)";
    case Kind::IntegerProducts: return "(−4) · (−3) : 2";
    case Kind::IntegerAbsolute: return "|−7| − op(−6)";
    case Kind::IntegerPowers: return "(−2)^3 − 3^2";
    default: return "3 + 4 · (−2)";
    }
}

// Blank text is refused first, whatever the kind. Then each kind reads the text its own way and
// stops at the first reason against it, so an exercise is only posed once all its data have
// passed.
Own WriteOwn(Kind kind, const OwnData& data) {
    Exercise e;
    e.kind = kind;
    e.story = data.story;
    if (reading::Blank(data.text)) return Refused(own::Empty());
    switch (kind) {
    case Kind::Factorise:
    case Kind::IsPrime:
    case Kind::Divisors:
    case Kind::ToBase: {
        // The smallest number that makes sense: 1 for the divisors, 0 for a change of base, and 2
        // for factorising or asking whether a number is prime.
        const std::int32_t least = kind == Kind::Divisors ? 1 : kind == Kind::ToBase ? 0 : 2;
        Numbers n = OneNumber(data.text, least);
        if (!n.why.empty()) return Refused(n.why);
        e.numbers = n.v;
        if (kind == Kind::ToBase) {
            e.base = BaseOf(data);
            e.digits = numbers::ToBase(e.numbers[0], static_cast<std::uint8_t>(e.base));
        }
        return Posed(std::move(e));
    }
    case Kind::FromBase: e.base = BaseOf(data); return FromDigits(std::move(e), data.text);
    case Kind::Binary: {
        // The base is fixed at 2 whatever `data.base` says, and it has to be set before FromDigits
        // reads by it.
        e.base = 2;
        e.from_base = data.from_base;
        if (e.from_base) return FromDigits(std::move(e), data.text);
        Numbers n = OneNumber(data.text, 0);
        if (!n.why.empty()) return Refused(n.why);
        e.numbers = n.v;
        e.digits = numbers::ToBase(e.numbers[0], 2);
        return Posed(std::move(e));
    }
    case Kind::Gcd:
    case Kind::Lcm: {
        Numbers n = SomeNumbers(data.text, 2, kMostNumbers, own::NeedsNumbers(2, kMostNumbers));
        if (!n.why.empty()) return Refused(n.why);
        // Numbers that are each within range can still have an m.c.m. beyond it, so this is
        // checked on the whole list. The m.c.d. needs no such check.
        if (kind == Kind::Lcm && !numbers::LcmInRange(n.v)) return Refused(own::LcmTooBig());
        e.numbers = std::move(n.v);
        return Posed(std::move(e));
    }
    case Kind::Problem: return GroupProblem(std::move(e), data.text);
    case Kind::IntegerOrder: {
        Numbers n = SomeIntegers(data.text);
        if (!n.why.empty()) return Refused(n.why);
        e.numbers = std::move(n.v);
        return Posed(std::move(e));
    }
    case Kind::IntegerProblem: return SignedProblem(std::move(e), data.text);
    default: break;
    }
    // An operation with integers, written as school writes it.
    if (std::string why = Unworkable(data.text); !why.empty()) return Refused(std::move(why));
    const ExpressionRead read = ReadExpression(data.text);
    // A tree that is already Ready leaves nothing to work out, so it is turned down before asking
    // whether it suits the kind.
    if (expr::Ready(read.tree)) return Refused(own::NeedsOperation());
    if (std::string why = NotOfKind(kind, read.tree); !why.empty()) return Refused(std::move(why));
    // The exercise keeps the operation written again from its tree, not the text as typed.
    e.expression = ExpressionText(read.tree);
    return Posed(std::move(e));
}

}  // namespace learn

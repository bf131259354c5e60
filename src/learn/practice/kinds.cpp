// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the kinds of exercise: for each, how it is drawn, asked, answered, checked, worked
// out and stepped through. New kinds go at the end, in the order of Kind.
#include "learn/practice/kinds.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

#include "learn/combined.h"
#include "learn/maths/bases.h"
#include "learn/maths/factors.h"
#include "learn/practice/draw.h"
#include "learn/practice/integers.h"
#include "learn/procedure.h"
#include "learn/school/expressions.h"
#include "learn/school/writing.h"
#include "learn/wording/plans.h"
#include "learn/wording/questions.h"
#include "learn/wording/sections.h"
#include "learn/wording/steps.h"
#include "numbers/arith.h"
#include "numbers/notation.h"
#include "util/translation.h"

namespace learn {

namespace {

std::string N(std::int64_t v) { return NumberText(v); }
// The kinds with a single number keep it at index 0; at() throws if the exercise has none.
std::int32_t First(const Exercise& e) { return e.numbers.at(0); }

// `first` is taken by value, so the caller's document is left alone and the result is that copy
// with `second` after it.
Document Joined(Document first, const Document& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The value is worked out from the digits each time; `numbers` is not read. The base is narrowed
// to 8 bits, so it must fit there.
std::int32_t FromBaseValue(const Exercise& e) { return numbers::FromBase(static_cast<std::uint8_t>(e.base), e.digits); }

// The texts of a change of base each way, shared by "Pasar a base b", "Pasar a decimal" and base 2.
std::string ToBaseDigits(const Exercise& e) { return numbers::ToBase(First(e), static_cast<std::uint8_t>(e.base)); }
std::string ToBaseKeyLine(const Exercise& e) { return questions::ToBaseKeyLine(First(e), e.base, ToBaseDigits(e)); }
Document ToBaseSolution(const Exercise& e) { return BaseSection(First(e), e.base); }
std::vector<std::string> ToBaseStepsOf(const Exercise& e) { return ToBaseSteps(First(e), e.base); }
std::string FromBaseQuestion(const Exercise& e) { return questions::FromBase(e.digits, e.base); }
std::string FromBaseKey(const Exercise& e) { return N(FromBaseValue(e)); }
std::string FromBaseKeyLine(const Exercise& e) {
    return questions::FromBaseKeyLine(e.digits, e.base, FromBaseValue(e));
}
Verdict FromBaseCheck(const Exercise& e, std::string_view a) { return CheckFromBase(e.digits, e.base, a); }
// The working is built from the decimal value and the base, not from the digits as written.
Document FromBaseSolution(const Exercise& e) { return FromBaseWorking(ChangeOfBase(FromBaseValue(e), e.base)); }
std::vector<std::string> FromBaseStepsOf(const Exercise& e) { return FromBaseSteps(FromBaseValue(e), e.base); }

// The kinds with integers.
std::vector<std::int64_t> Wide(const std::vector<std::int32_t>& v) { return {v.begin(), v.end()}; }

// Both the tree and the value are used without a test, so the expression must be readable and have
// a whole value. CheckCombined demands the same of the expression it is given.
expr::Integer ValueOf(const std::string& expression) { return *expr::Evaluate(ReadExpression(expression).tree).value; }
// The number goes through an expression node, so its sign is written the way the expressions write
// theirs.
std::string ValueText(const Exercise& e) { return ExpressionText(expr::Number(ValueOf(e.expression))); }
std::string OperationKeyLine(const Exercise& e) { return questions::CalculateKeyLine(e.expression, ValueText(e)); }
Verdict OperationCheck(const Exercise& e, std::string_view a) { return CheckCombined(e.expression, a); }
Document OperationSolution(const Exercise& e) {
    return Joined(CombinedSection(e.expression), NumberLineSection(e.expression));
}
std::vector<std::string> OperationSteps(const Exercise& e) { return CombinedSteps(e.expression); }

// One row for a kind of exercise. These are plain function pointers, so a lambda in the table must
// capture nothing; all it needs has to come from the exercise or the plan. The public functions
// below reach the row through RulesOf, so most of a kind's behaviour is set in one place.
struct Rules {
    KindInfo info;
    // Gives nothing when no exercise can be drawn from the plan; Draw turns that into an
    // exception.
    std::optional<Exercise> (*draw)(const Plan&, Draws&);
    // An empty text means the plan fits; otherwise the text is the reason it does not, and Draw
    // throws with it as the message.
    std::string (*unfit)(const Plan&);
    std::string (*question)(const Exercise&);
    std::string (*answer)(const Exercise&);
    std::string (*key_line)(const Exercise&);
    Verdict (*check)(const Exercise&, std::string_view);
    Document (*solution)(const Exercise&);
    std::vector<std::string> (*steps)(const Exercise&);
};

// For kinds that have no reason of their own to refuse a plan. If their draw still fails, Draw
// uses its general message.
std::string NoUnfit(const Plan&) { return {}; }

// An operation with integers: what it asks first, how it is drawn, its key name.
#define ENTEROS_OPERATION_KIND(KIND, NAME, KEY, DRAW, LEAD)                                                          \
    {                                                                                                                \
        {Kind::KIND, NAME, Takes::Expression, plans::NeedsExpression, KEY}, DRAW, draw::UnfitSigned,                 \
            [](const Exercise& e) { return questions::Calculate(LEAD, e.expression); }, ValueText, OperationKeyLine, \
            OperationCheck, OperationSolution, OperationSteps                                                        \
    }

// In the order of Kind.
const Rules kRules[] = {
    {{Kind::Factorise, "Descomponer", Takes::N, plans::NeedsN, "descomponer"},
     draw::Factorise,
     draw::UnfitFactorise,
     [](const Exercise& e) { return questions::Factorise(First(e)); },
     [](const Exercise& e) { return questions::FactorisationKey(Factorise(First(e))); },
     [](const Exercise& e) { return questions::FactorisationKeyLine(Factorise(First(e))); },
     [](const Exercise& e, std::string_view a) { return CheckFactorisation(First(e), a); },
     [](const Exercise& e) {
         // Factorised once, so the working and the tree come from the same result.
         const FactorWork f = Factorise(First(e));
         return Joined(FactorisationWorking(f), TreeWorking(f));
     },
     [](const Exercise& e) { return FactoriseSteps(First(e)); }},
    {{Kind::Gcd, "m.c.d.", Takes::Series, plans::NeedsTwo, "mcd"},
     [](const Plan& p, Draws& d) { return draw::Group(p, d, false); },
     [](const Plan& p) { return draw::UnfitGroup(p, false); },
     [](const Exercise& e) { return questions::Group(true, e.numbers); },
     [](const Exercise& e) { return N(GroupAnswer(e)); },
     [](const Exercise& e) { return questions::GroupKeyLine(true, e.numbers, GroupAnswer(e)); },
     [](const Exercise& e, std::string_view a) { return CheckGcd(e.numbers, a); },
     [](const Exercise& e) { return GroupSolution(e.numbers); },
     [](const Exercise& e) { return GcdSteps(e.numbers); }},
    {{Kind::Lcm, "m.c.m.", Takes::Series, plans::NeedsTwo, "mcm"},
     [](const Plan& p, Draws& d) { return draw::Group(p, d, true); },
     [](const Plan& p) { return draw::UnfitGroup(p, true); },
     [](const Exercise& e) { return questions::Group(false, e.numbers); },
     [](const Exercise& e) { return N(GroupAnswer(e)); },
     [](const Exercise& e) { return questions::GroupKeyLine(false, e.numbers, GroupAnswer(e)); },
     [](const Exercise& e, std::string_view a) { return CheckLcm(e.numbers, a); },
     [](const Exercise& e) { return GroupSolution(e.numbers); },
     [](const Exercise& e) { return LcmSteps(e.numbers); }},
    {{Kind::ToBase, "Pasar a base b", Takes::N, plans::NeedsN, "a-base"},
     draw::Base,
     NoUnfit,
     [](const Exercise& e) { return questions::ToBase(First(e), e.base); },
     ToBaseDigits,
     ToBaseKeyLine,
     [](const Exercise& e, std::string_view a) { return CheckToBase(First(e), e.base, a); },
     ToBaseSolution,
     ToBaseStepsOf},
    {{Kind::FromBase, "Pasar a decimal", Takes::N, plans::NeedsN, "a-decimal"},
     draw::Base,
     NoUnfit,
     FromBaseQuestion,
     FromBaseKey,
     FromBaseKeyLine,
     FromBaseCheck,
     FromBaseSolution,
     FromBaseStepsOf},
    {{Kind::IsPrime, "¿Es primo?", Takes::N, plans::NeedsN, "primo"},
     draw::IsPrime,
     draw::UnfitIsPrime,
     [](const Exercise& e) { return questions::IsPrime(First(e)); },
     [](const Exercise& e) { return questions::IsPrimeKey(Factorise(First(e))); },
     [](const Exercise& e) { return questions::IsPrimeKeyLine(Factorise(First(e))); },
     [](const Exercise& e, std::string_view a) { return CheckIsPrime(First(e), a); },
     [](const Exercise& e) { return PrimalityWorking(First(e), Detail::Worked); },
     [](const Exercise& e) { return IsPrimeSteps(First(e)); }},
    {{Kind::Divisors, "Divisores de N", Takes::N, plans::NeedsN, "divisores"},
     draw::Divisors,
     draw::UnfitDivisors,
     [](const Exercise& e) { return questions::Divisors(First(e)); },
     [](const Exercise& e) { return questions::DivisorsKey(DivisorsOf(First(e))); },
     [](const Exercise& e) { return questions::DivisorsKeyLine(DivisorsOf(First(e))); },
     [](const Exercise& e, std::string_view a) { return CheckDivisors(First(e), a); },
     [](const Exercise& e) { return DivisorsWorking(DivisorsOf(First(e)), Detail::Worked); },
     [](const Exercise& e) { return DivisorSteps(First(e)); }},
    {{Kind::Problem, "Problemas de m.c.d. y m.c.m.", Takes::Series, plans::NeedsTwo, "problemas"},
     draw::Problem,
     draw::UnfitProblem,
     [](const Exercise& e) { return StoryOf(e).statement(e.numbers); },
     [](const Exercise& e) { return WithUnit(StoryOf(e), GroupAnswer(e)); },
     [](const Exercise& e) {
         // Worked out once for both halves: the m.c.d. or m.c.m. line and the sentence that
         // answers the story.
         const std::int64_t x = GroupAnswer(e);
         return questions::GroupKeyLine(AsksGcd(e), e.numbers, x) + ". " + StoryOf(e).result(x);
     },
     [](const Exercise& e, std::string_view a) {
         // The story, not the kind, says whether the m.c.d. or the m.c.m. is wanted.
         const Story& s = StoryOf(e);
         return CheckProblem(e.numbers, s.gcd, s.which(), a);
     },
     [](const Exercise& e) { return ProblemSolution(StoryOf(e), e.numbers, GroupAnswer(e)); },
     [](const Exercise& e) {
         // The first step is to decide what the story asks; the usual steps of the m.c.d. or
         // m.c.m. follow, chosen by the same AsksGcd that GroupAnswer uses.
         std::vector<std::string> steps{WhatItAsks(StoryOf(e), e.numbers)};
         const std::vector<std::string> work = AsksGcd(e) ? GcdSteps(e.numbers) : LcmSteps(e.numbers);
         steps.insert(steps.end(), work.begin(), work.end());
         return steps;
     }},
    {{Kind::Binary, "Base 2 (ida y vuelta)", Takes::N, plans::NeedsN, "base-2"},
     draw::Binary,
     NoUnfit,
     [](const Exercise& e) { return e.from_base ? FromBaseQuestion(e) : questions::ToBase(First(e), 2); },
     [](const Exercise& e) { return e.from_base ? FromBaseKey(e) : ToBaseDigits(e); },
     [](const Exercise& e) { return e.from_base ? FromBaseKeyLine(e) : ToBaseKeyLine(e); },
     [](const Exercise& e, std::string_view a) {
         // In this direction the question and the check use a literal 2, while the answer, key
         // line, solution and steps read e.base. The exercise must therefore carry base 2 for them
         // to agree.
         return e.from_base ? FromBaseCheck(e, a) : CheckToBase(First(e), 2, a);
     },
     [](const Exercise& e) { return e.from_base ? FromBaseSolution(e) : ToBaseSolution(e); },
     [](const Exercise& e) { return e.from_base ? FromBaseStepsOf(e) : ToBaseStepsOf(e); }},
    ENTEROS_OPERATION_KIND(IntegerSums, "Enteros: sumas y restas", "enteros-sumas", draw::Sums, questions::Lead::Sums),
    ENTEROS_OPERATION_KIND(IntegerBrackets, "Enteros: quitar paréntesis", "enteros-parentesis", draw::Brackets,
                           questions::Lead::Brackets),
    ENTEROS_OPERATION_KIND(IntegerProducts, "Enteros: multiplicar y dividir", "enteros-productos", draw::Products,
                           questions::Lead::Products),
    {{Kind::IntegerOrder, "Enteros: ordenar", Takes::Series, plans::NeedsTwoIntegers, "enteros-orden"},
     draw::Order,
     draw::UnfitSigned,
     [](const Exercise& e) { return questions::Order(Wide(e.numbers)); },
     [](const Exercise& e) {
         // For two numbers the answer is just the sign between them in the order shown: 3 and −5
         // give ">". The key line below writes the full order in both cases.
         return e.numbers.size() == 2 ? std::string(e.numbers[0] < e.numbers[1] ? "<" : ">")
                                      : questions::OrderKey(Wide(e.numbers));
     },
     [](const Exercise& e) { return questions::OrderKey(Wide(e.numbers)); },
     [](const Exercise& e, std::string_view a) { return CheckOrder(Wide(e.numbers), a); },
     [](const Exercise& e) { return OrderSolution(Wide(e.numbers)); },
     [](const Exercise& e) { return OrderSteps(Wide(e.numbers)); }},
    ENTEROS_OPERATION_KIND(IntegerAbsolute, "Enteros: valor absoluto y opuesto", "enteros-absoluto", draw::Absolute,
                           questions::Lead::Absolute),
    ENTEROS_OPERATION_KIND(IntegerPowers, "Enteros: potencias", "enteros-potencias", draw::SignedPowers,
                           questions::Lead::Powers),
    ENTEROS_OPERATION_KIND(IntegerCombined, "Enteros: operaciones combinadas", "enteros-combinadas", draw::Combined,
                           questions::Lead::Combined),
    {{Kind::IntegerProblem, "Enteros: problemas", Takes::Nothing, plans::OwnStory, "enteros-problemas"},
     draw::SignedProblem,
     draw::UnfitSigned,
     [](const Exercise& e) { return SignedStoryOf(e).statement(e.numbers); },
     [](const Exercise& e) { return SignedStoryOf(e).answer(SignedProblemValue(e)); },
     [](const Exercise& e) {
         // The operation's own value and the story's answer are passed separately because a date
         // can make them differ: −5 + 10 comes to 5, but the year is 6. The last argument says
         // whether that happened.
         const SignedStory& story = SignedStoryOf(e);
         const std::string operation = story.operation(e.numbers);
         return questions::SignedProblemKeyLine(operation, ExpressionText(expr::Number(ValueOf(operation))),
                                                story.answer(SignedProblemValue(e)), WithYearZero(e).has_value());
     },
     [](const Exercise& e, std::string_view a) {
         // The answer, slips and year-0 count are all worked out again from the exercise, so
         // nothing about the marking has to be stored with it.
         return CheckSignedProblem(SignedProblemValue(e), SignSlips(e), WithYearZero(e), SignedStoryOf(e).signs(), a);
     },
     [](const Exercise& e) {
         // The same operation text feeds the worked section, so the solution follows the numbers
         // of this exercise.
         const SignedStory& story = SignedStoryOf(e);
         return SignedProblemSolution(story, e.numbers, SignedProblemValue(e),
                                      CombinedSection(story.operation(e.numbers)));
     },
     [](const Exercise& e) { return SignedProblemSteps(SignedStoryOf(e)); }},
};
#undef ENTEROS_OPERATION_KIND

// The enumerator is the index, with no test of range. A row out of the order of Kind would
// silently give one kind the rules of another.
const Rules& RulesOf(Kind kind) { return kRules[static_cast<std::size_t>(kind)]; }

// The infos are copied out of the rows so that Kinds can offer them as one contiguous span. This
// must stay below kRules: within a source file, objects that need dynamic initialisation get it in
// the order they are defined.
const std::array<KindInfo, std::size(kRules)> kInfos = [] {
    std::array<KindInfo, std::size(kRules)> infos{};
    for (std::size_t k = 0; k < infos.size(); ++k) infos[k] = kRules[k].info;
    return infos;
}();

}  // namespace

// Everything from IntegerSums onwards counts as a kind with integers. A kind added at the end of
// the table is therefore cleaned by CleanedSigned and checked by Draw in advance like the others
// of this group.
bool IsIntegerKind(Kind k) { return static_cast<int>(k) >= static_cast<int>(Kind::IntegerSums); }

// The remainder brings any story number into the list: with 5 stories, number 7 gives the one at
// index 2. It needs at least one story, and the reference is good for as long as the stories
// themselves.
const SignedStory& SignedStoryOf(const Exercise& e) {
    const std::span<const SignedStory> stories = SignedStories();
    return stories[static_cast<std::size_t>(e.story) % stories.size()];
}

namespace {

// A date across the start of the era counts one more: there is no year 0.
std::int64_t Dated(const SignedStory& story, const expr::NodePtr& tree, std::int64_t v) {
    // The operation starts from the date, so a minus on its first term means a start before the
    // era.
    const bool before_christ = !tree->terms.empty() && tree->terms[0].minus;
    // −5 + 10 = 5 becomes year 6, and −5 + 5 = 0 becomes year 1, so 0 never comes out as a year.
    // −5 + 3 = −2 stays as it is, because the start of the era is not crossed.
    return story.years && before_christ && v >= 0 ? v + 1 : v;
}

// The story's operation with each amount given its sign, and what it comes to (no year 0 aside).
struct Worked {
    // Kept beside the value because Dated looks at the sign of the first term and SignSlips
    // changes the terms one by one.
    expr::NodePtr tree;
    std::int64_t raw;
};
// The story's operation must be readable and have a whole value that fits a long; neither is
// tested here.
Worked WorkedOf(const Exercise& e) {
    const expr::NodePtr tree = ReadExpression(SignedStoryOf(e).operation(e.numbers)).tree;
    return {tree, expr::Evaluate(tree).value->get_si()};
}

}  // namespace

std::int64_t SignedProblemValue(const Exercise& e) {
    const Worked w = WorkedOf(e);
    return Dated(SignedStoryOf(e), w.tree, w.raw);
}

// Flips the sign of one term at a time and keeps what each version comes to. For 4 − 11 = −7,
// outside dates, flipping the first gives −15, flipping the second gives 15, and the lost sign
// adds 7.
std::vector<std::int64_t> SignSlips(const Exercise& e) {
    const SignedStory& story = SignedStoryOf(e);
    const Worked w = WorkedOf(e);
    const std::int64_t value = Dated(story, w.tree, w.raw);
    std::vector<std::int64_t> slips;
    for (std::size_t k = 0; k < w.tree->terms.size(); ++k) {
        // A fresh copy on each turn, so a single sign is wrong at a time and the story's own tree
        // is not changed.
        std::vector<expr::Term> terms = w.tree->terms;
        terms[k].minus = !terms[k].minus;
        const expr::NodePtr slipped = expr::Sum(terms);
        // The slipped tree is dated by its own first term, since flipping that one moves the start
        // across the era: −5 + 10 is dated 6, but 5 + 10 stays 15.
        const std::int64_t v = Dated(story, slipped, expr::Evaluate(slipped).value->get_si());
        // Flipping an amount of 0 changes nothing, and the right answer must not be listed as a
        // slip. Repeated values may remain; CheckSignedProblem stops at the first match.
        if (v != value) slips.push_back(v);
    }
    if (value < 0) slips.push_back(-value);  // the answer below zero written without its sign
    return slips;
}

// The raw value is returned when Dated had to change it, so having a value here also means that
// the date crossed the start of the era. For −5 + 10 it is 5, against a right answer of 6.
std::optional<std::int64_t> WithYearZero(const Exercise& e) {
    const Worked w = WorkedOf(e);
    if (Dated(SignedStoryOf(e), w.tree, w.raw) != w.raw) return w.raw;
    return std::nullopt;
}

bool IsGroupKind(Kind k) { return k == Kind::Gcd || k == Kind::Lcm || k == Kind::Problem; }

// The story number wraps round the list as in SignedStoryOf, so it needs a list that is not empty.
const Story& StoryOf(const Exercise& e) {
    const std::span<const Story> stories = Stories();
    return stories[static_cast<std::size_t>(e.story) % stories.size()];
}

// The story is looked up for Kind::Problem alone, because the plain kinds already say what they
// ask. Kinds outside the group give false.
bool AsksGcd(const Exercise& e) { return e.kind == Kind::Gcd || (e.kind == Kind::Problem && StoryOf(e).gcd); }

// value() throws if the m.c.m. is out of range, so exercises of this kind must be drawn with one
// that fits. Call it for group kinds: any other would be taken as asking for the m.c.m.
std::int64_t GroupAnswer(const Exercise& e) {
    return AsksGcd(e) ? numbers::GcdOf(e.numbers) : numbers::LcmInRange(e.numbers).value();
}

// The span looks at a static array, so it stays valid once start-up is over.
std::span<const KindInfo> Kinds() { return kInfos; }

const KindInfo& InfoOf(Kind kind) { return RulesOf(kind).info; }

// The table keeps each name as written, for the test that they agree; this is the one shown.
std::string KindName(Kind kind) {
    // The texts are translated at each call. A new kind needs a case here as well as its row in
    // the table, or its name comes out empty.
    switch (kind) {
    case Kind::Factorise: return util::Tr("kinds", "Descomponer");
    case Kind::Gcd: return util::Tr("writing", "m.c.d.");
    case Kind::Lcm: return util::Tr("writing", "m.c.m.");
    case Kind::ToBase: return util::Tr("kinds", "Pasar a base b");
    case Kind::FromBase: return util::Tr("kinds", "Pasar a decimal");
    case Kind::IsPrime: return util::Tr("kinds", "¿Es primo?");
    case Kind::Divisors: return util::Tr("kinds", "Divisores de N");
    // Built from the same two translated abbreviations as the kinds above, so the names agree in
    // every language.
    case Kind::Problem:
        //: %1 is m.c.d., %2 m.c.m.
        return util::Fill(util::Tr("kinds", "Problemas de %1 y %2"),
                          {util::Tr("writing", "m.c.d."), util::Tr("writing", "m.c.m.")});
    case Kind::Binary: return util::Tr("kinds", "Base 2 (ida y vuelta)");
    case Kind::IntegerSums: return util::Tr("kinds", "Enteros: sumas y restas");
    case Kind::IntegerBrackets: return util::Tr("kinds", "Enteros: quitar paréntesis");
    case Kind::IntegerProducts: return util::Tr("kinds", "Enteros: multiplicar y dividir");
    case Kind::IntegerOrder: return util::Tr("kinds", "Enteros: ordenar");
    case Kind::IntegerAbsolute: return util::Tr("kinds", "Enteros: valor absoluto y opuesto");
    case Kind::IntegerPowers: return util::Tr("kinds", "Enteros: potencias");
    case Kind::IntegerCombined: return util::Tr("kinds", "Enteros: operaciones combinadas");
    case Kind::IntegerProblem: return util::Tr("kinds", "Enteros: problemas");
    }
    return {};
}

// These six methods look up the row by `kind` and pass the exercise to it. Draw sets `kind` after
// the row's own draw function has returned, so they are meant for a finished exercise.
std::string Exercise::Question() const { return RulesOf(kind).question(*this); }
std::string Exercise::Answer() const { return RulesOf(kind).answer(*this); }
std::string Exercise::KeyLine() const { return RulesOf(kind).key_line(*this); }
Verdict Exercise::Check(std::string_view answer) const { return RulesOf(kind).check(*this, answer); }
Document Exercise::Solution() const { return RulesOf(kind).solution(*this); }
std::vector<std::string> Exercise::Steps() const { return RulesOf(kind).steps(*this); }

// An answer that is already one of the numbers needs no work: the m.c.d. of 6 and 12 is 6, the
// least, and the m.c.m. of 4 and 12 is 12, the greatest. The test for no numbers must come first,
// since there would be no least or greatest to read.
bool Exercise::Trivial() const {
    if (!IsGroupKind(kind) || numbers.empty()) return false;
    if (AsksGcd(*this)) return numbers::GcdOf(numbers) == *std::min_element(numbers.begin(), numbers.end());
    // An m.c.m. out of range is an empty optional, which compares unequal to any number, so the
    // exercise is not trivial.
    return numbers::LcmInRange(numbers) == *std::max_element(numbers.begin(), numbers.end());
}

// A text that is equal for two exercises that ask the same thing. The m.c.d. of 18 and 12 with no
// digits or expression gives "1:12,18,:::0::", and so does that of 12 and 18.
std::string Exercise::Identity() const {
    std::vector<std::int32_t> sorted = numbers;
    // The order of the numbers makes no difference to these kinds. In the others it is kept, as a
    // story may give each place its own meaning.
    if (IsGroupKind(kind) || kind == Kind::IntegerOrder) std::sort(sorted.begin(), sorted.end());
    std::string id = std::to_string(static_cast<int>(kind)) + ":";
    // The comma after each number keeps 1, 23 apart from 12, 3.
    for (std::int32_t x : sorted) id += std::to_string(x) + ",";
    // Base and story count just for the kinds that use them, so a leftover value elsewhere does
    // not make equal exercises look different. A part that does not apply still leaves its colon,
    // which keeps the later parts in their places.
    for (const std::string& part :
         {kind == Kind::ToBase || kind == Kind::FromBase || kind == Kind::Binary ? std::to_string(base) : std::string(),
          digits, std::string(from_base ? "1" : "0"),
          kind == Kind::Problem || kind == Kind::IntegerProblem ? std::to_string(story) : std::string(), expression})
        id.append(":").append(part);
    return id;
}

namespace {

Plan CleanedFor(Kind kind, const Plan& plan) {
    // The integer kinds have their own cleaning because their range may go below 0.
    return IsIntegerKind(kind) ? draw::CleanedSigned(plan) : draw::Cleaned(plan);
}

}  // namespace

// The plan is cleaned exactly as in Draw, so the reason given here is about the range that would
// really be used.
std::string Unfit(Kind kind, const Plan& plan) { return RulesOf(kind).unfit(CleanedFor(kind, plan)); }

// Returns a finished exercise or throws std::invalid_argument. The cleaned plan is used for both
// the check and the draw, so the two cannot disagree about the range.
Exercise Draw(Kind kind, const Plan& plan, Draws& draws) {
    const Plan p = CleanedFor(kind, plan);
    // The integer kinds are refused before anything is drawn. The others are tried first, and
    // their reason is asked for when the draw fails.
    if (IsIntegerKind(kind) && !RulesOf(kind).unfit(p).empty()) throw std::invalid_argument(RulesOf(kind).unfit(p));
    std::optional<Exercise> e = RulesOf(kind).draw(p, draws);
    if (!e) {
        // A draw can fail although unfit finds nothing wrong, as with the kinds that use NoUnfit;
        // the general message covers that case.
        const std::string why = RulesOf(kind).unfit(p);
        throw std::invalid_argument(why.empty() ? "no exercise of this kind in this range" : why);
    }
    // The draw functions are not relied on to set the kind: Base, for one, serves two rows and is
    // not told which. Without this the exercise would be sent to the wrong row.
    e->kind = kind;
    return *e;
}

// A shortcut for callers that have just a range: the plan's other two values are 0, and cleaning
// and refusal work as above.
Exercise Draw(Kind kind, Range range, Draws& draws) { return Draw(kind, Plan{0, range, 0}, draws); }

}  // namespace learn

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/exercises.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "learn/practice/drawing.h"
#include "learn/procedure.h"
#include "learn/school/writing.h"
#include "learn/wording/problems.h"
#include "learn/wording/steps.h"
#include "learn/wording/worked.h"
#include "learn/working.h"
#include "numbers/arith.h"
#include "numbers/notation.h"
#include "util/limits.h"

namespace learn {

namespace {

// Arithmetic exercises are made here from a seeded generator or from the numbers on a board, then
// asked, checked and worked out. A table with one row of functions per kind drives it all: a
// public call finds the row by the exercise's kind and hands it the exercise, which carries all
// the row needs. A random draw first cleans the plan, picks numbers through the drawing helpers,
// and turns a failure into the row's own explanation. Numbers from a board skip the draw and go
// through their own checks. A separate tally of past exercises decides when a draw is repeated.
constexpr std::int64_t kMax = util::kMaxInteger;
using drawing::Span;

std::string N(std::int64_t v) { return NumberText(v); }

// "12, 18" as the numbers of an m.c.d.(12, 18).
std::string Names(const std::vector<std::int32_t>& numbers) {
    std::string names;
    for (std::size_t k = 0; k < numbers.size(); ++k) names += (k > 0 ? ", " : "") + N(numbers[k]);
    return names;
}

// The first document is taken by value, so a temporary passed in is extended in place; the second
// is copied onto its end.
Document Joined(Document first, const Document& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::int64_t Gcd(const Exercise& e) { return numbers::GcdOf(e.numbers); }
// An m.c.m. past 64 bits becomes kMax + 1, so a comparison with kMax still finds it out of range.
std::int64_t Lcm(const Exercise& e) { return numbers::LcmOf(e.numbers).value_or(kMax + 1); }

const Story& StoryOf(const Exercise& e) {
    const std::span<const Story> stories = Stories();
    // The remainder keeps the index inside the list whatever number the exercise stores. The list
    // itself must not be empty.
    return stories[static_cast<std::size_t>(e.story) % stories.size()];
}

// ---- Plans: a level's own numbers, or the range ----

// The plan's range kept to 0..kMax and put in order.
Range Clean(Range r) {
    // Ends given in the wrong order are swapped before use: 50 and -3 become 0..50.
    return {std::clamp<std::int32_t>(std::min(r.low, r.high), 0, util::kMaxInteger),
            std::clamp<std::int32_t>(std::max(r.low, r.high), 0, util::kMaxInteger)};
}

// A plan outside levels 1 to 3 is a range plan, and its own low and high are used instead of the
// tables.
bool AtLevel(const Plan& p) { return p.level >= 1 && p.level <= 3; }

// The numbers of the plan: the level's span, or the range.
Span SpanOf(const Plan& p, const std::array<Span, 3>& levels) {
    if (AtLevel(p)) return levels[static_cast<std::size_t>(p.level - 1)];
    return {p.range.low, p.range.high};
}

// The result may be empty: 0..1 raised to 2 gives 2..1. The drawing helpers answer such a span
// with nothing, so callers need no test of their own.
Span AtLeast(Span s, std::int64_t low) { return {std::max(s.low, low), s.high}; }

// How many numbers an m.c.d., m.c.m. or problem has: as asked, as the level says (3 at level 3),
// or, in a range, 2 most of the time.
std::size_t GroupCount(const Plan& p, Draws& draws) {
    // An explicit group size wins over the level. Only the last case, a free choice in a range,
    // uses up a draw.
    if (p.group == 2 || p.group == 3) return static_cast<std::size_t>(p.group);
    if (AtLevel(p)) return p.level == 3 ? 3 : 2;
    return draws.Between(1, 10) <= 7 ? 2 : 3;
}

// The counts worth trying for a plan, in order: the one drawn, then 2 when it was free to choose.
std::vector<std::size_t> Counts(const Plan& p, Draws& draws) {
    const std::size_t first = GroupCount(p, draws);
    // A range may hold a pair but no group of three, as 4..5 does, so a 3 that came from chance
    // may fall back to 2. A 3 that was asked for, or set by the level, may not.
    if (first == 3 && p.group == 0 && !AtLevel(p)) return {3, 2};
    return {first};
}

const char* const kBetween = "entre «Desde» y «Hasta»";

// ---- Each kind: how it is drawn, asked, answered, checked and worked out ----

// Factorise: numbers with 2–3, 3–5, 4–8 prime factors by level; in a range a composite number
// when there is one, a prime otherwise.
constexpr std::array<Span, 3> kFactoriseLevels = {{{4, 100}, {60, 1000}, {500, 10000}}};

// At a level the count of prime factors decides. In a range the number only has to be composite,
// and a second pass accepts anything from 2 up, so 7..7 still gives 7.
std::optional<Exercise> DrawFactorise(const Plan& p, Draws& draws) {
    Exercise e;
    std::optional<std::int32_t> n;
    if (AtLevel(p)) {
        static constexpr int kFactors[3][2] = {{2, 3}, {3, 5}, {4, 8}};
        const int* f = kFactors[p.level - 1];
        n = drawing::Pick(SpanOf(p, kFactoriseLevels), draws, [f, &p](std::int32_t x) {
            const int count = drawing::PrimeFactorCount(x);
            // Above level 1 two different primes are needed as well: 81 = 3·3·3·3 has four
            // factors, within level 2's 3 to 5, but is refused for having one prime. At level 1, 8
            // = 2·2·2 passes.
            return count >= f[0] && count <= f[1] && (p.level == 1 || numbers::PrimeFactors(x).size() >= 2);
        });
    } else {
        const Span s = AtLeast(SpanOf(p, kFactoriseLevels), 2);
        n = drawing::Pick(s, draws, [](std::int32_t x) { return x >= 4 && !numbers::IsPrime(x); });
        // Reached when the search saw no composite number. It fails only for an empty span, which
        // is the case UnfitFactorise explains.
        if (!n) n = drawing::Pick(s, draws, [](std::int32_t) { return true; });
    }
    if (!n) return std::nullopt;
    e.numbers = {*n};
    return e;
}

// An empty text means an exercise can be drawn. The bound of 2 must match the one in
// DrawFactorise, since Draw shows this text when that function finds nothing.
std::string UnfitFactorise(const Plan& p) {
    if (AtLevel(p) || p.range.high >= 2) return {};
    return std::string("Para descomponer hace falta un número mayor que 1 ") + kBetween + ".";
}

// In plain digits, as the key has always written it; a factorisation exercise has N >= 2.
std::string FactorisationKey(const Exercise& e) { return PrimeProductText(e.numbers.at(0), false); }

// The m.c.d. and the m.c.m.: groups of 2 (levels 1, 2) or 3 (level 3) numbers, most of them
// sharing a factor; an m.c.m. stays within a size that grows with the level, and within the
// program's range.
constexpr std::array<Span, 3> kGroupLevels = {{{4, 60}, {12, 200}, {12, 300}}};
constexpr std::array<std::int64_t, 3> kLcmCaps = {360, 3600, 36000};

// The size limit applies only to the m.c.m.; for an m.c.d. the 0 leaves just the 64-bit limit.
drawing::GroupRules GroupRulesFor(const Plan& p, bool lcm, std::size_t count) {
    drawing::GroupRules r;
    r.count = count;
    r.lcm_max = AtLevel(p) ? (lcm ? kLcmCaps[static_cast<std::size_t>(p.level - 1)] : 0) : (lcm ? kMax : 0);
    // At a level the m.c.d. should be at least 2, but a range may hold only numbers without a
    // common factor, such as 8..9, so there 1 is enough. PickGroup drops this demand in its last
    // tries, so an m.c.d. of 1 can still come out at a level.
    r.min_gcd = AtLevel(p) && !lcm ? 2 : 1;
    return r;
}

// Each count gets a full PickGroup, search included, before the next one is tried. So 2 replaces a
// freely drawn 3 only when no group of three was found.
std::optional<Exercise> DrawGroupOf(const Plan& p, Draws& draws, bool lcm) {
    for (std::size_t count : Counts(p, draws)) {
        std::optional<std::vector<std::int32_t>> v =
            drawing::PickGroup(SpanOf(p, kGroupLevels), GroupRulesFor(p, lcm, count), draws);
        if (v) {
            Exercise e;
            e.numbers = std::move(*v);
            return e;
        }
    }
    return std::nullopt;
}

std::string UnfitGroup(const Plan& p, bool lcm, const char* name) {
    if (AtLevel(p)) return {};
    // Only a 3 that was asked for is tested as 3. With a free choice the draw can settle for a
    // pair, so a pair is enough for the range to be fit.
    const std::size_t count = p.group == 3 ? 3 : 2;
    // This is the search PickGroup ends with, under the same span and rules, so a range refused
    // here is one where drawing fails too. It uses no random draws.
    if (drawing::FindGroup(SpanOf(p, kGroupLevels), GroupRulesFor(p, lcm, count))) return {};
    const std::string how_many = std::to_string(count) + " números distintos";
    const std::int64_t available = std::max<std::int64_t>(0, p.range.high - std::max<std::int64_t>(p.range.low, 1) + 1);
    if (available < static_cast<std::int64_t>(count))
        return std::string("Para el ") + name + " hacen falta " + how_many + " mayores que 0 " + kBetween + ".";
    // There are enough numbers at this point, so what stopped the search is the size of the m.c.m.
    // Trying 2 numbers is suggested only when 3 were asked for.
    return "No encuentro " + std::string(kBetween) + " " + how_many + " cuyo m.c.m. " +
           (lcm ? "no pase de " + N(kMax) : std::string("pueda calcular el programa")) +
           ": prueba con números más pequeños" + (count == 3 ? " o con 2 números." : ".");
}

// A change of base: the number and the base grow with the level.
constexpr std::array<Span, 3> kBaseLevels = {{{2, 40}, {20, 300}, {100, 5000}}};

int BaseFor(const Plan& p, Draws& draws) {
    if (p.level == 1) return static_cast<int>(draws.Between(2, 5));
    if (p.level == 2) {
        const int b = static_cast<int>(draws.Between(2, 10));
        // Base 10 would leave the number as it is, so its place goes to 16: level 2 uses 2 to 9
        // and 16, each equally likely.
        return b == 10 ? 16 : b;
    }
    // This serves level 3 and ranges. Draws from 10 up move one place, 10 to 11 and 15 to 16,
    // which gives 2 to 16 without 10, all equally likely.
    const int b = static_cast<int>(draws.Between(2, 15));
    return b >= 10 ? b + 1 : b;
}

// Both directions of the change of base draw with this function. It fills the number as well as
// its digits, and the row of each kind decides which of the two is shown. Nothing is filtered, so
// a cleaned range, even 0..0, always gives an exercise.
std::optional<Exercise> DrawBase(const Plan& p, Draws& draws) {
    Exercise e;
    e.numbers = {static_cast<std::int32_t>(draws.Between(SpanOf(p, kBaseLevels).low, SpanOf(p, kBaseLevels).high))};
    e.base = BaseFor(p, draws);
    e.digits = numbers::ToBase(e.numbers[0], static_cast<std::uint8_t>(e.base));
    return e;
}

std::string NoUnfit(const Plan&) { return {}; }

std::string ToBaseKey(const Exercise& e) { return numbers::ToBase(e.numbers.at(0), static_cast<std::uint8_t>(e.base)); }

// The value is read back from the digits and the base, not from `numbers`, so those two fields
// must agree with each other.
std::string FromBaseKey(const Exercise& e) { return N(numbers::FromBase(static_cast<std::uint8_t>(e.base), e.digits)); }

Document FromBaseSolution(const Exercise& e) {
    const std::int32_t n = numbers::FromBase(static_cast<std::uint8_t>(e.base), e.digits);
    Document d{Heading(e.digits + " en base " + std::to_string(e.base) + " a base 10")};
    d.push_back(Text("Cada dígito se multiplica por la potencia de " + std::to_string(e.base) +
                     " que le toca según su lugar, empezando por la derecha con " + std::to_string(e.base) +
                     "⁰ = 1, y se suma:"));
    d.push_back(Formula(PowerSum(n, e.base)));
    return d;
}

std::string FromBaseQuestion(const Exercise& e) {
    return "¿Cuánto vale " + e.digits + " en base " + std::to_string(e.base) + "? Escríbelo en base 10.";
}

// "¿Es primo?": half of them prime; the composite ones less obvious as the level grows (odd and
// not ending in 5 at level 2, no factor below 7 at level 3).
constexpr std::array<Span, 3> kPrimeLevels = {{{2, 100}, {100, 1000}, {1000, 10000}}};

// A coin decides between a prime and a composite number; if the range has none of the wanted sort
// within reach, the other sort is tried.
std::optional<Exercise> DrawIsPrime(const Plan& p, Draws& draws) {
    const Span s = AtLeast(SpanOf(p, kPrimeLevels), 2);
    const auto prime = [](std::int32_t x) { return numbers::IsPrime(x); };
    const int level = AtLevel(p) ? p.level : 0;
    const auto composite = [level](std::int32_t x) {
        // Below 4 there is no composite number. The test also comes before the factor list is
        // read, so its first entry exists.
        if (x < 4 || numbers::IsPrime(x)) return false;
        const std::int32_t least = numbers::PrimeFactors(x).front().prime;
        // Only the least prime factor is looked at. At level 3, 1001 = 7·11·13 passes with 7,
        // while 1005 = 3·5·67 fails with 3.
        return level == 2 ? least != 2 && least != 5 : level == 3 ? least >= 7 : true;
    };
    const bool want_prime = draws.Between(0, 1) == 0;
    std::optional<std::int32_t> n = want_prime ? drawing::Pick(s, draws, prime) : drawing::Pick(s, draws, composite);
    // In a range, each number from 2 on fits one of the two tests, so the second search succeeds
    // whenever the span is not empty: 8..10 with a prime wanted gives a composite number.
    if (!n) n = want_prime ? drawing::Pick(s, draws, composite) : drawing::Pick(s, draws, prime);
    if (!n) n = drawing::Pick(s, draws, [](std::int32_t) { return true; });
    if (!n) return std::nullopt;
    Exercise e;
    e.numbers = {*n};
    return e;
}

std::string UnfitIsPrime(const Plan& p) {
    if (AtLevel(p) || p.range.high >= 2) return {};
    return std::string("Para preguntar si un número es primo hace falta uno mayor que 1 ") + kBetween + ".";
}

// The number must be 2 or more, because 1 has no prime factor to read; both DrawIsPrime and
// FromBoard keep to that. For 51 the answer is "no, 3".
std::string IsPrimeAnswer(const Exercise& e) {
    const std::int32_t n = e.numbers.at(0);
    return numbers::IsPrime(n) ? "sí" : "no, " + N(numbers::PrimeFactors(n).front().prime);
}

std::string IsPrimeKeyLine(const Exercise& e) {
    const std::int32_t n = e.numbers.at(0);
    if (numbers::IsPrime(n)) return N(n) + " es primo";
    const std::int32_t p = numbers::PrimeFactors(n).front().prime;
    // The cofactor comes from an exact division by the least prime: 51 is shown as 3 · 17.
    return N(n) + " no es primo: " + N(n) + " = " + N(p) + " \u00B7 " + N(n / p);
}

// "Divisores de N": numbers with at least 4, 6, 8 divisors by level.
constexpr std::array<Span, 3> kDivisorLevels = {{{6, 50}, {30, 200}, {100, 1000}}};

std::optional<Exercise> DrawDivisors(const Plan& p, Draws& draws) {
    // 0 is left out because every number divides it, and its list would have no end.
    const Span s = AtLeast(SpanOf(p, kDivisorLevels), 1);
    // The levels give 4, 6 and 8. In a range 3 is enough to leave out 1 and the primes, while 4,
    // with 1, 2 and 4, is accepted.
    const int least = AtLevel(p) ? 2 + 2 * p.level : 3;
    std::optional<std::int32_t> n =
        drawing::Pick(s, draws, [least](std::int32_t x) { return DivisorCount(x) >= least; });
    // A range such as 7..7 has nothing with three divisors, so any number of it is then accepted.
    if (!n) n = drawing::Pick(s, draws, [](std::int32_t) { return true; });
    if (!n) return std::nullopt;
    Exercise e;
    e.numbers = {*n};
    return e;
}

std::string UnfitDivisors(const Plan& p) {
    if (AtLevel(p) || p.range.high >= 1) return {};
    return std::string("Para buscar divisores hace falta un número mayor que 0 ") + kBetween + ".";
}

std::string DivisorList(const Exercise& e) {
    std::string out;
    for (std::int32_t d : Divisors(e.numbers.at(0))) out += (out.empty() ? "" : ", ") + std::to_string(d);
    return out;
}

// Problems: a story at random, its numbers as for the m.c.d. or m.c.m. of its level, within
// sizes that suit a story (minutes, days, metres).
constexpr std::array<Span, 3> kGcdStoryLevels = {{{6, 60}, {12, 150}, {24, 360}}};
constexpr std::array<Span, 3> kLcmStoryLevels = {{{2, 15}, {4, 40}, {6, 60}}};
// These caps hold for the numbers before a story's scale is applied; the final m.c.m. is the
// capped one times that scale.
constexpr std::array<std::int64_t, 3> kStoryLcmCaps = {120, 720, 3600};

std::optional<std::vector<std::int32_t>> StoryNumbers(const Plan& p, const Story& story, std::size_t count,
                                                      Draws& draws) {
    drawing::GroupRules rules;
    rules.count = count;
    if (AtLevel(p)) {
        const auto k = static_cast<std::size_t>(p.level - 1);
        Span s = story.gcd ? kGcdStoryLevels[k] : kLcmStoryLevels[k];
        rules.lcm_max = story.gcd ? 0 : kStoryLcmCaps[k];
        rules.min_gcd = story.gcd ? 2 : 1;
        // PickGroup may give up the minimum m.c.d. in its last tries, and a story whose answer is
        // 1 is not wanted here, so the whole draw is repeated up to eight times.
        for (int attempt = 0; attempt < 8; ++attempt) {
            std::optional<std::vector<std::int32_t>> v = drawing::PickGroup(s, rules, draws);
            // PickGroup has already searched in order by now, so another try with the same span
            // and rules is not made.
            if (!v) return v;
            if (story.gcd && numbers::GcdOf(*v) < 2) continue;
            // Scaling every number scales the m.c.d. and the m.c.m. alike: 12 and 18 with a scale
            // of 5 become 60 and 90, and their m.c.d. goes from 6 to 30.
            for (std::int32_t& x : *v) x *= story.scale;
            return v;
        }
        return std::nullopt;
    }
    rules.lcm_max = story.gcd ? 0 : kMax;
    rules.min_gcd = story.gcd ? 2 : 1;
    // In a range the numbers are used as drawn, without the story's scale, so they stay between
    // the ends the user gave. An m.c.d. of 1 is accepted here, since PickGroup treats the minimum
    // only as a preference.
    return drawing::PickGroup(AtLeast({p.range.low, p.range.high}, 2), rules, draws);
}

std::optional<Exercise> DrawProblem(const Plan& p, Draws& draws) {
    const std::span<const Story> stories = Stories();
    for (std::size_t count : Counts(p, draws)) {
        // Only the starting story is random. The loop then goes round the list, so each story is
        // tried once for a count before the next count is considered.
        const std::size_t first =
            static_cast<std::size_t>(draws.Between(0, static_cast<std::int64_t>(stories.size()) - 1));
        for (std::size_t k = 0; k < stories.size(); ++k) {
            const std::size_t s = (first + k) % stories.size();
            // Not every story has a wording for three numbers, so the others are passed over
            // before any numbers are drawn for them.
            if (count == 3 && !stories[s].three) continue;
            std::optional<std::vector<std::int32_t>> v = StoryNumbers(p, stories[s], count, draws);
            if (!v) continue;
            Exercise e;
            e.numbers = std::move(*v);
            // The story is kept as its position in the list, and StoryOf reads it back from there,
            // so the order of the list matters.
            e.story = static_cast<int>(s);
            return e;
        }
    }
    return std::nullopt;
}

std::string UnfitProblem(const Plan& p) {
    if (AtLevel(p)) return {};
    Plan numbers = p;
    // This repeats the lower bound of 2 that StoryNumbers sets, so that the check and the draw
    // look at the same numbers.
    numbers.range.low = std::max(p.range.low, 2);
    // One sort of story is enough, because DrawProblem moves on to the next story when one gets no
    // numbers. Only whether each text is empty counts; its wording is dropped.
    if (UnfitGroup(numbers, false, "m.c.m.").empty() || UnfitGroup(numbers, true, "m.c.d.").empty()) return {};
    return "Para un problema hacen falta " + std::to_string(p.group == 3 ? 3 : 2) +
           " números distintos mayores que 1 " + kBetween + ".";
}

std::string ProblemAnswer(const Exercise& e) {
    const Story& s = StoryOf(e);
    return WithUnit(s, s.gcd ? Gcd(e) : Lcm(e));
}

std::string ProblemKeyLine(const Exercise& e) {
    const Story& s = StoryOf(e);
    const std::int64_t x = s.gcd ? Gcd(e) : Lcm(e);
    return std::string(s.gcd ? "m.c.d.(" : "m.c.m.(") + Names(e.numbers) + ") = " + N(x) + ". " + s.result(x);
}

// The first step is deciding which of the two operations the story calls for; the steps of that
// operation follow.
std::vector<std::string> ProblemSteps(const Exercise& e) {
    const Story& s = StoryOf(e);
    std::vector<std::string> steps{std::string(s.which) + ", es decir, el " + (s.gcd ? "m.c.d." : "m.c.m.") + " de " +
                                   NumberList(e.numbers)};
    const std::vector<std::string> work = s.gcd ? GcdSteps(e.numbers) : LcmSteps(e.numbers);
    steps.insert(steps.end(), work.begin(), work.end());
    return steps;
}

// Base 2 both ways: write N in base 2, or read digits of base 2.
constexpr std::array<Span, 3> kBinaryLevels = {{{2, 31}, {16, 255}, {100, 4095}}};

std::optional<Exercise> DrawBinary(const Plan& p, Draws& draws) {
    Exercise e;
    const Span s = SpanOf(p, kBinaryLevels);
    e.numbers = {static_cast<std::int32_t>(draws.Between(s.low, s.high))};
    e.base = 2;
    e.digits = numbers::ToBase(e.numbers[0], 2);
    // The direction is drawn once and stored. Question, answer, key, check, solution and steps all
    // read this flag, so they agree on which way the exercise goes.
    e.from_base = draws.Between(0, 1) == 1;
    return e;
}

// One row per kind. These are plain function pointers, so a lambda placed here cannot capture
// anything and must take all it needs from its arguments. `draw` and `unfit` belong together: when
// the first returns nothing for a plan, the second should say why for that same plan.
struct Rules {
    KindInfo info;
    std::optional<Exercise> (*draw)(const Plan&, Draws&);
    std::string (*unfit)(const Plan&);
    std::string (*question)(const Exercise&);
    std::string (*answer)(const Exercise&);
    std::string (*key_line)(const Exercise&);
    Verdict (*check)(const Exercise&, std::string_view);
    Document (*solution)(const Exercise&);
    std::vector<std::string> (*steps)(const Exercise&);
};

const char* const kNeedsN = "Escribe antes un número en la ventana principal.";
const char* const kNeedsTwo = "La serie necesita al menos dos números.";

// In the order of Kind.
const Rules kRules[] = {
    {{Kind::Factorise, "Descomponer", Takes::N, kNeedsN, "descomponer"},
     DrawFactorise,
     UnfitFactorise,
     [](const Exercise& e) { return "Descompón " + N(e.numbers.at(0)) + " en factores primos."; },
     FactorisationKey,
     [](const Exercise& e) { return N(e.numbers.at(0)) + " = " + FactorisationKey(e); },
     [](const Exercise& e, std::string_view a) { return CheckFactorisation(e.numbers.at(0), a); },
     [](const Exercise& e) { return Joined(FactorisationSection(e.numbers.at(0)), TreeSection(e.numbers.at(0))); },
     [](const Exercise& e) { return FactoriseSteps(e.numbers.at(0)); }},
    {{Kind::Gcd, "m.c.d.", Takes::Series, kNeedsTwo, "mcd"},
     [](const Plan& p, Draws& d) { return DrawGroupOf(p, d, false); },
     [](const Plan& p) { return UnfitGroup(p, false, "m.c.d."); },
     [](const Exercise& e) { return "Calcula el m.c.d. de " + NumberList(e.numbers) + "."; },
     [](const Exercise& e) { return N(Gcd(e)); },
     [](const Exercise& e) { return "m.c.d.(" + Names(e.numbers) + ") = " + N(Gcd(e)); },
     [](const Exercise& e, std::string_view a) { return CheckGcd(e.numbers, a); },
     [](const Exercise& e) { return GroupSolution(e.numbers); },
     [](const Exercise& e) { return GcdSteps(e.numbers); }},
    {{Kind::Lcm, "m.c.m.", Takes::Series, kNeedsTwo, "mcm"},
     [](const Plan& p, Draws& d) { return DrawGroupOf(p, d, true); },
     [](const Plan& p) { return UnfitGroup(p, true, "m.c.m."); },
     [](const Exercise& e) { return "Calcula el m.c.m. de " + NumberList(e.numbers) + "."; },
     [](const Exercise& e) { return N(Lcm(e)); },
     [](const Exercise& e) { return "m.c.m.(" + Names(e.numbers) + ") = " + N(Lcm(e)); },
     [](const Exercise& e, std::string_view a) { return CheckLcm(e.numbers, a); },
     [](const Exercise& e) { return GroupSolution(e.numbers); },
     [](const Exercise& e) { return LcmSteps(e.numbers); }},
    {{Kind::ToBase, "Pasar a base b", Takes::N, kNeedsN, "a-base"},
     DrawBase,
     NoUnfit,
     [](const Exercise& e) { return "Escribe " + N(e.numbers.at(0)) + " en base " + std::to_string(e.base) + "."; },
     ToBaseKey,
     [](const Exercise& e) { return N(e.numbers.at(0)) + " en base " + std::to_string(e.base) + ": " + ToBaseKey(e); },
     [](const Exercise& e, std::string_view a) { return CheckToBase(e.numbers.at(0), e.base, a); },
     [](const Exercise& e) { return BaseSection(e.numbers.at(0), e.base); },
     [](const Exercise& e) { return ToBaseSteps(e.numbers.at(0), e.base); }},
    {{Kind::FromBase, "Pasar a decimal", Takes::N, kNeedsN, "a-decimal"},
     DrawBase,
     NoUnfit,
     FromBaseQuestion,
     FromBaseKey,
     [](const Exercise& e) { return e.digits + " en base " + std::to_string(e.base) + " = " + FromBaseKey(e); },
     [](const Exercise& e, std::string_view a) { return CheckFromBase(e.digits, e.base, a); },
     FromBaseSolution,
     [](const Exercise& e) { return FromBaseSteps(e.digits, e.base); }},
    {{Kind::IsPrime, "\u00BFEs primo?", Takes::N, kNeedsN, "primo"},
     DrawIsPrime,
     UnfitIsPrime,
     [](const Exercise& e) {
         const std::string n = N(e.numbers.at(0));
         return "\u00BFEs primo " + n + "? Responde «sí» o «no»; si no lo es, escribe también un divisor suyo " +
                "distinto de 1 y de " + n + ".";
     },
     IsPrimeAnswer,
     IsPrimeKeyLine,
     [](const Exercise& e, std::string_view a) { return CheckIsPrime(e.numbers.at(0), a); },
     [](const Exercise& e) { return PrimalitySolution(e.numbers.at(0)); },
     [](const Exercise& e) { return IsPrimeSteps(e.numbers.at(0)); }},
    {{Kind::Divisors, "Divisores de N", Takes::N, kNeedsN, "divisores"},
     DrawDivisors,
     UnfitDivisors,
     [](const Exercise& e) {
         return "Escribe todos los divisores de " + N(e.numbers.at(0)) + ", separados por comas.";
     },
     DivisorList,
     [](const Exercise& e) { return "D(" + N(e.numbers.at(0)) + ") = {" + DivisorList(e) + "}"; },
     [](const Exercise& e, std::string_view a) { return CheckDivisors(e.numbers.at(0), a); },
     [](const Exercise& e) { return DivisorsSolution(e.numbers.at(0)); },
     [](const Exercise& e) { return DivisorSteps(e.numbers.at(0)); }},
    {{Kind::Problem, "Problemas de m.c.d. y m.c.m.", Takes::Series, kNeedsTwo, "problemas"},
     DrawProblem,
     UnfitProblem,
     [](const Exercise& e) { return StoryOf(e).statement(e.numbers); },
     ProblemAnswer,
     ProblemKeyLine,
     [](const Exercise& e, std::string_view a) {
         const Story& s = StoryOf(e);
         return CheckProblem(e.numbers, s.gcd, s.which, a);
     },
     [](const Exercise& e) { return ProblemSolution(StoryOf(e), e.numbers); },
     ProblemSteps},
    {{Kind::Binary, "Base 2 (ida y vuelta)", Takes::N, kNeedsN, "base-2"},
     DrawBinary,
     NoUnfit,
     [](const Exercise& e) {
         // The choice made here must be the same in the other functions of this row, or the
         // question and its key would describe different directions.
         return e.from_base ? FromBaseQuestion(e) : "Escribe " + N(e.numbers.at(0)) + " en base 2.";
     },
     [](const Exercise& e) { return e.from_base ? FromBaseKey(e) : ToBaseKey(e); },
     [](const Exercise& e) {
         return e.from_base ? e.digits + " en base 2 = " + FromBaseKey(e)
                            : N(e.numbers.at(0)) + " en base 2: " + ToBaseKey(e);
     },
     [](const Exercise& e, std::string_view a) {
         return e.from_base ? CheckFromBase(e.digits, 2, a) : CheckToBase(e.numbers.at(0), 2, a);
     },
     [](const Exercise& e) { return e.from_base ? FromBaseSolution(e) : BaseSection(e.numbers.at(0), 2); },
     [](const Exercise& e) { return e.from_base ? FromBaseSteps(e.digits, 2) : ToBaseSteps(e.numbers.at(0), 2); }},
};

// The kind is used directly as an index with no bounds check, so a new kind needs its row at the
// matching position.
const Rules& RulesOf(Kind kind) { return kRules[static_cast<std::size_t>(kind)]; }

// Kinds() hands out a view of this array, so it has to live as long as the program. It is defined
// after kRules because it copies from it, and variables of one file are initialised in order.
const std::array<KindInfo, std::size(kRules)> kInfos = [] {
    std::array<KindInfo, std::size(kRules)> infos{};
    for (std::size_t k = 0; k < infos.size(); ++k) infos[k] = kRules[k].info;
    return infos;
}();

// Levels and group sizes outside the known ones become 0, which the drawing functions read as "use
// the range" and "free to choose". Unfit and Draw both start from this, so they judge the same
// plan.
Plan Cleaned(const Plan& plan) {
    Plan p = plan;
    p.range = Clean(plan.range);
    if (!AtLevel(p)) p.level = 0;
    if (p.group != 2 && p.group != 3) p.group = 0;
    return p;
}

bool IsGroupKind(Kind k) { return k == Kind::Gcd || k == Kind::Lcm || k == Kind::Problem; }

// The numbers of the series an m.c.d., m.c.m. or problem takes: all but 0.
std::vector<std::int32_t> GroupOfSeries(const Board& board) {
    std::vector<std::int32_t> v;
    // Repeats go too, and the first appearance sets the order: 12, 0, 18, 12 gives 12, 18.
    for (std::int32_t s : board.series)
        if (s > 0 && std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
    return v;
}

// The first number of the board at least `least`: N, or else the series' in order.
std::optional<std::int32_t> BoardNumber(const Board& board, std::int32_t least) {
    // N is passed over when it is too small: with N = 1 and a series of 0, 1, 15, a least of 2
    // gives 15.
    if (board.n && *board.n >= least) return board.n;
    for (std::int32_t s : board.series)
        if (s >= least) return s;
    return std::nullopt;
}

// A story for numbers from the board: one that suits their count, chosen by their sum, with an
// m.c.m. story only when the m.c.m. stays within the program's range.
int StoryFor(const std::vector<std::int32_t>& numbers) {
    const std::span<const Story> stories = Stories();
    std::int64_t sum = 0;
    for (std::int32_t x : numbers) sum += x;
    // An m.c.m. past 64 bits counts as kMax + 1, and so as not fitting.
    const bool lcm_fits = numbers::LcmOf(numbers).value_or(kMax + 1) <= kMax;
    // The sum replaces chance, so the same numbers bring up the same story each time. The 64-bit
    // sum keeps large numbers from overflowing.
    const auto first = static_cast<std::size_t>(sum % static_cast<std::int64_t>(stories.size()));
    for (std::size_t k = 0; k < stories.size(); ++k) {
        const std::size_t s = (first + k) % stories.size();
        if ((numbers.size() == 3 && !stories[s].three) || (!stories[s].gcd && !lcm_fits)) continue;
        return static_cast<int>(s);
    }
    return 1;  // the ropes: an m.c.d. for two or three numbers
}

}  // namespace

std::span<const KindInfo> Kinds() { return kInfos; }

const KindInfo& InfoOf(Kind kind) { return RulesOf(kind).info; }

std::string KindName(Kind kind) { return InfoOf(kind).name; }

// This and the methods below only pass the exercise to its row, so `kind` must be set before any
// of them is called.
std::string Exercise::Question() const { return RulesOf(kind).question(*this); }
std::string Exercise::Answer() const { return RulesOf(kind).answer(*this); }
std::string Exercise::KeyLine() const { return RulesOf(kind).key_line(*this); }
Verdict Exercise::Check(std::string_view answer) const { return RulesOf(kind).check(*this, answer); }
Document Exercise::Solution() const { return RulesOf(kind).solution(*this); }
std::vector<std::string> Exercise::Steps() const { return RulesOf(kind).steps(*this); }

// A group is trivial when its answer is one of its own numbers: the m.c.d. of 6 and 18 is 6, the
// smallest, and the m.c.m. of 4 and 12 is 12, the largest.
bool Exercise::Trivial() const {
    // An empty group has no smallest or largest number to read, so it is turned away first.
    if (!IsGroupKind(kind) || numbers.empty()) return false;
    const bool gcd = kind == Kind::Gcd || (kind == Kind::Problem && StoryOf(*this).gcd);
    return gcd ? Gcd(*this) == *std::min_element(numbers.begin(), numbers.end())
               : Lcm(*this) == *std::max_element(numbers.begin(), numbers.end());
}

std::string Exercise::Identity() const {
    std::vector<std::int32_t> sorted = numbers;
    // Order does not change an m.c.d. or an m.c.m., so 12, 18 and 18, 12 count as the same
    // exercise.
    if (IsGroupKind(kind)) std::sort(sorted.begin(), sorted.end());
    // Separators keep the fields apart. Reading 101 in base 2 gives "8:5,:2:101:1:", and writing 5
    // in base 2 differs only in the flag, which is 0.
    std::string id = std::to_string(static_cast<int>(kind)) + ":";
    for (std::int32_t x : sorted) id += std::to_string(x) + ",";
    id += ":" + std::to_string(base) + ":" + digits + ":" + (from_base ? "1" : "0") + ":" +
          (kind == Kind::Problem ? std::to_string(story) : std::string());
    return id;
}

bool Exercise::SameAs(const Exercise& other) const { return Identity() == other.Identity(); }

std::uint64_t Draws::Next() {
    // splitmix64: the same sequence everywhere.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    // Unsigned arithmetic wraps in a defined way, so the results do not depend on the platform. A
    // change to any constant or shift would change the exercises each seed gives.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::int64_t Draws::Between(std::int64_t low, std::int64_t high) {
    // With one value to choose from, no random number is used up. Reversed ends also give `low`.
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    // The limit is a multiple of the span, so each remainder is equally likely. On a small scale,
    // with 15 as the largest value and a span of 6, the limit is 12: values 12 to 15 are drawn
    // again and each remainder comes from exactly two values.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;  // no bias
    std::uint64_t x = Next();
    while (x >= limit) x = Next();
    return low + static_cast<std::int64_t>(x % span);
}

std::uint32_t FreshSeed() {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The result lies between 1 and kMax - 1, never 0. Two calls within the same millisecond give
    // the same seed.
    return static_cast<std::uint32_t>(ms % (kMax - 1)) + 1;
}

std::string Unfit(Kind kind, const Plan& plan) { return RulesOf(kind).unfit(Cleaned(plan)); }

Exercise Draw(Kind kind, const Plan& plan, Draws& draws) {
    const Plan p = Cleaned(plan);
    std::optional<Exercise> e = RulesOf(kind).draw(p, draws);
    if (!e) {
        const std::string why = RulesOf(kind).unfit(p);
        // The row's explanation is meant for the user. The fixed text covers a draw that failed
        // although `unfit` found nothing against the plan.
        throw std::invalid_argument(why.empty() ? "no exercise of this kind in this range" : why);
    }
    // The row functions leave the kind unset, and functions such as DrawBase serve two kinds, so
    // it is filled in here.
    e->kind = kind;
    return *e;
}

// The zeros mean no level and a free group size.
Exercise Draw(Kind kind, Range range, Draws& draws) { return Draw(kind, Plan{0, range, 0}, draws); }

bool Variety::Welcome(const Exercise& e) const {
    if (seen_.count(e.Identity()) > 0) return false;
    if (!e.Trivial()) return true;
    // On a whole sheet at most one group exercise in five is trivial, this one included: after
    // four without any, 5·1 <= 5 lets it in; after three, 5·1 <= 4 does not.
    if (whole_sheet_) return 5 * (trivial_ + 1) <= groups_ + 1;
    // Outside a sheet a trivial exercise needs four group exercises before it, none of them
    // trivial.
    return std::find(recent_.begin(), recent_.end(), true) == recent_.end() && recent_.size() >= 4;
}

void Variety::Took(const Exercise& e) {
    // Without a sheet only the latest exercise is remembered, so just an immediate repeat is
    // refused.
    if (!whole_sheet_) seen_.clear();
    seen_.insert(e.Identity());
    // Other kinds are never trivial, and counting them would loosen the limit of one in five.
    if (!IsGroupKind(e.kind)) return;
    ++groups_;
    if (e.Trivial()) ++trivial_;
    recent_.push_back(e.Trivial());
    if (recent_.size() > 4) recent_.erase(recent_.begin());
}

Exercise DrawVaried(Kind kind, const Plan& plan, Draws& draws, Variety& variety) {
    Exercise e = Draw(kind, plan, draws);
    // After 40 more draws the last one is accepted even if it is a repeat, so a range with a
    // single possible exercise still gives one.
    for (int attempt = 0; attempt < 40 && !variety.Welcome(e); ++attempt) e = Draw(kind, plan, draws);
    variety.Took(e);
    return e;
}

// An exercise with empty `numbers` means the board cannot give one; MissingFromBoard reads exactly
// that sign.
Exercise FromBoard(Kind kind, const Board& board) {
    Exercise e;
    e.kind = kind;
    const int chosen = board.chosen_base.value_or(0);
    // A missing base, 10, or one outside 2 to 16 becomes 2.
    e.base = chosen >= 2 && chosen <= 16 && chosen != 10 ? chosen : 2;
    if (IsGroupKind(kind)) {
        const std::vector<std::int32_t> group = GroupOfSeries(board);
        // A problem takes at most three numbers, while a plain m.c.d. or m.c.m. takes the whole
        // series.
        if (group.size() < 2 || (kind == Kind::Problem && group.size() > 3)) return e;
        const std::optional<std::int64_t> lcm = numbers::LcmOf(group);
        // An m.c.m. past 64 bits rules out all three group kinds, the m.c.d. included. Between
        // kMax and that limit only Kind::Lcm is refused, since StoryFor can still give a problem
        // an m.c.d. story.
        if (!lcm || (kind == Kind::Lcm && *lcm > kMax)) return e;
        e.numbers = group;
        if (kind == Kind::Problem) e.story = StoryFor(group);
        return e;
    }
    const std::int32_t least = kind == Kind::Factorise || kind == Kind::IsPrime ? 2 : kind == Kind::Divisors ? 1 : 0;
    std::optional<std::int32_t> n = BoardNumber(board, least);
    // Changes of base take the last number of the series when there is no N, where the other kinds
    // take the first that is large enough: from 5, 9, 12 the divisors use 5 and a change of base
    // uses 12.
    if (least == 0 && !board.n && !board.series.empty()) n = board.series.back();
    if (!n) return e;
    e.numbers = {*n};
    // This kind ignores the base chosen on the board, and must do so before the digits are
    // written.
    if (kind == Kind::Binary) e.base = 2;
    if (kind == Kind::ToBase || kind == Kind::FromBase || kind == Kind::Binary)
        e.digits = numbers::ToBase(*n, static_cast<std::uint8_t>(e.base));
    return e;
}

std::string MissingFromBoard(Kind kind, const Board& board) {
    // The real conversion is tried first, so this function and FromBoard cannot disagree on
    // whether something is missing.
    if (!FromBoard(kind, board).numbers.empty()) return {};
    if (IsGroupKind(kind)) {
        const std::vector<std::int32_t> group = GroupOfSeries(board);
        const bool zero = std::find(board.series.begin(), board.series.end(), 0) != board.series.end();
        if (group.size() < 2)
            return zero ? "La serie necesita al menos dos números distintos de 0." : InfoOf(kind).missing;
        if (kind == Kind::Problem && group.size() > 3)
            return "Un problema usa 2 o 3 números, y la serie tiene " + std::to_string(group.size()) +
                   (zero ? " sin contar el 0." : ".");
        // The tests above follow the refusals in FromBoard, so the size of the m.c.m. is the only
        // cause left.
        return std::string("El m.c.m. de la serie") + (zero ? " sin el 0" : "") + " pasa de " + N(kMax) + ".";
    }
    const char* need = kind == Kind::Factorise  ? "para descomponer hace falta un número mayor que 1"
                       : kind == Kind::IsPrime  ? "para preguntar si es primo hace falta un número mayor que 1"
                       : kind == Kind::Divisors ? "para buscar divisores hace falta un número mayor que 0"
                                                : nullptr;
    // Changes of base have no minimum to explain, and an empty board needs only the general
    // request for numbers.
    if (need == nullptr || (!board.n && board.series.empty())) return InfoOf(kind).missing;
    // The message says what the board has before what is needed: with N = 1 and an empty series it
    // reports both, then asks for a number above 1.
    std::string have = board.n ? "N vale " + N(*board.n) : std::string("No hay N");
    have += board.series.empty() ? " y la serie está vacía" : " y la serie no tiene ninguno";
    return have + ": " + need + ".";
}

Exercise FromMainWindow(Kind kind, const std::vector<std::int32_t>& series, std::int32_t n, bool has_n,
                        int chosen_base) {
    Board board;
    board.series = series;
    // The separate flag lets N be 0 without being taken for no N; a chosen base of 0, in contrast,
    // stands for none.
    if (has_n) board.n = n;
    if (chosen_base != 0) board.chosen_base = chosen_base;
    return FromBoard(kind, board);
}

}  // namespace learn

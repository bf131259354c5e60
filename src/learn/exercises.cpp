// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/exercises.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <stdexcept>

#include "learn/procedure.h"
#include "numbers/arith.h"
#include "numbers/notation.h"
#include "util/limits.h"

namespace learn {

namespace {

// Held in 64 bits so that kMax + 1, which stands for "beyond the range", cannot overflow.
constexpr std::int64_t kMax = util::kMaxInteger;

std::string Str(std::int64_t v) { return std::to_string(v); }

// The lcm within the program's range, or kMax + 1 beyond it.
std::int64_t LcmWithin(const std::vector<std::int32_t>& numbers) {
    // No lcm at all and one that is too large both become kMax + 1, so Group needs a single
    // comparison.
    const std::optional<std::int64_t> l = numbers::LcmOf(numbers);
    return l && *l <= kMax ? *l : kMax + 1;
}

// A base other than 10, from 2 to 16.
int OtherBase(Draws& draws) {
    // 14 equally likely values for 14 bases: 2 to 9 stay, 10 to 15 move up to 11 to 16, which
    // leaves out 10.
    const int b = static_cast<int>(draws.Between(2, 15));
    return b >= 10 ? b + 1 : b;
}

// Two or three distinct numbers in the range whose lcm stays within the program's range, most
// of the time with a common factor.
std::vector<std::int32_t> Group(Range r, Draws& draws) {
    const std::size_t count = draws.Between(1, 10) <= 7 ? 2 : 3;
    const std::int64_t span = static_cast<std::int64_t>(r.high) - r.low + 1;
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::vector<std::int32_t> v;
        // Eight times in ten, and only from 4 up, where half of the highest number is at least 2
        // and can be a factor.
        const bool common = draws.Between(1, 10) <= 8 && r.high >= 4;
        // At most half of the highest number, so that both the factor and its double lie below the
        // top: with 50 it is drawn from 2 to 25.
        const std::int64_t factor =
            common ? draws.Between(2, std::max<std::int64_t>(2, std::min<std::int64_t>(r.high / 2, 99))) : 1;
        for (int tries = 0; v.size() < count && tries < 50; ++tries) {
            std::int64_t n = 0;
            if (common) {
                // The first and last multiples in the range, as counts of the factor: for 10 to 50
                // and factor 6, lo = 15 / 6 = 2 and hi = 8, which gives 12 to 48. Taking low as at
                // least 1 keeps 0 out.
                const std::int64_t lo = (std::max<std::int64_t>(r.low, 1) + factor - 1) / factor, hi = r.high / factor;
                if (lo > hi) break;
                n = factor * draws.Between(lo, hi);
            } else {
                n = r.low + draws.Between(0, span - 1);
            }
            // Zeros and repeats are dropped; a group still short after 50 tries is thrown away and
            // a new attempt begins.
            if (n >= 1 && std::find(v.begin(), v.end(), n) == v.end()) v.push_back(static_cast<std::int32_t>(n));
        }
        if (v.size() == count && LcmWithin(v) <= kMax) return v;
    }
    // A range too narrow for that: the lowest numbers of it.
    std::vector<std::int32_t> v{std::max(r.low, 1)};
    // Gives two distinct numbers from 1 up, even if one has to lie outside the range: 5 to 5 gives
    // 5 and 1, and 0 to 0 gives 1 and 2.
    if (v[0] < r.high)
        v.push_back(v[0] + 1);
    else
        v.push_back(v[0] == 1 ? 2 : 1);
    return v;
}

// The numbers of a gcd or lcm, as its key writes them: "12, 18".
std::string Names(const std::vector<std::int32_t>& numbers) {
    std::string names;
    for (std::size_t k = 0; k < numbers.size(); ++k) names += (k > 0 ? ", " : "") + Str(numbers[k]);
    return names;
}

Document Joined(Document first, const Document& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// ---- Each kind: how it is drawn, asked, answered, checked and worked out ----

void DrawFactorise(Exercise& e, Range r, Draws& draws) {
    // A number with at least two prime factors when the range has one; a prime otherwise.
    const auto composite = [](std::int32_t n) { return n >= 4 && !numbers::IsPrime(n); };
    std::int32_t n = 0;
    // The loop starts because 0 does not count as composite, and stops at the first composite
    // number. The limit of 1000 ends it for ranges without one, such as 13 to 13.
    for (int attempt = 0; attempt < 1000 && r.high >= 4 && !composite(n); ++attempt)
        n = static_cast<std::int32_t>(draws.Between(std::max(r.low, 4), r.high));
    // Here the number may be prime. Both ends are raised to 2, so a range of 0 to 1 gives 2, which
    // can still be factorised.
    if (!composite(n)) n = static_cast<std::int32_t>(draws.Between(std::max(r.low, 2), std::max(r.high, 2)));
    e.numbers = {n};
}

void DrawGroup(Exercise& e, Range r, Draws& draws) { e.numbers = Group(r, draws); }

// The number is drawn before the base; swapping the two would change the exercises that a given
// seed produces. The digits need both, so they come last.
void DrawBase(Exercise& e, Range r, Draws& draws) {
    e.numbers = {static_cast<std::int32_t>(draws.Between(r.low, r.high))};
    e.base = OtherBase(draws);
    e.digits = numbers::ToBase(e.numbers[0], static_cast<std::uint8_t>(e.base));
}

// at(0) throws std::out_of_range when the exercise has no number, as can happen with one from
// FromBoard.
std::string FactorisationKey(const Exercise& e) {
    std::vector<std::pair<std::int32_t, int>> f;
    for (const numbers::PrimePower& p : numbers::PrimeFactors(e.numbers.at(0))) f.emplace_back(p.prime, p.exponent);
    return PowerProduct(f);
}

std::string ToBaseKey(const Exercise& e) { return numbers::ToBase(e.numbers.at(0), static_cast<std::uint8_t>(e.base)); }

// Read back from the digits that the question shows, so the key answers exactly what was asked.
std::string FromBaseKey(const Exercise& e) {
    return Str(numbers::FromBase(static_cast<std::uint8_t>(e.base), e.digits));
}

Document FromBaseSolution(const Exercise& e) {
    const std::int32_t n = numbers::FromBase(static_cast<std::uint8_t>(e.base), e.digits);
    // For "1011" in base 2 this is 8 + 0 + 2 + 1 = 11, the value the sum below is written for.
    Document d{Heading(e.digits + " en base " + Str(e.base) + " a base 10")};
    d.push_back(Text("Cada dígito se multiplica por la potencia de " + Str(e.base) +
                     " que le toca según su lugar, empezando por la derecha con " + Str(e.base) + "⁰ = 1, y se suma:"));
    d.push_back(Formula(PowerSum(n, e.base)));
    return d;
}

// What sets one kind of exercise apart from another, gathered in a row of functions. Draw calls
// `draw` with a range already put in order and clamped; the methods of Exercise call the others
// with the exercise itself. The functions keep no state: what they need is in the exercise.
struct Rules {
    KindInfo info;
    void (*draw)(Exercise&, Range, Draws&);
    std::string (*question)(const Exercise&);
    std::string (*answer)(const Exercise&);
    std::string (*key_line)(const Exercise&);
    Verdict (*check)(const Exercise&, std::string_view);
    Document (*solution)(const Exercise&);
};

const char* const kNeedsN = "Escribe antes un número en la ventana principal.";
const char* const kNeedsTwo = "La serie necesita al menos dos números.";

// In the order of Kind.
const Rules kRules[] = {
    {{Kind::Factorise, "Descomponer", Takes::N, kNeedsN},
     DrawFactorise,
     [](const Exercise& e) { return "Descompón " + Str(e.numbers.at(0)) + " en factores primos."; },
     FactorisationKey,
     [](const Exercise& e) { return Str(e.numbers.at(0)) + " = " + FactorisationKey(e); },
     [](const Exercise& e, std::string_view a) { return CheckFactorisation(e.numbers.at(0), a); },
     [](const Exercise& e) { return Joined(FactorisationSection(e.numbers.at(0)), TreeSection(e.numbers.at(0))); }},
    {{Kind::Gcd, "mcd", Takes::Series, kNeedsTwo},
     DrawGroup,
     [](const Exercise& e) { return "Calcula el mcd de " + ListText(e.numbers) + "."; },
     [](const Exercise& e) { return Str(numbers::GcdOf(e.numbers)); },
     [](const Exercise& e) { return "mcd(" + Names(e.numbers) + ") = " + Str(numbers::GcdOf(e.numbers)); },
     [](const Exercise& e, std::string_view a) { return CheckGcd(e.numbers, a); },
     [](const Exercise& e) { return Joined(GcdLcmSection(e.numbers), EuclidSection(e.numbers)); }},
    {{Kind::Lcm, "MCM", Takes::Series, kNeedsTwo},
     DrawGroup,
     [](const Exercise& e) { return "Calcula el MCM de " + ListText(e.numbers) + "."; },
     [](const Exercise& e) { return Str(LcmWithin(e.numbers)); },
     [](const Exercise& e) { return "MCM(" + Names(e.numbers) + ") = " + Str(LcmWithin(e.numbers)); },
     [](const Exercise& e, std::string_view a) { return CheckLcm(e.numbers, a); },
     [](const Exercise& e) { return Joined(GcdLcmSection(e.numbers), EuclidSection(e.numbers)); }},
    {{Kind::ToBase, "Pasar a base b", Takes::N, kNeedsN},
     DrawBase,
     [](const Exercise& e) { return "Escribe " + Str(e.numbers.at(0)) + " en base " + Str(e.base) + "."; },
     ToBaseKey,
     [](const Exercise& e) { return Str(e.numbers.at(0)) + " en base " + Str(e.base) + ": " + ToBaseKey(e); },
     [](const Exercise& e, std::string_view a) { return CheckToBase(e.numbers.at(0), e.base, a); },
     [](const Exercise& e) { return BaseSection(e.numbers.at(0), e.base); }},
    {{Kind::FromBase, "Pasar a decimal", Takes::N, kNeedsN},
     DrawBase,
     [](const Exercise& e) {
         return "¿Cuánto vale " + e.digits + " en base " + Str(e.base) + "? Escríbelo en base 10.";
     },
     FromBaseKey,
     [](const Exercise& e) { return e.digits + " en base " + Str(e.base) + " = " + FromBaseKey(e); },
     [](const Exercise& e, std::string_view a) { return CheckFromBase(e.digits, e.base, a); },
     FromBaseSolution},
};

// The kind's value is the row's index, so a new kind needs its row at the same place in kRules; a
// row out of place would answer for another kind.
const Rules& RulesOf(Kind kind) { return kRules[static_cast<std::size_t>(kind)]; }

// A copy of the info of each row, side by side, so that Kinds() can hand out a span. It must stay
// below kRules, as it is filled from it when the program starts.
const std::array<KindInfo, std::size(kRules)> kInfos = [] {
    std::array<KindInfo, std::size(kRules)> infos{};
    for (std::size_t k = 0; k < infos.size(); ++k) infos[k] = kRules[k].info;
    return infos;
}();

}  // namespace

std::span<const KindInfo> Kinds() { return kInfos; }

const KindInfo& InfoOf(Kind kind) { return RulesOf(kind).info; }

std::string KindName(Kind kind) { return InfoOf(kind).name; }

// Like the four methods after it, it passes the exercise to the functions of its kind, so a new
// kind needs no change here.
std::string Exercise::Question() const { return RulesOf(kind).question(*this); }
std::string Exercise::Answer() const { return RulesOf(kind).answer(*this); }
std::string Exercise::KeyLine() const { return RulesOf(kind).key_line(*this); }
Verdict Exercise::Check(std::string_view answer) const { return RulesOf(kind).check(*this, answer); }
Document Exercise::Solution() const { return RulesOf(kind).solution(*this); }

std::uint64_t Draws::Next() {
    // splitmix64: the same sequence everywhere.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::int64_t Draws::Between(std::int64_t low, std::int64_t high) {
    // Returns without taking a number from the sequence, so a range of one value leaves the draws
    // that follow as they were.
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    // The largest multiple of span that fits; draws from there up are repeated, since they would
    // favour the low remainders. For 2 to 15 the span is 14 and UINT64_MAX % 14 is 1, so the top
    // two values are drawn again, and x % 14 then gives 0 to 13 evenly.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;  // no bias
    std::uint64_t x = Next();
    while (x >= limit) x = Next();
    return low + static_cast<std::int64_t>(x % span);
}

std::uint32_t FreshSeed() {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The remainder goes from 0 to kMax − 2, so the seed goes from 1 to kMax − 1 and is not 0. Two
    // calls within the same millisecond give the same seed.
    return static_cast<std::uint32_t>(ms % (kMax - 1)) + 1;
}

Exercise Draw(Kind kind, Range range, Draws& draws) {
    // The ends may come in either order and out of bounds: 50 and −5 become 0 to 50. The draw
    // functions rely on low ≤ high and on neither being negative.
    const Range r{std::clamp<std::int32_t>(std::min(range.low, range.high), 0, util::kMaxInteger),
                  std::clamp<std::int32_t>(std::max(range.low, range.high), 0, util::kMaxInteger)};
    Exercise e;
    e.kind = kind;
    RulesOf(kind).draw(e, r, draws);
    return e;
}

// Takes the exercise from what the board holds instead of drawing it. When the board lacks what
// the kind needs, `numbers` stays empty, and that is how a caller can tell.
Exercise FromBoard(Kind kind, const Board& board) {
    Exercise e;
    e.kind = kind;
    const int chosen = board.chosen_base.value_or(0);
    // No base chosen, one outside 2 to 16, or 10 itself, which would leave nothing to convert, all
    // give base 2.
    e.base = chosen >= 2 && chosen <= 16 && chosen != 10 ? chosen : 2;
    if (InfoOf(kind).takes == Takes::Series) {
        if (board.series.size() >= 2) e.numbers = board.series;
        return e;
    }
    if (kind == Kind::Factorise) {
        // A number with prime factors: N, or else the first such number of the series.
        if (board.n && *board.n >= 2)
            e.numbers = {*board.n};
        else
            for (std::int32_t s : board.series)
                if (s >= 2) {
                    e.numbers = {s};
                    break;
                }
        return e;
    }
    // Without N the last number of the series is used, whereas factorising takes the first one
    // that is 2 or more.
    if (board.n)
        e.numbers = {*board.n};
    else if (!board.series.empty())
        e.numbers = {board.series.back()};
    if (!e.numbers.empty()) e.digits = numbers::ToBase(e.numbers[0], static_cast<std::uint8_t>(e.base));
    return e;
}

Exercise FromMainWindow(Kind kind, const std::vector<std::int32_t>& series, std::int32_t n, bool has_n,
                        int chosen_base) {
    Board board;
    board.series = series;
    if (has_n) board.n = n;
    // 0 stands for no base chosen.
    if (chosen_base != 0) board.chosen_base = chosen_base;
    return FromBoard(kind, board);
}

std::vector<Exercise> MakeSheet(const SheetRequest& request) {
    // The kinds are taken in turn by a remainder, and dividing by a size of 0 is undefined.
    if (request.kinds.empty()) throw std::invalid_argument("MakeSheet: no kind of exercise");
    // One sequence serves the whole sheet, so each exercise depends on the draws before it:
    // another order of kinds changes the numbers too.
    Draws draws(request.seed);
    std::vector<Exercise> sheet;
    const int count = std::clamp(request.count, 1, 100);
    // With two kinds and a count of 5 the sheet goes first, second, first, second, first.
    for (int i = 0; i < count; ++i)
        sheet.push_back(Draw(request.kinds[static_cast<std::size_t>(i) % request.kinds.size()], request.range, draws));
    return sheet;
}

Document SheetDocument(const SheetRequest& request, const std::vector<Exercise>& exercises) {
    Document d{Heading("Hoja de ejercicios")};
    d.push_back(Text("Números de " + Str(std::min(request.range.low, request.range.high)) + " a " +
                     Str(std::max(request.range.low, request.range.high)) + ". Semilla " + Str(request.seed) +
                     " (la misma semilla da la misma hoja)."));
    d.push_back(Text("Nombre: ______________________________    Fecha: ____________"));
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        d.push_back(Text(Str(static_cast<std::int64_t>(i) + 1) + ". " + exercises[i].Question()));
        d.push_back(Text(""));  // room for the working
        d.push_back(Text("    Respuesta: ________________________________"));
        d.push_back(Text(""));
    }
    d.push_back(Heading(kKeyHeading));
    // Set on the heading just added, so that the answers start on a page of their own.
    d.back().new_page = true;
    // Repeated here so that a key parted from its sheet can be matched to it.
    d.push_back(Text("Semilla " + Str(request.seed) + "."));
    for (std::size_t i = 0; i < exercises.size(); ++i)
        d.push_back(Text(Str(static_cast<std::int64_t>(i) + 1) + ". " + exercises[i].KeyLine()));
    return d;
}

}  // namespace learn

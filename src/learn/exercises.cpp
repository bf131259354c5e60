// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/exercises.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "learn/procedure.h"
#include "numbers/arith.h"
#include "numbers/notation.h"

namespace learn {

namespace {

constexpr std::int64_t kMax = 2147483647;

std::string Str(std::int64_t v) { return std::to_string(v); }

std::string List(const std::vector<std::int32_t>& numbers) {
    std::string out;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (k > 0) out += k + 1 == numbers.size() ? " y " : ", ";
        out += Str(numbers[k]);
    }
    return out;
}

std::int64_t GcdOf(const std::vector<std::int32_t>& v) {
    std::int64_t g = 0;
    for (std::int32_t n : v) g = std::gcd(g, static_cast<std::int64_t>(n));
    return g;
}

std::int64_t LcmOf(const std::vector<std::int32_t>& v) {
    std::int64_t l = 1;
    for (std::int32_t n : v) {
        if (n == 0) return 0;
        l = l / std::gcd(l, static_cast<std::int64_t>(n)) * n;
        if (l > kMax) return kMax + 1;
    }
    return l;
}

bool Composite(std::int32_t n) {
    int count = 0;
    for (const numbers::PrimePower& f : numbers::PrimeFactors(n)) count += f.exponent;
    return count >= 2;
}

// A base other than 10, from 2 to 16.
int OtherBase(Draws& draws) {
    const int b = static_cast<int>(draws.Between(2, 15));
    return b >= 10 ? b + 1 : b;
}

// Two or three distinct numbers in the range whose lcm stays within 2147483647, most of the
// time with a common factor.
std::vector<std::int32_t> Group(Range r, Draws& draws) {
    const std::size_t count = draws.Between(1, 10) <= 7 ? 2 : 3;
    const std::int64_t span = static_cast<std::int64_t>(r.high) - r.low + 1;
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::vector<std::int32_t> v;
        const bool common = draws.Between(1, 10) <= 8 && r.high >= 4;
        const std::int64_t factor =
            common ? draws.Between(2, std::max<std::int64_t>(2, std::min<std::int64_t>(r.high / 2, 99))) : 1;
        for (int tries = 0; v.size() < count && tries < 50; ++tries) {
            std::int64_t n = 0;
            if (common) {
                const std::int64_t lo = (std::max<std::int64_t>(r.low, 1) + factor - 1) / factor, hi = r.high / factor;
                if (lo > hi) break;
                n = factor * draws.Between(lo, hi);
            } else {
                n = r.low + draws.Between(0, span - 1);
            }
            if (n >= 1 && std::find(v.begin(), v.end(), n) == v.end()) v.push_back(static_cast<std::int32_t>(n));
        }
        if (v.size() == count && LcmOf(v) <= kMax) return v;
    }
    // A range too narrow for that: the lowest numbers of it.
    std::vector<std::int32_t> v{std::max(r.low, 1)};
    if (v[0] < r.high)
        v.push_back(v[0] + 1);
    else
        v.push_back(v[0] == 1 ? 2 : 1);
    return v;
}

}  // namespace

std::string KindName(Kind kind) {
    switch (kind) {
    case Kind::Factorise: return "Descomponer";
    case Kind::Gcd: return "mcd";
    case Kind::Lcm: return "MCM";
    case Kind::ToBase: return "Pasar a base b";
    case Kind::FromBase: return "Pasar a decimal";
    }
    return {};
}

std::string Exercise::Question() const {
    switch (kind) {
    case Kind::Factorise: return "Descompón " + Str(numbers.at(0)) + " en factores primos.";
    case Kind::Gcd: return "Calcula el mcd de " + List(numbers) + ".";
    case Kind::Lcm: return "Calcula el MCM de " + List(numbers) + ".";
    case Kind::ToBase: return "Escribe " + Str(numbers.at(0)) + " en base " + Str(base) + ".";
    case Kind::FromBase: return "¿Cuánto vale " + digits + " en base " + Str(base) + "? Escríbelo en base 10.";
    }
    return {};
}

std::string Exercise::Answer() const {
    switch (kind) {
    case Kind::Factorise: {
        std::vector<std::pair<std::int32_t, int>> f;
        for (const numbers::PrimePower& p : numbers::PrimeFactors(numbers.at(0))) f.emplace_back(p.prime, p.exponent);
        return PowerProduct(f);
    }
    case Kind::Gcd: return Str(GcdOf(numbers));
    case Kind::Lcm: return Str(LcmOf(numbers));
    case Kind::ToBase: return numbers::ToBase(numbers.at(0), static_cast<std::uint8_t>(base));
    case Kind::FromBase: return Str(numbers::FromBase(static_cast<std::uint8_t>(base), digits));
    }
    return {};
}

std::string Exercise::KeyLine() const {
    std::string names;
    for (std::size_t k = 0; k < numbers.size(); ++k) names += (k > 0 ? ", " : "") + Str(numbers[k]);
    switch (kind) {
    case Kind::Factorise: return Str(numbers.at(0)) + " = " + Answer();
    case Kind::Gcd: return "mcd(" + names + ") = " + Answer();
    case Kind::Lcm: return "MCM(" + names + ") = " + Answer();
    case Kind::ToBase: return Str(numbers.at(0)) + " en base " + Str(base) + ": " + Answer();
    case Kind::FromBase: return digits + " en base " + Str(base) + " = " + Answer();
    }
    return {};
}

Verdict Exercise::Check(std::string_view answer) const {
    switch (kind) {
    case Kind::Factorise: return CheckFactorisation(numbers.at(0), answer);
    case Kind::Gcd: return CheckGcd(numbers, answer);
    case Kind::Lcm: return CheckLcm(numbers, answer);
    case Kind::ToBase: return CheckToBase(numbers.at(0), base, answer);
    case Kind::FromBase: return CheckFromBase(digits, base, answer);
    }
    return {false, Hint::Unreadable, {}, 0};
}

Document Exercise::Solution() const {
    switch (kind) {
    case Kind::Factorise: {
        Document d = FactorisationSection(numbers.at(0));
        const Document tree = TreeSection(numbers.at(0));
        d.insert(d.end(), tree.begin(), tree.end());
        return d;
    }
    case Kind::Gcd:
    case Kind::Lcm: {
        Document d = GcdLcmSection(numbers);
        const Document euclid = EuclidSection(numbers);
        d.insert(d.end(), euclid.begin(), euclid.end());
        return d;
    }
    case Kind::ToBase: return BaseSection(numbers.at(0), base);
    case Kind::FromBase: {
        const std::int32_t n = numbers::FromBase(static_cast<std::uint8_t>(base), digits);
        Document d{Heading(digits + " en base " + Str(base) + " a base 10")};
        d.push_back(Text("Cada dígito se multiplica por la potencia de " + Str(base) +
                         " que le toca según su lugar, empezando por la derecha con " + Str(base) +
                         "⁰ = 1, y se suma:"));
        d.push_back(Formula(PowerSum(n, base)));
        return d;
    }
    }
    return {};
}

std::uint64_t Draws::Next() {
    // splitmix64: the same sequence everywhere.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::int64_t Draws::Between(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;  // no bias
    std::uint64_t x = Next();
    while (x >= limit) x = Next();
    return low + static_cast<std::int64_t>(x % span);
}

Exercise Draw(Kind kind, Range range, Draws& draws) {
    Range r{std::clamp<std::int32_t>(std::min(range.low, range.high), 0, static_cast<std::int32_t>(kMax)),
            std::clamp<std::int32_t>(std::max(range.low, range.high), 0, static_cast<std::int32_t>(kMax))};
    Exercise e;
    e.kind = kind;
    switch (kind) {
    case Kind::Factorise: {
        // A number with at least two prime factors when the range has one; a prime otherwise.
        std::int32_t n = 0;
        for (int attempt = 0; attempt < 1000 && r.high >= 4 && !Composite(n); ++attempt)
            n = static_cast<std::int32_t>(draws.Between(std::max(r.low, 4), r.high));
        if (!Composite(n)) n = static_cast<std::int32_t>(draws.Between(std::max(r.low, 2), std::max(r.high, 2)));
        e.numbers = {n};
        break;
    }
    case Kind::Gcd:
    case Kind::Lcm: e.numbers = Group(r, draws); break;
    case Kind::ToBase:
    case Kind::FromBase:
        e.numbers = {static_cast<std::int32_t>(draws.Between(r.low, r.high))};
        e.base = OtherBase(draws);
        e.digits = numbers::ToBase(e.numbers[0], static_cast<std::uint8_t>(e.base));
        break;
    }
    return e;
}

Exercise FromMainWindow(Kind kind, const std::vector<std::int32_t>& series, std::int32_t n, bool has_n,
                        int chosen_base) {
    Exercise e;
    e.kind = kind;
    e.base = chosen_base >= 2 && chosen_base <= 16 && chosen_base != 10 ? chosen_base : 2;
    switch (kind) {
    case Kind::Factorise:
        if (has_n && n >= 2)
            e.numbers = {n};
        else
            for (std::int32_t s : series)
                if (s >= 2) {
                    e.numbers = {s};
                    break;
                }
        break;
    case Kind::Gcd:
    case Kind::Lcm:
        if (series.size() >= 2) e.numbers = series;
        break;
    case Kind::ToBase:
    case Kind::FromBase:
        if (has_n)
            e.numbers = {n};
        else if (!series.empty())
            e.numbers = {series.back()};
        if (!e.numbers.empty()) e.digits = numbers::ToBase(e.numbers[0], static_cast<std::uint8_t>(e.base));
        break;
    }
    return e;
}

std::vector<Exercise> MakeSheet(const SheetRequest& request) {
    if (request.kinds.empty()) throw std::invalid_argument("MakeSheet: no kind of exercise");
    Draws draws(request.seed);
    std::vector<Exercise> sheet;
    const int count = std::clamp(request.count, 1, 100);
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
    d.back().new_page = true;
    d.push_back(Text("Semilla " + Str(request.seed) + "."));
    for (std::size_t i = 0; i < exercises.size(); ++i)
        d.push_back(Text(Str(static_cast<std::int64_t>(i) + 1) + ". " + exercises[i].KeyLine()));
    return d;
}

}  // namespace learn

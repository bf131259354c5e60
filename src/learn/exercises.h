// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises for practice: drawn at random in a range (interesting ones: numbers with at least
// two prime factors to factorise, numbers with a common factor most of the time for the gcd),
// each with its statement, its answer, its check and its worked solution; and exercise sheets
// with their answer key, the same for the same seed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "learn/board.h"
#include "learn/document.h"
#include "learn/practice.h"

namespace learn {

enum class Kind { Factorise, Gcd, Lcm, ToBase, FromBase };

// What an exercise of a kind is made from when it is taken from the board: its N, or its series.
enum class Takes { N, Series };

// A kind of exercise as the windows offer it.
struct KindInfo {
    Kind kind;
    const char* name;     // "Descomponer", "mcd", ...
    Takes takes;          // what "Usar la serie" takes from the board
    const char* missing;  // what to say when the board has nothing for it
};

// Every kind, in the order of Kind.
std::span<const KindInfo> Kinds();
const KindInfo& InfoOf(Kind kind);

// The kind's name as the window offers it: "Descomponer", "mcd", "MCM", "Pasar a base b",
// "Pasar a decimal".
std::string KindName(Kind kind);

struct Range {
    std::int32_t low = 2, high = 100;
};

struct Exercise {
    Kind kind = Kind::Factorise;
    std::vector<std::int32_t> numbers;  // N, or the numbers of the gcd or lcm
    int base = 10;                      // ToBase, FromBase
    std::string digits;                 // FromBase: N written in the base

    std::string Question() const;  // the statement, in Spanish
    std::string Answer() const;    // the key: "2³ · 3² · 5", "6", "221", "25"
    std::string KeyLine() const;   // the answer with what it answers: "360 = 2³ · 3² · 5"
    Verdict Check(std::string_view answer) const;
    Document Solution() const;  // the working, as the "Procedimiento" shows it
};

// A small random source that gives the same numbers on every machine for the same seed.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : state_(seed * 2 + 1) {}
    std::uint64_t Next();
    std::int64_t Between(std::int64_t low, std::int64_t high);  // both included

private:
    std::uint64_t state_;
};

// A seed that changes from one moment to the next, from 1 to the largest integer.
std::uint32_t FreshSeed();

// An exercise of the kind in the range (the range is kept to 0..2147483647 and put in order).
Exercise Draw(Kind kind, Range range, Draws& draws);

// An exercise from the board: its N (Factorise, ToBase, FromBase; the series' numbers when
// there is no N) or its series (Gcd, Lcm); a change of base goes to the chosen base (2 when
// there is none, or it is 10). Empty `numbers` when the board has nothing for the kind.
Exercise FromBoard(Kind kind, const Board& board);
// The same, with the board given by its parts.
Exercise FromMainWindow(Kind kind, const std::vector<std::int32_t>& series, std::int32_t n, bool has_n,
                        int chosen_base);

struct SheetRequest {
    std::vector<Kind> kinds;  // taken in turn
    int count = 10;           // 1 to 100
    Range range;
    std::uint32_t seed = 1;
};

std::vector<Exercise> MakeSheet(const SheetRequest& request);

// The sheet and its answer key: the key starts with a heading of its own ("Soluciones"), which a
// PDF puts on a new page.
Document SheetDocument(const SheetRequest& request, const std::vector<Exercise>& exercises);
inline constexpr const char* kKeyHeading = "Soluciones";

}  // namespace learn

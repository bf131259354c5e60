// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises for practice: drawn at random by level (the size of the numbers and how many prime
// factors they have) or in a range, each with its statement, its answer, its check, its steps one
// at a time and its worked solution; and exercise sheets for a whole class, in several versions
// with their answer keys, the same for the same seed.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "learn/document.h"
#include "learn/maths/board.h"
#include "learn/practice.h"
#include "learn/wording/sheet.h"

namespace learn {

// New kinds go at the end: the order is the order the windows offer them in.
enum class Kind {
    Factorise,
    Gcd,
    Lcm,
    ToBase,
    FromBase,
    IsPrime,
    Divisors,
    Problem,
    Binary,
    // Integers: their ranges may go below 0.
    IntegerSums,      // sums and differences
    IntegerBrackets,  // taking brackets away
    IntegerProducts,  // products and quotients: the sign rule
    IntegerOrder,     // ordering: two with < or >, or a list from least to greatest
    IntegerAbsolute,  // absolute value and opposite
    IntegerPowers,    // powers of negative bases, −3² against (−3)²
    IntegerCombined,  // combined operations
    IntegerProblem    // word problems told without signs
};

// An exercise with integers: its range may go below 0.
bool IsIntegerKind(Kind kind);

// What an exercise of a kind is made from when it is taken from the board: its N, its series,
// the operation panel's expression, or nothing (it is always drawn).
enum class Takes { N, Series, Expression, Nothing };

// A kind of exercise as the windows offer it.
struct KindInfo {
    Kind kind;
    const char* name;          // "Descomponer", "m.c.d.", ...
    Takes takes;               // what "Usar la serie" takes from the board
    std::string (*missing)();  // what to say when the board has nothing for it (MissingFromBoard says more)
    const char* key;           // its name in the progress file, never changed: "descomponer", "mcd", ...
};

// Every kind, in the order of Kind.
std::span<const KindInfo> Kinds();
const KindInfo& InfoOf(Kind kind);

// The kind's name as the window offers it: "Descomponer", "m.c.d.", "m.c.m.", "Pasar a base b",
// "Pasar a decimal", "¿Es primo?", "Divisores de N", "Problemas de m.c.d. y m.c.m.",
// "Base 2 (ida y vuelta)", "Enteros: sumas y restas", ...
std::string KindName(Kind kind);

struct Range {
    std::int32_t low = 2, high = 100;
};

// What exercises are drawn from: a level, or the numbers of a range ("Personalizado").
struct Plan {
    int level = 0;  // 1, 2 or 3; 0: the range
    Range range;    // level 0 only
    int group = 0;  // how many numbers an m.c.d., m.c.m. or problem has: 2 or 3; 0: as the level says
};

struct Exercise {
    Kind kind = Kind::Factorise;
    std::vector<std::int32_t> numbers;  // N, or the numbers of the m.c.d., the m.c.m. or the problem
    int base = 10;                      // ToBase, FromBase, Binary
    std::string digits;                 // FromBase, Binary: N written in the base
    bool from_base = false;             // Binary: read the digits in base 10 (else write N in base 2)
    int story = 0;                      // Problem, SignedProblem: which story it tells
    std::string expression;             // the integer kinds but Order and SignedProblem: the operation, as written

    bool Posed() const { return !numbers.empty() || !expression.empty(); }

    std::string Question() const;  // the statement, in Spanish
    std::string Answer() const;    // the key: "2³ · 3² · 5", "6", "221", "25", "no, 7"
    std::string KeyLine() const;   // the answer with what it answers: "360 = 2³ · 3² · 5"
    Verdict Check(std::string_view answer) const;
    Document Solution() const;  // the working, as the "Procedimiento" shows it
    // The working one step at a time, as the "Pista" button gives it: the next row of the
    // ladder, the next division, the next line of Euclid...; never the answer itself.
    std::vector<std::string> Steps() const;
    // The answer is one of the numbers given: an m.c.d. that is the smallest of them, an m.c.m.
    // that is the largest.
    bool Trivial() const;
    // What makes two exercises the same: the kind, the numbers (a group's in any order), the
    // base, the direction and the story.
    std::string Identity() const;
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

// Why the plan cannot give an exercise of the kind (a range too small, numbers too large for an
// m.c.m. within the program's range...), in Spanish; empty when it can. Quick for any plan.
std::string Unfit(Kind kind, const Plan& plan);

// An exercise of the kind from the plan (a range is kept to 0..2147483647 and put in order).
// Quick for any plan; throws std::invalid_argument with Unfit's reason when the plan cannot
// give one.
Exercise Draw(Kind kind, const Plan& plan, Draws& draws);
Exercise Draw(Kind kind, Range range, Draws& draws);

// Keeps the exercises varied: no exercise twice in a row (or, for a sheet, twice at all), and an
// m.c.d. or m.c.m. whose answer is one of its numbers at most one time in five.
class Variety {
public:
    explicit Variety(bool whole_sheet) : whole_sheet_(whole_sheet) {}
    bool Welcome(const Exercise& e) const;
    void Took(const Exercise& e);

private:
    bool whole_sheet_;
    std::set<std::string> seen_;  // a sheet's exercises, or the last one
    int groups_ = 0, trivial_ = 0;
    std::vector<bool> recent_;  // in a row: whether each of the last group exercises was trivial
};

// An exercise drawn until Variety welcomes it (a bounded number of tries, then one it does not).
Exercise DrawVaried(Kind kind, const Plan& plan, Draws& draws, Variety& variety);

// An exercise from the board (not Posed() when it has nothing for the kind): its N (Factorise, ToBase, FromBase,
// IsPrime, Divisors, Binary; the series' numbers when there is no N) or its series (Gcd, Lcm, Problem: the numbers but
// 0); a change of base goes to the chosen base (2 when there is none, or it is 10). Empty `numbers` when the board has
// nothing for the kind; MissingFromBoard then says what is missing. The kinds of operations with integers take the
// operation panel's expression, ordering takes the series.
Exercise FromBoard(Kind kind, const Board& board);
std::string MissingFromBoard(Kind kind, const Board& board);

// An exercise of one's own: its kind and its data as typed from a textbook page.
struct OwnData {
    // N; the numbers of an m.c.d., an m.c.m., a word problem or an ordering, separated by commas
    // or blanks; N's digits in the base (Pasar a decimal, base 2 read back); the operation with
    // integers.
    std::string text;
    int base = 2;            // Pasar a base b, Pasar a decimal: 2 to 16 but 10
    bool from_base = false;  // Base 2: digits of base 2 to read (else N to write in base 2)
    int story = 0;           // a word problem's story, as StoryTitles lists them
};

// What the data of a kind is, for the window to name its field.
enum class OwnField { Number, Numbers, Digits, Operation, Integers, Amounts };
OwnField FieldOf(Kind kind, bool from_base);
// The stories a word problem of the kind tells, by title, in the order OwnData::story counts
// them; empty for the other kinds.
std::vector<std::string> StoryTitles(Kind kind);

// The exercise the data make, posed as a drawn one is (checked, hinted, stepped and worked the
// same way), or why they cannot make one of the kind, in Spanish.
struct Own {
    std::optional<Exercise> exercise;
    std::string why;  // when there is no exercise
};
Own WriteOwn(Kind kind, const OwnData& data);
// Data of the kind as a teacher types them, for an example: "12, 18, 30", "3 + 4 · (−2)".
std::string OwnExample(Kind kind, const OwnData& data);

struct SheetRequest {
    std::vector<Kind> kinds;  // taken in turn
    int count = 10;           // drawn: 1 to 100; 0 to 100 with exercises of one's own
    Range range;              // level 0
    std::uint32_t seed = 1;
    int level = 0;              // 1 to 3; 0: the range
    int group = 0;              // numbers of an m.c.d., m.c.m. or problem: 2, 3, 0: as the level says
    int versions = 1;           // 1 to 6, labelled A, B, C...
    bool worked_key = false;    // the key shows the working of each answer
    std::vector<Exercise> own;  // exercises of one's own: the first of every version, the same in each
    bool squared = false;       // the room to work in is squared paper
    Plan ToPlan() const { return {level, range, group}; }
};

// Version A of the sheet: different exercises only (fewer than asked when the kinds and the
// range cannot give that many).
std::vector<Exercise> MakeSheet(const SheetRequest& request);
// Every version, each with exercises of its own where the range allows.
std::vector<std::vector<Exercise>> MakeSheets(const SheetRequest& request);

// The lines of an exercise's worked solution a pupil writes: the rows of its ladders, tables (with
// their headings) and lines of calculation, and its formulas (not its sentences, its factor tree or a second way). A
// sheet leaves that room, and one line more, under the question.
std::size_t WorkingLines(const Exercise& exercise);

// When a sheet came out shorter than asked, the sentence that says so; empty otherwise.
std::string ShortSheetNotice(const SheetRequest& request, const std::vector<std::vector<Exercise>>& versions);

// A sheet and its answer key: the key starts with a heading of its own ("Soluciones"), which a
// PDF puts on a new page and the text form after a form feed.
Document SheetDocument(const SheetRequest& request, const std::vector<Exercise>& exercises);
// Every version, then every key, each starting a page: "Hoja de ejercicios — Versión A", ...,
// "Soluciones — Versión A", ...
Document SheetDocument(const SheetRequest& request, const std::vector<std::vector<Exercise>>& versions);

}  // namespace learn

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises taken from the board: N or the series, whichever the kind works on.
#include <algorithm>

#include "learn/exercises.h"
#include "learn/practice/kinds.h"
#include "learn/school/expressions.h"
#include "learn/wording/plans.h"
#include "numbers/arith.h"
#include "numbers/notation.h"

namespace learn {

namespace {

// The numbers of the series an m.c.d., m.c.m. or problem takes: all but 0.
std::vector<std::int32_t> GroupOfSeries(const Board& board) {
    std::vector<std::int32_t> v;
    for (std::int32_t s : board.series)
        if (s > 0 && std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
    return v;
}

// The first number of the board at least `least`: N, or else the series' in order.
std::optional<std::int32_t> BoardNumber(const Board& board, std::int32_t least) {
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
    const bool lcm_fits = numbers::LcmInRange(numbers).has_value();
    const auto first = static_cast<std::size_t>(sum % static_cast<std::int64_t>(stories.size()));
    for (std::size_t k = 0; k < stories.size(); ++k) {
        const std::size_t s = (first + k) % stories.size();
        if ((numbers.size() == 3 && !stories[s].three) || (!stories[s].gcd && !lcm_fits)) continue;
        return static_cast<int>(s);
    }
    return 1;  // the ropes: an m.c.d. for two or three numbers
}

}  // namespace

namespace {

// The operation panel's expression, when school reads it and it has a whole value.
bool Workable(const std::string& expression) {
    const ExpressionRead read = ReadExpression(expression);
    return read.tree && expr::Evaluate(read.tree).value.has_value();
}

// The series' different numbers, in order, to put in order.
std::vector<std::int32_t> DifferentOfSeries(const Board& board) {
    std::vector<std::int32_t> v;
    for (std::int32_t s : board.series)
        if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
    return v;
}

}  // namespace

Exercise FromBoard(Kind kind, const Board& board) {
    Exercise e;
    e.kind = kind;
    switch (InfoOf(kind).takes) {
    case Takes::Expression:
        if (Workable(board.expression)) e.expression = ExpressionText(ReadExpression(board.expression).tree);
        return e;
    case Takes::Nothing: return e;
    case Takes::Series:
        if (kind != Kind::IntegerOrder) break;
        if (DifferentOfSeries(board).size() >= 2) e.numbers = DifferentOfSeries(board);
        return e;
    case Takes::N: break;
    }
    const int chosen = board.chosen_base.value_or(0);
    e.base = chosen >= 2 && chosen <= 16 && chosen != 10 ? chosen : 2;
    if (IsGroupKind(kind)) {
        const std::vector<std::int32_t> group = GroupOfSeries(board);
        if (group.size() < 2 || (kind == Kind::Problem && group.size() > 3)) return e;
        if (kind == Kind::Lcm && !numbers::LcmInRange(group)) return e;
        e.numbers = group;
        if (kind == Kind::Problem) e.story = StoryFor(group);
        return e;
    }
    const std::int32_t least = kind == Kind::Factorise || kind == Kind::IsPrime ? 2 : kind == Kind::Divisors ? 1 : 0;
    std::optional<std::int32_t> n = BoardNumber(board, least);
    if (least == 0 && !board.n && !board.series.empty()) n = board.series.back();
    if (!n) return e;
    e.numbers = {*n};
    if (kind == Kind::Binary) e.base = 2;
    if (kind == Kind::ToBase || kind == Kind::FromBase || kind == Kind::Binary)
        e.digits = numbers::ToBase(*n, static_cast<std::uint8_t>(e.base));
    return e;
}

std::string MissingFromBoard(Kind kind, const Board& board) {
    if (FromBoard(kind, board).Posed()) return {};
    if (IsIntegerKind(kind)) return InfoOf(kind).missing();
    if (IsGroupKind(kind)) {
        const std::vector<std::int32_t> group = GroupOfSeries(board);
        const bool zero = std::find(board.series.begin(), board.series.end(), 0) != board.series.end();
        if (group.size() < 2) return zero ? plans::BoardLacksTwoButZero() : InfoOf(kind).missing();
        if (kind == Kind::Problem && group.size() > 3) return plans::BoardHasTooMany(group.size(), zero);
        return plans::BoardLcmTooBig(zero);
    }
    const bool takes_any = kind != Kind::Factorise && kind != Kind::IsPrime && kind != Kind::Divisors;
    if (takes_any || (!board.n && board.series.empty())) return InfoOf(kind).missing();
    const plans::Need need = kind == Kind::Factorise ? plans::Need::Factorise
                             : kind == Kind::IsPrime ? plans::Need::IsPrime
                                                     : plans::Need::Divisors;
    return plans::BoardLacksNumber(need, board.n, board.series.empty());
}

}  // namespace learn

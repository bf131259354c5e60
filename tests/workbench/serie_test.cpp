// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "workbench/serie.h"

namespace {

using workbench::AddCheck;
using workbench::Serie;
using workbench::SerieGcdLcm;

// Checks the series of numbers without any window: the gcd and lcm fold, the reasons for refusing
// a number, and what adding and removing do to the numbers, the two results and the selection.
// Places count from 1, and a successful Append selects the place it fills, which several
// expectations depend on. Of builds a series by appending in order and reports a refused number as
// a failure, but carries on with the rest.
Serie Of(std::initializer_list<std::int32_t> numbers) {
    Serie s;
    for (std::int32_t n : numbers) EXPECT_TRUE(s.Append(n)) << n;
    return s;
}

std::vector<std::int32_t> Numbers(const Serie& s) { return {s.Numbers().begin(), s.Numbers().end()}; }

TEST(SerieGcdLcm, FoldsInOrderAndNamesTheRefusedPlace) {
    struct Row {
        std::vector<std::int32_t> numbers;
        std::int32_t gcd, lcm;
        std::optional<std::size_t> refused_at;
    };
    // An empty last column means nothing is refused; otherwise it is the place, from 1, of the
    // number that took the lcm past 2147483647. 65537 * 65539 is 4295229443, so place 2 is
    // refused. The primes up to 23 give 223092870, and 29, at place 10, would make it 6469693230.
    const Row rows[] = {
        {{}, 0, 0, {}},
        {{12}, 12, 12, {}},
        {{4, 6}, 2, 12, {}},
        {{0, 5}, 5, 0, {}},  // 0 as the first number: lcm 0 from there on
        {{5, 0}, 5, 0, {}},
        {{0}, 0, 0, {}},
        {{65537, 65539}, 65537, 65537, 2},  // refused: the gcd and lcm are those before
        {{0, 65537, 65539}, 1, 0, {}},      // after a 0 nothing is refused
        {{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31}, 1, 2 * 3 * 5 * 7 * 11 * 13 * 17 * 19 * 23, 10},
        {{2147483647, 1}, 1, 2147483647, {}},
    };
    for (const Row& r : rows) {
        const workbench::GcdLcmResult got = SerieGcdLcm(r.numbers);
        EXPECT_EQ(got.value.gcd, r.gcd) << testing::PrintToString(r.numbers);
        EXPECT_EQ(got.value.lcm, r.lcm) << testing::PrintToString(r.numbers);
        EXPECT_EQ(got.refused_at, r.refused_at) << testing::PrintToString(r.numbers);
    }
}

TEST(Serie, CheckAddSaysWhichRefusalApplies) {
    Serie s = Of({10, 20});
    s.selected = 1;
    struct Row {
        std::int32_t n;
        AddCheck check;
    };
    for (const Row& r : {Row{-1, AddCheck::Negative}, Row{10, AddCheck::SameAsSelected}, Row{20, AddCheck::Repeated},
                         Row{30, AddCheck::Accept}, Row{0, AddCheck::Accept}})
        EXPECT_EQ(s.CheckAdd(r.n), r.check) << r.n;
    Serie full;
    for (std::int32_t n = 1; n <= 20; ++n) ASSERT_TRUE(full.Append(n));
    EXPECT_EQ(full.lcm, 232792560);
    // 21 = 3 * 7 would leave the lcm unchanged, so the refusal comes from the count alone.
    EXPECT_EQ(full.CheckAdd(21), AddCheck::Full);
    EXPECT_EQ(full.CheckAdd(20), AddCheck::SameAsSelected) << "the selected number is checked before the limit";
    EXPECT_EQ(full.CheckAdd(-5), AddCheck::Negative);
}

TEST(Serie, AppendRefusedByTheLcmLeavesTheSeriesAndSelectsNothing) {
    Serie s = Of({65537});
    EXPECT_FALSE(s.Append(65539));
    EXPECT_EQ(Numbers(s), std::vector<std::int32_t>{65537});
    EXPECT_EQ(s.lcm, 65537);
    // HasSelection is false because place 2 lies above the count of 1.
    EXPECT_EQ(s.selected, 2) << "the refused number's place, above count";
    EXPECT_FALSE(s.HasSelection());
}

TEST(Serie, RemoveMovesTheRestUpAndRecomputes) {
    struct Row {
        std::initializer_list<std::int32_t> before;
        std::uint8_t place;
        bool removed;
        std::vector<std::int32_t> after;
        std::int32_t gcd, lcm;
    };
    // In the fourth row, removing the 0 would leave 65537 and 65539 with an lcm of 4295229443, so
    // Remove returns false and changes nothing.
    const Row rows[] = {
        {{10, 20, 30}, 1, true, {20, 30}, 10, 60},
        {{10, 20, 30}, 3, true, {10, 20}, 10, 20},
        {{7}, 1, true, {}, 7, 7},                                // empty: gcd and lcm keep their values
        {{0, 65537, 65539}, 1, false, {0, 65537, 65539}, 1, 0},  // the lcm of what is left is too large
        {{10, 20}, 3, false, {10, 20}, 10, 20},                  // no such place
    };
    for (const Row& r : rows) {
        Serie s = Of(r.before);
        // Set by hand so the check below has the same value in each row, even where place 2 ends
        // up above the count.
        s.selected = 2;
        EXPECT_EQ(s.Remove(r.place), r.removed) << r.place;
        EXPECT_EQ(Numbers(s), r.after);
        EXPECT_EQ(s.gcd, r.gcd);
        EXPECT_EQ(s.lcm, r.lcm);
        EXPECT_EQ(s.selected, 2) << "removing does not move the selection";
    }
}

}  // namespace

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "learn/combined.h"
#include "learn/exercises.h"
#include "learn/wording/own.h"
#include "learn/wording/problems.h"

namespace {

using learn::Hint;
using learn::Kind;
using learn::OwnData;

// Goes through WriteOwn as typed data does. A refusal fails the test with its reason, and an empty
// exercise is returned so that the caller can go on without reading an optional that holds
// nothing.
learn::Exercise Typed(Kind kind, const OwnData& data) {
    const learn::Own own = learn::WriteOwn(kind, data);
    EXPECT_TRUE(own.exercise.has_value()) << data.text << ": " << own.why;
    return own.exercise.value_or(learn::Exercise{});
}

// An exercise typed from a textbook page, of each kind: its key, a pupil's slip and the hint it
// gets, as a drawn exercise gets them; its steps and its working.
TEST(OwnExercises, EveryKindTypedIsCheckedHintedSteppedAndWorked) {
    // The data fields run text, base, direction, story, and those a row leaves out keep their
    // defaults. The slip is a wrong answer, and the hint is the one it must get.
    struct Case {
        Kind kind;
        OwnData data;
        const char* key;
        const char* slip;
        Hint hint;
    };
    // Most slips swap one idea for another: 36 is the lcm of 12 and 18 where the gcd 6 is asked,
    // and 0011 is 1100 read backwards. For 91 the key needs a divisor besides the "no", here 7,
    // since 91 = 7 · 13.
    const std::vector<Case> cases = {
        {Kind::Factorise, {"360"}, "2³ · 3² · 5", "2³ · 3² · 5 · 1", Hint::OneWritten},
        {Kind::Gcd, {"12, 18"}, "6", "36", Hint::GaveLcm},
        {Kind::Lcm, {"4 6 10"}, "60", "2", Hint::GaveGcd},
        {Kind::ToBase, {"12", 2}, "1100", "0011", Hint::ReversedDigits},
        {Kind::FromBase, {"110011", 2}, "51", "52", Hint::WrongValue},
        {Kind::FromBase, {"1a", 16}, "26", "1510", Hint::WrongValue},
        {Kind::IsPrime, {"91"}, "no, 7", "sí", Hint::SaidPrime},
        {Kind::Divisors, {"12"}, "1, 2, 3, 4, 6, 12", "1, 2, 3, 4, 6", Hint::MissingDivisor},
        {Kind::Problem, {"12, 18", 2, false, 4}, "36 minutos", "6", Hint::WhichOne},
        {Kind::Binary, {"110011", 2, true}, "51", "52", Hint::WrongValue},
        {Kind::Binary, {"51", 2, false}, "110011", "110010", Hint::WrongValue},
        {Kind::IntegerSums, {"8 - (-5)"}, "13", "3", Hint::SubtractShrinks},
        {Kind::IntegerBrackets, {"8 − (−3 + 5)"}, "6", "8 − 3 + 5", Hint::BracketSigns},
        {Kind::IntegerProducts, {"(−4)·(−3)"}, "12", "−12", Hint::ProductSignRule},
        {Kind::IntegerOrder, {"−8, −3, −5"}, "−8 < −5 < −3", "−3 < −5 < −8", Hint::OrderByAbsolute},
        {Kind::IntegerAbsolute, {"|−7| + op(−6)"}, "13", "−1", Hint::NegativeAbsolute},
        {Kind::IntegerPowers, {"(−2)^3 − 3^2"}, "−17", "1", Hint::None},
        {Kind::IntegerCombined, {"3 + 4 · (−2)"}, "−5", "7 · (−2)", Hint::LeftToRight},
        {Kind::IntegerProblem, {"5, 8", 2, false, 0}, "3 °C", "13 °C", Hint::None},
    };
    std::set<Kind> kinds;
    for (const Case& c : cases) {
        // Adds the typed text to any failure inside the loop, as the checks that print nothing of
        // their own would not tell which row broke.
        SCOPED_TRACE(c.data.text);
        const learn::Exercise e = Typed(c.kind, c.data);
        kinds.insert(e.kind);
        EXPECT_EQ(e.Answer(), c.key) << e.Question();
        EXPECT_TRUE(e.Check(c.key).correct);
        const learn::Verdict slip = e.Check(c.slip);
        EXPECT_FALSE(slip.correct);
        // None does not mean a right answer in this table: the slip must still be wrong, as
        // checked just above, but its hint is left open.
        if (c.hint != Hint::None) {
            EXPECT_EQ(slip.hint, c.hint) << slip.message;
        }
        EXPECT_FALSE(e.Steps().empty());
        EXPECT_FALSE(e.Solution().empty());
        EXPECT_FALSE(e.Question().empty());
    }
    // FromBase and Binary appear twice, so the 19 rows make 17 different kinds. Counting the set
    // means that a kind added to the catalogue fails here until it gets a row.
    EXPECT_EQ(kinds.size(), learn::Kinds().size());  // every kind has a case
}

// The numbers the board would give make the very exercise "Usar la serie" makes of them.
TEST(OwnExercises, TypedDataMakeTheExerciseTheBoardMakes) {
    // One board feeds all the rows, and each kind takes its own part of it: n, the series, the
    // base or the expression.
    learn::Board board;
    board.n = 360;
    board.series = {12, 18, 30};
    board.chosen_base = 16;
    board.expression = "3+4*(-2)";
    // To read a number from base 16 the typed digits must already be in that base: 168 is 1 · 256
    // + 6 · 16 + 8 = 360, the board's n. The lists come with commas or with spaces, and both must
    // read the same.
    const std::pair<Kind, OwnData> typed[] = {
        {Kind::Factorise, {"360"}},
        {Kind::IsPrime, {"360"}},
        {Kind::Divisors, {"360"}},
        {Kind::ToBase, {"360", 16}},
        {Kind::FromBase, {"168", 16}},
        {Kind::Binary, {"360"}},
        {Kind::Gcd, {"12, 18, 30"}},
        {Kind::Lcm, {"12 18 30"}},
        {Kind::IntegerOrder, {"12, 18, 30"}},
        {Kind::IntegerCombined, {"3 + 4 · (−2)"}},
    };
    // Identities are compared, so the typed expression and the panel's "3+4*(-2)" have to end up
    // written alike.
    for (const auto& [kind, data] : typed)
        EXPECT_EQ(Typed(kind, data).Identity(), learn::FromBoard(kind, board).Identity()) << data.text;
}

// Data that cannot make an exercise of the kind say why.
TEST(OwnExercises, DataThatCannotMakeTheExerciseSayWhy) {
    namespace own = learn::own;
    // The expected reason comes from the same functions that write it, so a row pins which reason
    // is given and survives a change of wording.
    struct Case {
        Kind kind;
        const char* text;
        int base, story;
        bool from_base;
        std::string why;
    };
    // The limits are those of 32 signed bits: 2147483648 is one too many, and −2147483648 is
    // refused too. 2147483647 and 2147483646 are each allowed, but as neighbours they share no
    // divisor, so their lcm is their product and far too big. "101₈" names a base other than the
    // chosen one.
    const std::vector<Case> cases = {
        {Kind::Factorise, "   ", 2, 0, false, own::Empty()},
        {Kind::Factorise, "1", 2, 0, false, own::NeedsNumber(2)},
        {Kind::Factorise, "2,5", 2, 0, false, own::NeedsNumber(2)},
        {Kind::Factorise, "doce", 2, 0, false, own::NeedsNumber(2)},
        {Kind::IsPrime, "2147483648", 2, 0, false, own::TooBig("2 147 483 648")},
        {Kind::Divisors, "0", 2, 0, false, own::NeedsNumber(1)},
        {Kind::Gcd, "12", 2, 0, false, own::NeedsNumbers(2, 20)},
        {Kind::Gcd, "12, 0", 2, 0, false, own::NeedsNumbers(2, 20)},
        {Kind::Gcd, "12, 18, 12", 2, 0, false, own::Repeated("12")},
        {Kind::Lcm, "2147483647, 2147483646", 2, 0, false, own::LcmTooBig()},
        {Kind::FromBase, "1012", 2, 0, false, own::DigitOutOfBase('2', 2)},
        {Kind::FromBase, "FFFFFFFFF", 16, 0, false, own::DigitsTooBig("FFFFFFFFF", 16)},
        {Kind::FromBase, "101₈", 2, 0, false, own::NeedsDigits(2)},
        {Kind::Binary, "102", 2, 0, true, own::DigitOutOfBase('2', 2)},
        {Kind::Problem, "12, 18, 30", 2, 0, false, own::StoryTellsTwo()},
        {Kind::Problem, "12", 2, 1, false, own::NeedsNumbers(2, 3)},
        {Kind::Problem, "2147483647, 2147483646", 2, 4, false, own::LcmTooBig()},
        {Kind::IntegerOrder, "3", 2, 0, false, own::NeedsIntegers(20)},
        {Kind::IntegerOrder, "3, -3, 3", 2, 0, false, own::Repeated("3")},
        {Kind::IntegerOrder, "5, -2147483648", 2, 0, false, own::OutOfRange("−2 147 483 648")},
        {Kind::IntegerProblem, "20, 30", 2, 3, false, own::SubmarineStaysUnder()},
        {Kind::IntegerProblem, "5, 8", 2, 4, false, own::StoryAmounts(3)},
        {Kind::IntegerProblem, "5, 0", 2, 0, false, own::StoryAmounts(2)},
        {Kind::IntegerSums, "3 · (−2) + 1", 2, 0, false, own::OnlySums()},
        {Kind::IntegerBrackets, "3 − 5", 2, 0, false, own::NeedsBrackets()},
        {Kind::IntegerProducts, "3 + (−5)", 2, 0, false, own::NeedsProducts()},
        {Kind::IntegerAbsolute, "3 − 5", 2, 0, false, own::NeedsAbsolute()},
        {Kind::IntegerPowers, "3 + 4", 2, 0, false, own::NeedsPower()},
        {Kind::IntegerCombined, "(−5)", 2, 0, false, own::NeedsOperation()},
        {Kind::IntegerCombined, "7 : 2 + 1", 2, 0, false, learn::Unworkable("7 : 2 + 1")},
        {Kind::IntegerCombined, "3 + * 2", 2, 0, false, learn::Unworkable("3 + * 2")},
    };
    for (const Case& c : cases) {
        // The fields are named one by one because the rows give the story before the direction,
        // while OwnData takes the direction first.
        const learn::Own got = learn::WriteOwn(c.kind, OwnData{c.text, c.base, c.from_base, c.story});
        EXPECT_FALSE(got.exercise.has_value()) << c.text;
        EXPECT_EQ(got.why, c.why) << c.text;
    }
    // The working's own sentences say what stops an operation.
    EXPECT_NE(learn::Unworkable("7 : 2 + 1").find("7 : 2"), std::string::npos);
    EXPECT_NE(learn::Unworkable("3 + * 2").find("leer"), std::string::npos);
    // An empty text means that nothing stops the operation, so callers can use it as the test
    // itself.
    EXPECT_EQ(learn::Unworkable("3 + 4 · (−2)"), "");
}

TEST(OwnExercises, EveryStoryHasATitleOfItsOwn) {
    for (Kind kind : {Kind::Problem, Kind::IntegerProblem}) {
        const std::vector<std::string> titles = learn::StoryTitles(kind);
        // One title for each story, in both catalogues, so that a story added without a title
        // fails here.
        EXPECT_EQ(titles.size(), kind == Kind::Problem ? learn::Stories().size() : learn::SignedStories().size());
        // A set drops repeats, so equal sizes mean that no two stories share a title and a list of
        // them can be told apart.
        EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()).size(), titles.size());
        for (const std::string& t : titles) EXPECT_FALSE(t.empty());
    }
    // Kinds without stories give an empty list, not an error; the last test relies on that.
    EXPECT_TRUE(learn::StoryTitles(Kind::Gcd).empty());
}

}  // namespace

namespace {

// Exercises of one's own head every version of a sheet, are never drawn again in it, and the key
// answers them; a sheet may hold them alone.
TEST(OwnExercises, GoFirstInEveryVersionOfASheet) {
    learn::SheetRequest request;
    request.kinds = {Kind::Factorise};
    request.range = {360, 370};  // ten numbers to draw, 360 among them
    // Counts the exercises to draw; one's own come on top of it.
    request.count = 10;
    request.versions = 2;
    request.own = {Typed(Kind::Factorise, {"360"}), Typed(Kind::IntegerCombined, {"3 + 4 · (−2)"})};
    const std::vector<std::vector<learn::Exercise>> versions = learn::MakeSheets(request);
    for (const std::vector<learn::Exercise>& v : versions) {
        ASSERT_GE(v.size(), 2u);
        EXPECT_EQ(v[0].Identity(), request.own[0].Identity());
        EXPECT_EQ(v[1].Identity(), request.own[1].Identity());
        // Starts after the two typed ones. 360 lies in the range and could be drawn, so this
        // checks that the typed exercise is kept out of the rest.
        for (std::size_t k = 2; k < v.size(); ++k) EXPECT_NE(v[k].numbers, std::vector<std::int32_t>{360});
    }
    // Nine other numbers can be drawn, not ten: the notice counts the drawn ones only.
    EXPECT_EQ(versions[0].size(), 11u);
    EXPECT_EQ(
        learn::ShortSheetNotice(request, versions),
        "Con estos tipos de ejercicio y estos números solo salen 9 ejercicios distintos en alguna versión, no 10.");
    const std::string text = learn::PlainText(learn::SheetDocument(request, versions));
    EXPECT_NE(text.find("3 + 4 · (−2) = −5"), std::string::npos) << text;

    // With no kinds and nothing to draw, the sheet is just the two typed exercises. None was asked
    // for and not found, so there is no notice.
    request.kinds.clear();
    request.count = 0;
    const std::vector<learn::Exercise> only_own = learn::MakeSheet(request);
    ASSERT_EQ(only_own.size(), 2u);
    EXPECT_EQ(learn::ShortSheetNotice(request, {only_own}), "");
}

}  // namespace

namespace {

// The example the window shows for each kind, base, direction and story is data it takes.
TEST(OwnExercises, EveryExampleShownMakesAnExercise) {
    for (const learn::KindInfo& k : learn::Kinds())
        for (int base : {2, 16})
            for (bool from_base : {false, true})
                for (int story = 0; story < 8; ++story) {
                    OwnData d{{}, base, from_base, story};
                    // Passes over story numbers the kind does not have. Without stories the list
                    // of titles is empty, and the minimum of 1 lets such a kind still run once,
                    // with story 0, for each base and direction.
                    if (story >= static_cast<int>(std::max<std::size_t>(learn::StoryTitles(k.kind).size(), 1)))
                        continue;
                    // The example depends on the base, direction and story, so those are set first
                    // and the text is filled in before the same data goes to WriteOwn.
                    d.text = learn::OwnExample(k.kind, d);
                    const learn::Own own = learn::WriteOwn(k.kind, d);
                    EXPECT_TRUE(own.exercise.has_value()) << k.key << " " << d.text << ": " << own.why;
                }
}

}  // namespace

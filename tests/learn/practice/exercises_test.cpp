// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "learn/exercises.h"
#include "numbers/arith.h"
#include "util/limits.h"

namespace {

using learn::Kind;

// Exercises are followed from the draw to the printed sheet, with properties checked over many
// seeds and exact Spanish texts checked on fixed inputs. A Plan that Unfit accepts goes to Draw
// with a Draws, and the resulting Exercise must agree with its own Answer, Check, Steps and
// Solution. Sheets start from a SheetRequest: MakeSheet or MakeSheets fill them, SheetDocument
// lays them out as blocks and PlainText turns those into text. Draws and Variety carry state from
// one call to the next, so tests about a run of draws keep a single object. AllKinds reads the
// list from learn::Kinds(), so a kind added there enters the broad tests by itself.
std::vector<Kind> AllKinds() {
    std::vector<Kind> all;
    for (const learn::KindInfo& k : learn::Kinds()) all.push_back(k.kind);
    return all;
}

// Whatever the plan, every exercise drawn is answered right by its own key, stays within the
// program's range, has its steps (none of which is the answer) and its solution.
TEST(Exercises, EveryKindAtEveryLevelAndInAnyRangeIsAnsweredRightByItsKey) {
    // Two families of plan: levels 1 to 3 with an empty range, and level 0 with an explicit one.
    // The explicit ranges are chosen for their edges: a single number, bounds the wrong way round,
    // values up to 2147483647, only negatives, and a span around 0.
    std::vector<learn::Plan> plans;
    for (int level = 1; level <= 3; ++level)
        for (int group : {0, 2, 3}) plans.push_back({level, {}, group});
    for (const learn::Range range :
         {learn::Range{2, 100}, learn::Range{0, 3}, learn::Range{1000, 2147483647}, learn::Range{50, 50},
          learn::Range{100, 2}, learn::Range{1073741824, 2147483647}, learn::Range{2147483647, 2147483647},
          learn::Range{-2147483647, 2147483647}, learn::Range{-30, -1}, learn::Range{-1, 1}})
        plans.push_back({0, range, 0});
    for (const learn::Plan& plan : plans)
        for (Kind kind : AllKinds()) {
            // Unfit and Draw must agree. A non-empty reason from Unfit means Draw throws, so a
            // caller that asks Unfit first is not surprised by the exception, and one that forgets
            // gets no bad exercise.
            if (!learn::Unfit(kind, plan).empty()) {
                learn::Draws draws(1);
                EXPECT_THROW(learn::Draw(kind, plan, draws), std::invalid_argument);
                continue;
            }
            for (std::uint32_t seed = 1; seed <= 12; ++seed) {
                // A new Draws for each seed makes a failure repeatable from the kind, plan and
                // seed alone, whatever was drawn before it.
                learn::Draws draws(seed);
                const learn::Exercise e = learn::Draw(kind, plan, draws);
                const std::string answer = e.Answer();
                const learn::Verdict v = e.Check(answer);
                ASSERT_TRUE(v.correct) << e.Question() << " -> " << answer << ": " << v.message;
                // Ranges such as -30 to -1 may give negative numbers only to the integer kinds;
                // the rest have to be refused by Unfit or keep to 0 and above.
                if (!learn::IsIntegerKind(kind)) {
                    for (std::int32_t n : e.numbers) ASSERT_GE(n, 0);
                }
                if (kind == Kind::Lcm) {
                    ASSERT_LE(numbers::LcmOf(e.numbers).value_or(-1), util::kMaxInteger);
                }
                ASSERT_FALSE(e.Solution().empty());
                const std::vector<std::string> steps = e.Steps();
                ASSERT_FALSE(steps.empty()) << e.Question();
                // Steps are meant to be shown one at a time as help, so a step whose whole text
                // equals the answer would give it away.
                for (const std::string& s : steps) ASSERT_NE(s, answer) << e.Question();
            }
        }
}

// Both levels draw from the same Draws, so the 200 rounds see different numbers. The bounds leave
// a gap: level 1 stays at 100 or below and level 3 starts at 500.
TEST(Exercises, LevelsGrowInSizeAndInPrimeFactors) {
    learn::Draws draws(99);
    for (int k = 0; k < 200; ++k) {
        const std::int32_t one = learn::Draw(Kind::Factorise, learn::Plan{1, {}, 0}, draws).numbers[0];
        const std::int32_t three = learn::Draw(Kind::Factorise, learn::Plan{3, {}, 0}, draws).numbers[0];
        EXPECT_LE(one, 100);
        EXPECT_GE(three, 500);
        int factors = 0;
        // Adding exponents counts repeated primes: 600 = 2³ · 3 · 5² counts as 3 + 1 + 2 = 6
        // factors, though it has only three different primes.
        for (const auto& f : numbers::PrimeFactors(three)) factors += f.exponent;
        EXPECT_GE(factors, 4) << three;
        EXPECT_EQ(learn::Draw(Kind::Gcd, learn::Plan{1, {}, 0}, draws).numbers.size(), 2u);
        EXPECT_EQ(learn::Draw(Kind::Lcm, learn::Plan{3, {}, 0}, draws).numbers.size(), 3u);
        // A group of 3 in the plan wins over level 1, which gives two numbers when the group is 0.
        EXPECT_EQ(learn::Draw(Kind::Lcm, learn::Plan{1, {}, 3}, draws).numbers.size(), 3u) << "3 numbers on request";
    }
}

// A range that cannot give what the kind needs says so at once, in words.
TEST(Exercises, ARangeThatCannotGiveAnExerciseSaysWhy) {
    // The range 5 to 5 holds a single number, and the m.c.d. needs two different ones.
    EXPECT_EQ(learn::Unfit(Kind::Gcd, {0, {5, 5}, 0}),
              "Para el m.c.d. hacen falta 2 números distintos mayores que 0 entre «Desde» y «Hasta».");
    EXPECT_EQ(learn::Unfit(Kind::Factorise, {0, {0, 1}, 0}),
              "Para descomponer hace falta un número mayor que 1 entre «Desde» y «Hasta».");
    // The m.c.d. of two different numbers divides their difference, here 647 at most. Their m.c.m.
    // is then at least 2147483000 · 2147483000 / 647, far above 2147483647, so no pair in this
    // range will do.
    EXPECT_NE(learn::Unfit(Kind::Lcm, {0, {2147483000, 2147483647}, 0}).find("cuyo m.c.m. no pase de"),
              std::string::npos);
    // The same range suits the m.c.d., which cannot be larger than the numbers it comes from.
    EXPECT_TRUE(learn::Unfit(Kind::Gcd, {0, {2147483000, 2147483647}, 0}).empty());
    // A huge upper bound is no obstacle by itself: 1000 and 2000 are in range and their m.c.m. is
    // 2000.
    EXPECT_TRUE(learn::Unfit(Kind::Lcm, {0, {1000, 2147483647}, 0}).empty());
    EXPECT_TRUE(learn::Unfit(Kind::Factorise, {0, {2147483647, 2147483647}, 0}).empty()) << "a prime, then";
    for (Kind kind : AllKinds()) EXPECT_TRUE(learn::Unfit(kind, {2, {}, 0}).empty()) << learn::KindName(kind);
}

// The set drops repeated identities, so its size equals the sheet's size exactly when no exercise
// appears twice.
std::set<std::string> Identities(const std::vector<learn::Exercise>& sheet) {
    std::set<std::string> ids;
    for (const learn::Exercise& e : sheet) ids.insert(e.Identity());
    return ids;
}

TEST(Sheets, NoExerciseTwiceAndFewerWhenTheRangeCannotGiveEnough) {
    learn::SheetRequest request;
    request.kinds = {Kind::Factorise};
    request.count = 20;
    request.range = {2, 200};
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        request.seed = seed;
        const std::vector<learn::Exercise> sheet = learn::MakeSheet(request);
        ASSERT_EQ(sheet.size(), 20u);
        EXPECT_EQ(Identities(sheet).size(), 20u) << "20 different numbers";
    }
    // Ten exercises are expected from these eleven numbers: the prime 367 is left out while
    // composite numbers are available, even though the sheet falls short of 20.
    request.range = {360, 370};  // ten numbers with two prime factors or more, and 367
    const std::vector<std::vector<learn::Exercise>> short_sheet = learn::MakeSheets(request);
    EXPECT_EQ(short_sheet.front().size(), 10u);
    EXPECT_EQ(learn::ShortSheetNotice(request, short_sheet),
              "Con estos tipos de ejercicio y estos números solo salen 10 ejercicios distintos, no 20.");
    // With nothing but a prime in range, the prime is accepted after all. Asking for 100 still
    // gives one exercise, since repeating it to fill the sheet is not allowed.
    request.range = {2147483647, 2147483647};
    request.count = 100;
    EXPECT_EQ(learn::MakeSheet(request).size(), 1u) << "the prime once";
    // One kind that cannot be drawn does not spoil the sheet. The range 7 to 7 has no pair for the
    // m.c.d. but gives one number to factorise, and the notice puts the reason for the unfit kind
    // before the total.
    request.kinds = {Kind::Gcd, Kind::Factorise};
    request.range = {7, 7};
    const auto versions = learn::MakeSheets(request);
    EXPECT_EQ(versions.front().size(), 1u);
    EXPECT_EQ(learn::ShortSheetNotice(request, versions),
              "«m.c.d.»: Para el m.c.d. hacen falta 2 números distintos mayores que 0 entre «Desde» y «Hasta».\n"
              "Con estos tipos de ejercicio y estos números solo sale 1 ejercicio distinto, no 100.");
}

// In m.c.d. and m.c.m. exercises the answer is one of the numbers given at most one time in five.
TEST(Sheets, TheAnswerIsOneOfTheNumbersAtMostOneTimeInFive) {
    for (int level = 0; level <= 3; ++level)
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            learn::SheetRequest request{{Kind::Gcd, Kind::Lcm}, 40, {2, 100}, seed, level, 0, 1, false, {}};
            const std::vector<learn::Exercise> sheet = learn::MakeSheet(request);
            const auto trivial = std::count_if(sheet.begin(), sheet.end(), [](const auto& e) { return e.Trivial(); });
            // Multiplying by 5 keeps the comparison in whole numbers: a sheet of 40 may hold 8
            // such exercises, since 8 · 5 = 40, but not 9.
            EXPECT_LE(trivial * 5, static_cast<long>(sheet.size())) << "level " << level << " seed " << seed;
        }
    // In a row, as the Practicar window draws them: never two in any five.
    learn::Draws draws(7);
    // The limit over a run depends on what came before, so the same Variety has to go through all
    // 400 draws; a new one for each call would have no past to weigh.
    learn::Variety variety(false);
    std::vector<bool> trivial;
    for (int k = 0; k < 400; ++k) {
        const learn::Exercise e = learn::DrawVaried(k % 2 ? Kind::Gcd : Kind::Lcm, {1, {}, 0}, draws, variety);
        trivial.push_back(e.Trivial());
    }
    // The windows overlap on purpose. Hits at positions 4 and 5 would fall in separate blocks of
    // five, yet the window from 1 to 5 catches both. Writing k + 5 <= size also avoids subtracting
    // from an unsigned size.
    for (std::size_t k = 0; k + 5 <= trivial.size(); ++k)
        EXPECT_LE(std::count(trivial.begin() + static_cast<long>(k), trivial.begin() + static_cast<long>(k) + 5, true),
                  1);
}

TEST(Sheets, VersionsDifferAndTheSameSeedGivesTheSameSheets) {
    learn::SheetRequest request{AllKinds(), 25, {}, 4242, 2, 0, 3, false, {}};
    const auto versions = learn::MakeSheets(request);
    ASSERT_EQ(versions.size(), 3u);
    // Identities of the three versions go into one set, so an exercise shared by two versions
    // would bring the total below 3 · 25 = 75.
    std::set<std::string> all;
    for (const auto& v : versions) {
        EXPECT_EQ(v.size(), 25u);
        const std::set<std::string> ids = Identities(v);
        all.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(all.size(), 75u) << "each version with exercises of its own";
    const auto again = learn::MakeSheets(request);
    for (std::size_t v = 0; v < versions.size(); ++v)
        for (std::size_t i = 0; i < versions[v].size(); ++i)
            ASSERT_EQ(again[v][i].Question(), versions[v][i].Question());
    // A single sheet must match the first of several for the same request, so asking for more
    // versions does not change version A.
    EXPECT_EQ(learn::MakeSheet(request).front().Question(), versions[0].front().Question()) << "version A";
    // Kinds in turn.
    for (std::size_t i = 0; i < versions[0].size(); ++i)
        EXPECT_EQ(versions[0][i].kind, request.kinds[i % request.kinds.size()]);
}

TEST(Sheets, EachVersionAndEachKeyStartsAPageAndAQuestionKeepsItsRoom) {
    learn::SheetRequest request{{Kind::Factorise, Kind::Problem}, 4, {}, 11, 1, 0, 2, true, {}};
    const auto versions = learn::MakeSheets(request);
    const learn::Document d = learn::SheetDocument(request, versions);
    // Collects the headings that begin a page, in document order: the sheets first, then the keys.
    // Version A's sheet is missing from the expected list because it opens the document and needs
    // no page break before it.
    std::vector<std::string> pages;
    for (const learn::Block& b : d) {
        if (b.new_page) pages.push_back(b.text);
        // rfind with position 0 matches only at the start of the text. Question 1 is a
        // factorisation because kinds are taken in turn and Factorise is listed first.
        if (b.text.rfind("1. Descompón", 0) == 0) {
            EXPECT_TRUE(b.keep_together);
            EXPECT_NE(b.text.find("Respuesta:"), std::string::npos);
        }
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"Hoja de ejercicios \u2014 Versión B", "Soluciones \u2014 Versión A",
                                               "Soluciones \u2014 Versión B"}));
    EXPECT_EQ(d.front().text, "Hoja de ejercicios \u2014 Versión A");
    EXPECT_EQ(d[1].text, "Nombre: ______________________________   Curso: __________   Fecha: ____________");
    const std::string text = learn::PlainText(d);
    EXPECT_NE(text.find("\fSoluciones \u2014 Versión A\n"), std::string::npos) << "a form feed before the key";
    EXPECT_NE(text.find("Descomposición en factores primos"), std::string::npos) << "the key with the working";
    // Given one sheet instead of a list of versions, the key's heading carries no version letter.
    const learn::Document plain = learn::SheetDocument(request, versions.front());
    EXPECT_NE(learn::PlainText(plain).find("\fSoluciones\n"), std::string::npos);
    EXPECT_EQ(text.find("\u00A0"), std::string::npos) << "the text sheet written with plain blanks";
}

// An exercise taken from the board: N or the series, whichever the kind works on; a change of
// base goes to the chosen base, else to base 2.
TEST(Exercises, FromTheBoard) {
    // N is empty here, so each kind must fall back on the series 12, 18, 25. Factorise takes the
    // first of them and ToBase the last, which is why the expected numbers below differ.
    learn::Board board{std::nullopt, {12, 18, 25}, {16, 2, 8}, 3, {}, {}};
    EXPECT_EQ(learn::FromBoard(Kind::Factorise, board).numbers, std::vector<std::int32_t>{12});
    EXPECT_EQ(learn::FromBoard(Kind::Lcm, board).numbers, (std::vector<std::int32_t>{12, 18, 25}));
    const learn::Exercise to_base = learn::FromBoard(Kind::ToBase, board);
    EXPECT_EQ(to_base.numbers, std::vector<std::int32_t>{25}) << "the last of the series when there is no N";
    EXPECT_EQ(to_base.base, 3);
    // 25 = 2 · 9 + 2 · 3 + 1, which reads 221 in base 3.
    EXPECT_EQ(to_base.Answer(), "221");
    const learn::Exercise problem = learn::FromBoard(Kind::Problem, board);
    EXPECT_EQ(problem.numbers.size(), 3u);
    EXPECT_TRUE(problem.Check(problem.Answer()).correct);
    board.n = 7;
    // Base 10 is no change of base for a decimal number, so base 2 is used instead, and 7 becomes
    // 111.
    board.chosen_base = 10;
    const learn::Exercise from_base = learn::FromBoard(Kind::FromBase, board);
    EXPECT_EQ(from_base.base, 2);
    EXPECT_EQ(from_base.digits, "111");
    // Once N is set it goes before the series: 7 is factorised, not 12.
    EXPECT_EQ(learn::FromBoard(Kind::Factorise, board).numbers, std::vector<std::int32_t>{7});
    EXPECT_EQ(learn::FromBoard(Kind::Binary, board).Answer(), "111");
    // What is missing, said for the kind chosen.
    const learn::Board small{1, {0, 1}, {16, 2, 8}, std::nullopt, {}, {}};
    EXPECT_TRUE(learn::FromBoard(Kind::Factorise, small).numbers.empty()) << "0 and 1 have no prime factors";
    EXPECT_EQ(learn::MissingFromBoard(Kind::Factorise, small),
              "N vale 1 y la serie no tiene ninguno: para descomponer hace falta un número mayor que 1.");
    // A zero does not count for the m.c.d., so the series 0, 1 offers one usable number and two
    // are needed.
    EXPECT_EQ(learn::MissingFromBoard(Kind::Gcd, small), "La serie necesita al menos dos números distintos de 0.");
    // The limits belong to the kind, not to the board: 1 cannot be factorised but it does have a
    // divisor, itself.
    EXPECT_EQ(learn::FromBoard(Kind::Divisors, small).numbers, std::vector<std::int32_t>{1});
    EXPECT_EQ(learn::MissingFromBoard(Kind::ToBase, learn::Board{}),
              "Escribe antes un número en la ventana principal.");
    // N does not make up for a short series: 7 on the board and 7 in the series still leave the
    // m.c.d. without a pair.
    EXPECT_TRUE(learn::FromBoard(Kind::Gcd, learn::Board{7, {7}, {}, {}, {}, {}}).numbers.empty());
    // The 0 is dropped and two large primes remain. Their m.c.d. is 1 and causes no trouble, while
    // their m.c.m. is their product, far beyond the largest integer allowed, so the same board
    // serves one kind and not the other.
    const learn::Board zero{std::nullopt, {0, 2147483647, 2147483629}, {}, {}, {}, {}};
    EXPECT_EQ(learn::FromBoard(Kind::Gcd, zero).numbers, (std::vector<std::int32_t>{2147483647, 2147483629}));
    EXPECT_EQ(learn::MissingFromBoard(Kind::Lcm, zero), "El m.c.m. de la serie sin el 0 pasa de 2 147 483 647.");
    for (const learn::KindInfo& k : learn::Kinds()) EXPECT_EQ(learn::KindName(k.kind), k.name);
}

TEST(Exercises, StepsOneAtATime) {
    // One exercise is filled by hand and reused, so fields keep their old values until
    // overwritten. Whoever adds a case must set the fields its kind reads: numbers, and also base
    // or digits for a change of base.
    learn::Exercise e;
    e.kind = Kind::Factorise;
    e.numbers = {360};
    EXPECT_EQ(e.Steps(), (std::vector<std::string>{"360 : 2 = 180", "180 : 2 = 90", "90 : 2 = 45", "45 : 3 = 15",
                                                   "15 : 3 = 5", "5 : 5 = 1"}));
    e.kind = Kind::Gcd;
    e.numbers = {63, 42};
    // Euclid's divisions stop at remainder 0. The m.c.d., 21, is the divisor of the last line and
    // is not given a step of its own.
    EXPECT_EQ(e.Steps(), (std::vector<std::string>{"m.c.d.(63, 42): 63 = 1 \u00B7 42 + 21", "42 = 2 \u00B7 21 + 0"}));
    e.kind = Kind::Lcm;
    e.numbers = {12, 18};
    EXPECT_EQ(e.Steps().front(), "12 = 2\u00B2 \u00B7 3");
    e.kind = Kind::ToBase;
    e.numbers = {25};
    e.base = 3;
    // The first division gives the last digit: 25 leaves 1, then 8 leaves 2, then 2 leaves 2, and
    // the remainders read backwards make 221.
    EXPECT_EQ(e.Steps().front(), "25 : 3 = 8, resto 1");
    e.kind = Kind::IsPrime;
    e.numbers = {91};
    // The root of 91 lies between 9² = 81 and 10² = 100, so primes above 7 need no trial. The last
    // line, 7 · 13, shows that 91 is not prime.
    EXPECT_EQ(e.Steps(),
              (std::vector<std::string>{"Basta probar los primos hasta \u221A91, que está entre 9 y 10: 2, 3, 5 y 7",
                                        "91 : 2 = 45 y sobra 1", "91 : 3 = 30 y sobra 1", "91 : 5 = 18 y sobra 1",
                                        "91 : 7 = 13 y no sobra nada"}));
    e.kind = Kind::Divisors;
    e.numbers = {36};
    // Divisors come in pairs up to the root, from 1 · 36 to 6 · 6; a perfect square ends with a
    // number paired with itself.
    EXPECT_EQ(e.Steps().back(), "6 \u00B7 6 = 36");
    // The value of a letter digit, stated by the step and by the solution alike.
    e.kind = Kind::FromBase;
    e.base = 16;
    e.digits = "DAD";
    // Work starts at the leftmost digit, whose place is worth 16² = 256: 13 · 256 = 3328.
    EXPECT_EQ(e.Steps().front(), "D vale 13: 13 \u00B7 16\u00B2 = 3328");
    // D stands twice in DAD, but the sentence explains it once, with the letters in order of
    // appearance.
    EXPECT_NE(learn::PlainText(e.Solution()).find("En base 16, D vale 13 y A vale 10."), std::string::npos)
        << learn::PlainText(e.Solution());
}

}  // namespace

namespace {

// The blank lines a sheet leaves under each question of a Nivel 3 sheet hold its working as the
// key writes it: every row of its ladders, tables and lines of calculation, and its formulas.
TEST(Sheets, EachQuestionLeavesRoomForItsWorkedSolution) {
    learn::SheetRequest request;
    request.kinds = AllKinds();
    request.level = 3;
    // Kinds are taken in turn, so three times their number gives three exercises of each kind.
    request.count = 3 * static_cast<int>(request.kinds.size());
    request.seed = 77;
    const std::vector<learn::Exercise> sheet = learn::MakeSheet(request);
    const learn::Document document = learn::SheetDocument(request, sheet);
    std::size_t item = 0;
    std::size_t most = 0, least = 1000;
    for (const learn::Block& b : document) {
        // Questions come before the key in the document, so the first blocks kept together pair up
        // with the sheet in order. When the sheet is used up, later blocks kept together are
        // passed over.
        if (!b.keep_together || item >= sheet.size()) continue;  // the questions
        const learn::Exercise& e = sheet[item++];
        // The room: the empty lines between the question and the answer's line.
        std::size_t room = 0;
        // Each newline followed at once by another stands for one empty line. Four newlines in a
        // row count as 3, and the loop stops at the first line with text.
        for (std::size_t at = b.text.find("\n\n"); at != std::string::npos && b.text.compare(at + 1, 1, "\n") == 0;
             at = b.text.find('\n', at + 1))
            ++room;
        // The working as text, without its sentences, tree, number lines or second way.
        learn::Document working;
        // Only what a pupil would write down is measured. Steps with a title are left out, as they
        // show an alternative way and not the main working.
        for (const learn::Block& w : e.Solution())
            if ((w.kind == learn::Block::Kind::Ladder || w.kind == learn::Block::Kind::Table ||
                 w.kind == learn::Block::Kind::Formula ||
                 (w.kind == learn::Block::Kind::Steps && w.steps.title.empty())))
                working.push_back(w);
        const std::string text = learn::PlainText(working);
        std::size_t lines = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            // On a blank line the first character that is not a space is the newline itself, at
            // end, so the strict comparison leaves the line out. The minimum with the text's size
            // covers a last line without a newline.
            if (text.find_first_not_of(' ', at) < std::min(end, text.size())) ++lines;  // a line with ink
            // When no newline is left, end is npos and adding 1 would wrap to 0, starting the text
            // again without end; jumping to the size finishes the loop.
            at = end == std::string::npos ? text.size() : end + 1;
        }
        EXPECT_GE(room, lines) << e.Question() << "\n" << text;
        // Three lines are the least room, even where the working takes fewer.
        EXPECT_GE(room, 3u);
        most = std::max(most, room);
        least = std::min(least, room);
    }
    // Shows that all the exercises were compared; otherwise a change in the layout could leave
    // questions unmatched and the checks above would pass without looking at them.
    EXPECT_EQ(item, sheet.size());
    // A fixed, generous gap under all the questions would satisfy the earlier checks. Asking for a
    // spread of more than 4 lines rules that out.
    EXPECT_GT(most, least + 4) << "the room follows the working";
}

}  // namespace

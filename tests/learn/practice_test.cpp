// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "learn/exercises.h"
#include "learn/practice.h"

namespace {

using learn::Hint;

// An answer as the pupil would type it and the verdict expected. The text ends at its first null
// byte, so an answer that contains one cannot be a row and is checked on its own in
// AnyTextGivesAVerdict.
struct Row {
    const char* answer;
    Hint hint;
    const char* message;  // empty: not checked
};

// Runs one checker over a table of answers. The checker takes only the answer, so the callers wrap
// the question, such as 360 or the pair 63 and 42, in a lambda.
void ExpectVerdicts(const std::function<learn::Verdict(std::string_view)>& check, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        const learn::Verdict v = check(r.answer);
        EXPECT_EQ(v.hint, r.hint) << r.answer << " -> " << v.message;
        // Ties the two fields together for all rows: an answer is correct exactly when there is no
        // hint.
        EXPECT_EQ(v.correct, r.hint == Hint::None) << r.answer;
        if (*r.message) {
            EXPECT_EQ(v.message, r.message) << r.answer;
        }
    }
}

// Factors may come in any order, with several signs for the product and for powers, and an
// exponent of 0 is harmless. A factor that is not prime is reported even when the product is
// right, as in 4·2·9·5 = 360. A product that falls short by a factor, 72 for 360, names what is
// missing, and one too large to hold is still answered as a wrong product.
TEST(CheckFactorisation, EveryNotationAndEveryMistake) {
    ExpectVerdicts([](std::string_view a) { return learn::CheckFactorisation(360, a); },
                   {
                       {"2^3·3^2·5", Hint::None, "\u00A1Correcto!"},
                       {"2\u00B3\u00B73\u00B2\u00B75", Hint::None, ""},
                       {"2*2*2*3*3*5", Hint::None, ""},
                       {"5 \u00B7 3^2 \u00B7 2^3", Hint::None, ""},
                       {"2^3 x 3^2 x 5", Hint::None, ""},
                       {" 2 ^ 3 \u00D7 3 ^ 2 X 5 ", Hint::None, ""},
                       {"2^(3) \u00B7 3^(2) \u00B7 5", Hint::None, ""},  // the main window's own notation
                       {"2^3\u00B73^2\u00B75^1\u00B77^0", Hint::None, ""},
                       {"4\u00B72\u00B79\u00B75", Hint::NotPrime, "4 no es primo"},
                       {"2^3\u00B73^2\u00B75\u00B71", Hint::NotPrime, "1 no es primo"},
                       {"2^4\u00B73^2\u00B75", Hint::WrongProduct, "El producto da 720, no 360"},
                       {"2^3\u00B73^2", Hint::MissingFactor, "Falta multiplicar por 5"},
                       {"2^40\u00B73", Hint::WrongProduct, "El producto da más de 2147483647, no 360"},
                       {"99999999999999999999", Hint::WrongProduct, ""},
                       {"2^3\u00B73^2\u00B7", Hint::Unreadable, "No entiendo la respuesta: 2^3\u00B73^2\u00B7?"},
                       {"2^3\u00B7a", Hint::Unreadable, "No entiendo la respuesta: 2^3\u00B7?a"},
                       {"", Hint::Unreadable, ""},
                       {"2^", Hint::Unreadable, ""},
                       {"2^(3", Hint::Unreadable, ""},
                       {"\xFF\xFE", Hint::Unreadable, ""},
                   });
    // The place is counted in characters, not bytes: the raised dot takes two bytes in UTF-8, so
    // the a is byte 5 but character 4.
    EXPECT_EQ(learn::CheckFactorisation(360, "2^3\u00B7a").position, 4u) << "the place of the a";
}

TEST(CheckGcdAndLcm, TheirRightAnswersAndTheirMistakes) {
    const std::vector<std::int32_t> pair = {63, 42};  // mcd 21, MCM 126
    // The hint depends on how near the answer is: 126 is the other result, 14 divides 42 but not
    // 63, and 7 divides both but is smaller than 21.
    ExpectVerdicts([&](std::string_view a) { return learn::CheckGcd(pair, a); },
                   {
                       {"21", Hint::None, ""},
                       {"3\u00B77", Hint::None, ""},  // a product is read too
                       {"126", Hint::GaveLcm, "Ese es el MCM, no el mcd"},
                       {"14", Hint::NotCommonDivisor, "14 no divide a 63"},
                       {"7", Hint::NotGreatest, "Es un divisor común, pero hay uno mayor"},
                       {"0", Hint::NotCommonDivisor, ""},
                       {"x", Hint::Unreadable, ""},
                   });
    // 84 is twice 42 but no multiple of 63, and 252 is twice 126. 0 is a multiple of both and
    // still not accepted. The huge exponent on 1 must not upset the reading, as the value is
    // simply 1.
    ExpectVerdicts([&](std::string_view a) { return learn::CheckLcm(pair, a); },
                   {
                       {"126", Hint::None, ""},
                       {"2\u00B73\u00B2\u00B77", Hint::None, ""},
                       {"21", Hint::GaveGcd, "Ese es el mcd, no el MCM"},
                       {"84", Hint::NotCommonMultiple, "84 no es múltiplo de 63"},
                       {"252", Hint::NotLeast, "Es un múltiplo común, pero hay uno menor"},
                       {"0", Hint::NotLeast, ""},
                       {"1^999999999999", Hint::NotCommonMultiple, "1 no es múltiplo de 63"},
                   });
    // 12 and 18 share 6, but 25 shares nothing with them, so the three together have 1. Their
    // least common multiple is 4 · 9 · 25 = 900.
    EXPECT_TRUE(learn::CheckGcd({12, 18, 25}, "1").correct);
    EXPECT_TRUE(learn::CheckLcm({12, 18, 25}, "900").correct);
}

TEST(CheckBases, DigitsInEitherCaseAndTheirMistakes) {
    // 25 = 2·9 + 2·3 + 1, so 221. Reading the remainders in the wrong order gives 122, which gets
    // a hint of its own; 212 is only another number, 18 + 3 + 2 = 23. Spaces and leading zeros do
    // not matter.
    ExpectVerdicts([](std::string_view a) { return learn::CheckToBase(25, 3, a); },
                   {
                       {"221", Hint::None, ""},
                       {" 2 2 1 ", Hint::None, ""},
                       {"0221", Hint::None, ""},
                       {"122", Hint::ReversedDigits, "Has leído los restos de arriba abajo"},
                       {"212", Hint::WrongValue, "Ese número vale 23, no 25"},
                       {"2A1", Hint::DigitOutOfBase, "El dígito A no existe en base 3"},
                       {"22-1", Hint::Unreadable, ""},
                   });
    // 255 = 15·16 + 15. The message shows the digit in capitals even when it was typed small.
    ExpectVerdicts([](std::string_view a) { return learn::CheckToBase(255, 16, a); },
                   {{"ff", Hint::None, ""},
                    {"FF", Hint::None, ""},
                    {"fg", Hint::DigitOutOfBase, "El dígito G no existe en base 16"}});
    EXPECT_EQ(learn::CheckToBase(5, 2, "102").message, "El dígito 2 no existe en base 2");
    // The answer is now a decimal number, so F is refused for base 10, not for base 3. 17 is what
    // 221 gives when read from right to left: 9 + 6 + 2.
    ExpectVerdicts([](std::string_view a) { return learn::CheckFromBase("221", 3, a); },
                   {
                       {"25", Hint::None, ""},
                       {"17", Hint::ReversedDigits, "Has leído los dígitos de derecha a izquierda"},
                       {"24", Hint::WrongValue, "24 no es su valor: 221 en base 3 vale más"},
                       {"99999999999", Hint::WrongValue, ""},
                       {"2F", Hint::DigitOutOfBase, "El dígito F no existe en base 10"},
                       {"", Hint::Unreadable, ""},
                   });
}

// Very long or broken input must end in a verdict, without a crash or a message as long as the
// answer.
TEST(Answers, AnyTextGivesAVerdict) {
    std::string long_answer;
    // The fault comes after 2500 good factors, whose product is far beyond any integer type. The
    // answer must still be called unreadable, not a wrong product.
    for (int i = 0; i < 2500; ++i) long_answer += "2\u00B7";
    long_answer += "x";
    const learn::Verdict v = learn::CheckFactorisation(1024, long_answer);
    EXPECT_EQ(v.hint, Hint::Unreadable);
    EXPECT_LT(v.message.size(), 200u) << "a long answer is cut around the place";
    // Ten thousand digits cannot be held as a number, but the verdict is that of any number too
    // large to divide 4.
    EXPECT_EQ(learn::CheckGcd({4, 6}, std::string(10000, '9')).hint, Hint::NotCommonDivisor);
    EXPECT_EQ(learn::CheckToBase(7, 2, std::string(10000, '1')).hint, Hint::WrongValue);
    // The length is given because the text starts with a null byte, where a plain literal would
    // end. The other two bytes are not valid UTF-8.
    EXPECT_EQ(learn::CheckFactorisation(12, std::string("\0\x80\xC3", 3)).hint, Hint::Unreadable);
}

// Every exercise of a sheet is answered right by its own key, whatever the kinds and the range.
TEST(Sheets, EveryExerciseIsAnsweredRightByItsKeyAndTheSeedGivesTheSameSheet) {
    using learn::Kind;
    const std::vector<Kind> all = {Kind::Factorise, Kind::Gcd, Kind::Lcm, Kind::ToBase, Kind::FromBase};
    // The ranges include the awkward ones: hardly any usable numbers, values up to the largest
    // 32-bit integer, a single number, and limits given in reverse.
    for (const learn::Range range : {learn::Range{2, 100}, learn::Range{0, 3}, learn::Range{1000, 2147483647},
                                     learn::Range{50, 50}, learn::Range{100, 2}}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const learn::SheetRequest request{all, 25, range, seed};
            const std::vector<learn::Exercise> sheet = learn::MakeSheet(request);
            // The sheet has the full 25 exercises even when the range holds one number.
            ASSERT_EQ(sheet.size(), 25u);
            for (const learn::Exercise& e : sheet) {
                // The key goes through the same check as a pupil's answer, so the two cannot drift
                // apart unnoticed.
                const learn::Verdict v = e.Check(e.Answer());
                ASSERT_TRUE(v.correct) << e.Question() << " -> " << e.Answer() << ": " << v.message;
                ASSERT_FALSE(e.Solution().empty());
            }
            // The request holds the seed, and nothing else may influence the choice; otherwise the
            // same sheet could not be made again.
            const std::vector<learn::Exercise> again = learn::MakeSheet(request);
            for (std::size_t i = 0; i < sheet.size(); ++i) ASSERT_EQ(again[i].Question(), sheet[i].Question());
        }
    }
    const learn::Exercise e = learn::MakeSheet({{Kind::Factorise}, 1, {2, 100}, 7}).front();
    // 4 is the smallest number with two prime factors. With a prime, copying the number would
    // already be a right answer.
    EXPECT_GE(e.numbers[0], 4);
    EXPECT_FALSE(learn::CheckFactorisation(e.numbers[0], std::to_string(e.numbers[0])).correct)
        << "a number with two prime factors at least";
}

// An exercise taken from the board: N or the series, whichever the kind works on; a change of
// base goes to the chosen base, else to base 2.
TEST(Exercises, FromTheBoard) {
    using learn::Kind;
    // The board has no N, a series of three numbers, a list of bases and 3 as the chosen base.
    learn::Board board{std::nullopt, {12, 18, 25}, {16, 2, 8}, 3};
    // Without N, factorising takes 12, the first of the series, while a change of base takes 25,
    // the last.
    EXPECT_EQ(learn::FromBoard(Kind::Factorise, board).numbers, std::vector<std::int32_t>{12});
    EXPECT_EQ(learn::FromBoard(Kind::Lcm, board).numbers, (std::vector<std::int32_t>{12, 18, 25}));
    const learn::Exercise to_base = learn::FromBoard(Kind::ToBase, board);
    EXPECT_EQ(to_base.numbers, std::vector<std::int32_t>{25}) << "the last of the series when there is no N";
    EXPECT_EQ(to_base.base, 3);
    EXPECT_EQ(to_base.Answer(), "221");
    // Once there is an N, the kinds that work on one number use it and not the series.
    board.n = 7;
    // Changing from base 10 to base 10 would ask nothing, so the exercise falls back to base 2,
    // where 7 is 111.
    board.chosen_base = 10;
    const learn::Exercise from_base = learn::FromBoard(Kind::FromBase, board);
    EXPECT_EQ(from_base.base, 2);
    EXPECT_EQ(from_base.digits, "111");
    EXPECT_EQ(learn::FromBoard(Kind::Factorise, board).numbers, std::vector<std::int32_t>{7});
    const learn::Board small{std::nullopt, {0, 1}, {16, 2, 8}, std::nullopt};
    // When the board has nothing suitable, the exercise comes back with no numbers, and that is
    // what a caller must test for.
    EXPECT_TRUE(learn::FromBoard(Kind::Factorise, small).numbers.empty()) << "0 and 1 have no prime factors";
    // A greatest common divisor needs at least two numbers; the N of 7 does not make up for the
    // second.
    EXPECT_TRUE(learn::FromBoard(Kind::Gcd, learn::Board{7, {7}, {}, {}}).numbers.empty());
    // The 0 and false stand for a board without N, so 25 is taken again, in base 3.
    const learn::Exercise old = learn::FromMainWindow(Kind::ToBase, {12, 18, 25}, 0, false, 3);
    EXPECT_EQ(old.Question(), to_base.Question()) << "the board given by its parts";
    for (const learn::KindInfo& k : learn::Kinds()) EXPECT_EQ(learn::KindName(k.kind), k.name);
}

}  // namespace

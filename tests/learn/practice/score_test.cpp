// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "learn/practice/progress.h"
#include "learn/practice/score.h"

namespace {

using learn::Outcome;
using learn::Tally;

// What the pupil does with one exercise, "Descompón 360".
enum class Act { Right, Wrong, Unreadable, Empty, Step, Solution };

// One row of the table test below: the acts are played in order on a session of their own, then
// the tally and, where given, the message of the last answer are compared.
struct Case {
    const char* name;
    std::vector<Act> acts;
    Tally tally;               // right, with hints, wrong, shown
    // Only Answer gives a message here, so after a step or the solution this is still the message
    // of the answer before it. An empty text skips the check.
    const char* last_message;  // of the last answer; empty: not checked
};

// The rule under test: the first answer that can be read, or the solution if it is shown sooner,
// settles the exercise, and what follows leaves the tally alone. Unreadable and empty answers do
// not settle it. A step does not settle it either, but it turns a later right answer into one with
// hints.
TEST(Score, EachExerciseCountsOnceByItsFirstReadableAnswer) {
    const Case cases[] = {
        {"right", {Act::Right}, {1, 0, 0, 0}, "\u00A1Correcto!"},
        {"Enter twice on a right answer", {Act::Right, Act::Right}, {1, 0, 0, 0}, "\u00A1Correcto!"},
        {"wrong, then right",
         {Act::Wrong, Act::Right},
         {0, 0, 1, 0},
         "\u00A1Correcto! No suma: cuenta la primera respuesta."},
        {"wrong twice", {Act::Wrong, Act::Wrong}, {0, 0, 1, 0}, "El producto da 720, no 360"},
        {"right, then wrong", {Act::Right, Act::Wrong}, {1, 0, 0, 0}, ""},
        {"unreadable, then right", {Act::Unreadable, Act::Right}, {1, 0, 0, 0}, ""},
        {"unreadable only",
         {Act::Unreadable},
         {0, 0, 0, 0},
         "Después de «2^3\u00B7» no esperaba «x»: escribe otro factor"},
        {"nothing written", {Act::Empty}, {0, 0, 0, 0}, "Escribe tu respuesta"},
        {"the solution, then right",
         {Act::Solution, Act::Right},
         {0, 0, 0, 1},
         "\u00A1Correcto! No suma: ya has visto la solución."},
        {"the solution twice", {Act::Solution, Act::Solution}, {0, 0, 0, 1}, ""},
        {"a step, then right",
         {Act::Step, Act::Right},
         {0, 1, 0, 0},
         "\u00A1Correcto! Cuenta como acierto con pistas."},
        {"a step, then wrong", {Act::Step, Act::Wrong}, {0, 0, 1, 0}, ""},
        {"right, then a step and the solution", {Act::Right, Act::Step, Act::Solution}, {1, 0, 0, 0}, ""},
        {"wrong, then the solution", {Act::Wrong, Act::Solution}, {0, 0, 1, 0}, ""},
    };
    // Only the numbers are set; the rest of the exercise keeps its defaults, and the answers below
    // are read as factorisations of 360. Posing does not use the exercise up, so all the cases
    // share it.
    learn::Exercise e;
    e.numbers = {360};
    for (const Case& c : cases) {
        // A new session for each case, as a tally carried over from the case before would spoil
        // the comparison.
        learn::Session session;
        session.Pose(e);
        learn::Reply last;
        for (Act act : c.acts) {
            switch (act) {
            // 8 · 9 · 5 = 360.
            case Act::Right: last = session.Answer("2^3·3^2·5"); break;
            // One 2 too many: 16 · 9 · 5 = 720, the product quoted in the message of "wrong
            // twice".
            case Act::Wrong: last = session.Answer("2^4·3^2·5"); break;
            // The x stands where a factor should come, so the text cannot be read and the exercise
            // stays open for a later answer.
            case Act::Unreadable: last = session.Answer("2^3·x"); break;
            case Act::Empty: last = session.Answer("  "); break;
            // 360 has six prime factors counting repeats, so a first step must exist. The
            // assertion ends the whole test if it does not.
            case Act::Step: ASSERT_TRUE(session.NextStep().has_value()); break;
            // The outcome returned is not looked at here; the tally compared after the loop shows
            // whether the solution counted.
            case Act::Solution: session.ShowSolution(); break;
            }
        }
        EXPECT_EQ(session.Score(), c.tally) << c.name;
        // True when the first character is not the terminator, that is, when the case has a
        // message to compare.
        if (*c.last_message) {
            EXPECT_EQ(last.message, c.last_message) << c.name;
        }
    }
}

// The same exercise is posed four times in one session, once for each way it can count: right,
// with hints, shown and wrong. Posing it again opens it for a new count.
TEST(Score, AcrossExercisesAndItsText) {
    learn::Session session;
    learn::Exercise e;
    e.numbers = {12};
    // The total is of exercises already counted, so it starts at 0 de 0.
    EXPECT_EQ(session.Score().Text(), "Aciertos: 0 de 0, con pistas: 0");
    session.Pose(e);
    const learn::Reply first = session.Answer("2^2·3");
    EXPECT_EQ(first.counted, Outcome::Right);
    EXPECT_EQ(first.tone, learn::Reply::Tone::Right);
    // The reply to a repeated right answer carries no outcome, which tells the caller that the
    // tally did not move.
    EXPECT_FALSE(session.Answer("2^2·3").counted) << "counted once";
    session.Pose(e);
    // The steps divide by the smallest prime that fits until 1 is left: 12, 6, 3, 1. Each call
    // moves on by one step, so the order of these lines matters.
    EXPECT_EQ(session.NextStep(), "Paso 1: 12 : 2 = 6");
    EXPECT_EQ(session.NextStep(), "Paso 2: 6 : 2 = 3");
    EXPECT_EQ(session.NextStep(), "Paso 3: 3 : 3 = 1");
    EXPECT_FALSE(session.NextStep()) << "no more steps";
    // The factors may be written out without powers. The three steps taken before make this a
    // right answer with hints.
    EXPECT_EQ(session.Answer("2·2·3").counted, Outcome::RightWithHints);
    session.Pose(e);
    EXPECT_EQ(session.ShowSolution(), Outcome::Shown);
    session.Pose(e);
    // An empty answer gets a neutral tone and leaves the exercise open, so the next answer is
    // still the first one that counts.
    EXPECT_EQ(session.Answer("").tone, learn::Reply::Tone::Neutral);
    // The product is 12, but 4 is not prime, so it counts as wrong.
    EXPECT_EQ(session.Answer("3·4").counted, Outcome::Wrong);
    // Four exercises counted: one right, one with hints, one shown and one wrong. The last two
    // appear only in the total.
    EXPECT_EQ(session.Score().Text(), "Aciertos: 1 de 4, con pistas: 1");
}

TEST(Progress, KeptPerKindWithTheStreakAndWhatNeedsWork) {
    learn::Progress p;
    EXPECT_TRUE(p.Empty());
    // An answer with hints counts as done but breaks the streak: the two right ones before it are
    // lost and the two after it give a streak of 2.
    for (Outcome o : {Outcome::Right, Outcome::Right, Outcome::RightWithHints, Outcome::Right, Outcome::Right})
        p.Record(learn::Kind::Factorise, o);
    // The counts are done, right without help, with hints and streak. The fifth, skipped, is left
    // out of the braces and so is zero.
    EXPECT_EQ(p.Of(learn::Kind::Factorise), (learn::KindProgress{5, 4, 1, 2}));
    // Wrong and shown both add to the exercises done and leave the streak at 0; the right one then
    // brings it to 1.
    for (Outcome o : {Outcome::Wrong, Outcome::Shown, Outcome::Right}) p.Record(learn::Kind::Lcm, o);
    EXPECT_EQ(p.Of(learn::Kind::Lcm), (learn::KindProgress{3, 1, 0, 1}));
    // A kind needs work when fewer than 7 in 10 are right without help. Lcm has 1 of 3; Factorise
    // has 4 of 5, which is 8 in 10, and stays out.
    EXPECT_EQ(p.NeedsWork(), std::vector<learn::Kind>{learn::Kind::Lcm});
    EXPECT_EQ(p.Summary(learn::Kind::Factorise), "5 hechos, 4 bien sin ayuda, 1 con pistas, racha de 2");
    EXPECT_EQ(learn::PlainText(p.Report()).find("Para repasar: «m.c.m.»") != std::string::npos, true);
    // The kinds with integers keep their progress under keys of their own.
    p.Record(learn::Kind::IntegerCombined, Outcome::RightWithHints);
    // One done, none right without help, one with hints, no streak. The line break in front ties
    // the match to the start of a line, so a longer key ending the same way would not pass.
    EXPECT_NE(p.Write().find("\nenteros-combinadas 1 0 1 0"), std::string::npos) << p.Write();
    // Written and read back the same.
    const std::optional<learn::Progress> back = learn::Progress::Read(p.Write());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p);
}

// Reading is all or nothing: a damaged line makes Read return no progress at all instead of the
// lines that could be saved. A kind it does not know, or one that is absent, is not damage.
TEST(Progress, ADamagedTextIsNotReadAsProgress) {
    learn::Progress p;
    p.Record(learn::Kind::Gcd, Outcome::Right);
    const std::string good = p.Write();
    EXPECT_TRUE(learn::Progress::Read(good));
    EXPECT_TRUE(learn::Progress::Read("enteros-progreso 1\r\nmcd 1 1 0 1\r\n")) << "CR LF line ends";
    // Under the first line, which names the format, each line holds a key and its counts: done,
    // right, with hints and streak.
    const std::optional<learn::Progress> before_integers =
        learn::Progress::Read("enteros-progreso 1\ndescomponer 2 1 1 0\nmcd 1 1 0 1\n");
    ASSERT_TRUE(before_integers) << "a file written before the kinds with integers";
    // A kind with no line in the text reads as zero and does not fail the reading.
    EXPECT_EQ(before_integers->Of(learn::Kind::IntegerSums).done, 0);
    // The unknown key is passed over and the line after it is still read, so one strange kind does
    // not cost the pupil the rest.
    EXPECT_EQ(learn::Progress::Read("enteros-progreso 1\nsumas 4 4 0 4\nmcd 1 1 0 1\n")->Of(learn::Kind::Gcd).done, 1)
        << "a kind of a later version is left aside";
    // The counts must also agree with each other: right cannot exceed done, nor the streak exceed
    // right. Numbers must be in the form the program writes, which is why 01 is refused although
    // its value is plain.
    const char* damaged[] = {
        "",
        "mcd 1 1 0 1\n",                                   // no first line
        "enteros-progreso 2\nmcd 1 1 0 1\n",               // another format
        "enteros-progreso 1\nmcd 1 1 0\n",                 // a field missing
        "enteros-progreso 1\nmcd 1 2 0 1\n",               // more right than done
        "enteros-progreso 1\nmcd 3 2 0 3\n",               // a streak longer than the right ones
        "enteros-progreso 1\nmcd -1 0 0 0\n",              // negative
        "enteros-progreso 1\nmcd 01 1 0 1\n",              // not written by the program
        "enteros-progreso 1\nmcd 99999999999 1 0 1\n",     // beyond any count
        "enteros-progreso 1\nmcd 1 1 0 1\nmcd 1 1 0 1\n",  // twice
        "enteros-progreso 1\nmcd 1 1 0 1",                 // cut before its end
        "enteros-progreso 1\nmcd 1 1 0 1 x\n",
        "\x01\x02\n",
    };
    for (const char* text : damaged) EXPECT_FALSE(learn::Progress::Read(text)) << text;
    // Cutting characters off the end leaves the last line without its line end.
    EXPECT_FALSE(learn::Progress::Read(good.substr(0, good.size() - 3)));
}

// Exercises left for a new one are counted apart from those done: they score nothing and leave
// the run of right answers as it was.
TEST(Progress, SkippedExercisesAreKeptApart) {
    learn::Progress p;
    p.Record(learn::Kind::Gcd, Outcome::Right);
    p.Skip(learn::Kind::Gcd);
    p.Skip(learn::Kind::Gcd);
    // One done and a streak of 1, both untouched by the two skips, which appear only in the fifth
    // count.
    EXPECT_EQ(p.Of(learn::Kind::Gcd), (learn::KindProgress{1, 1, 0, 1, 2}));
    EXPECT_TRUE(p.NeedsWork().empty()) << "skipped ones are not among those done";
    learn::Progress only_skipped;
    only_skipped.Skip(learn::Kind::Divisors);
    // Skips alone are enough to make progress not empty, although nothing is done.
    EXPECT_FALSE(only_skipped.Empty());
}

// Files of the first format, without the skipped ones, read with none skipped; the present format
// reads back exactly, and is as strict as the first.
TEST(Progress, TheFirstFormatStillReadsAndThePresentOneRoundTrips) {
    // The comment line before the format line is passed over. Four done with none right is a valid
    // set of counts.
    const std::optional<learn::Progress> old =
        learn::Progress::Read("# comentario\nenteros-progreso 1\nmcd 3 2 1 1\nenteros-orden 4 0 0 0\n");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Of(learn::Kind::Gcd), (learn::KindProgress{3, 2, 1, 1, 0}));
    EXPECT_EQ(old->Of(learn::Kind::IntegerOrder), (learn::KindProgress{4, 0, 0, 0, 0}));

    // Starting from progress read in the first format shows that writing it again moves it to the
    // present one.
    learn::Progress p = *old;
    p.Skip(learn::Kind::Gcd);
    // Nothing of this kind is done, yet its line must be written, or the three skips would be
    // lost.
    for (int k = 0; k < 3; ++k) p.Skip(learn::Kind::IntegerProblem);
    const std::string text = p.Write();
    // The line break in front means that the format line is not the first of the text: something
    // is written above it.
    EXPECT_NE(text.find("\nenteros-progreso 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nmcd 3 2 1 1 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nenteros-problemas 0 0 0 0 3\n"), std::string::npos) << text;
    const std::optional<learn::Progress> back = learn::Progress::Read(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p);
    // Writing what was read gives the same text, so saving again without changes alters nothing.
    EXPECT_EQ(back->Write(), text);

    // The number of counts must match the format named on the first line: four for format 1, five
    // for format 2. The checks on the numbers themselves apply to the skipped count too.
    const char* damaged[] = {
        "enteros-progreso 2\nmcd 1 1 0 1\n",                   // the skipped count missing
        "enteros-progreso 1\nmcd 1 1 0 1 0\n",                 // a count the first format has not
        "enteros-progreso 2\nmcd 1 1 0 1 -1\n",                // negative
        "enteros-progreso 2\nmcd 1 1 0 1 07\n",                // not written by the program
        "enteros-progreso 2\nmcd 1 1 0 1 99999999999\n",       // beyond any count
        "enteros-progreso 2\nmcd 1 1 0 1 0 0\n",               // a count too many
        "enteros-progreso 3\nmcd 1 1 0 1 0\n",                 // a format to come
        "enteros-progreso 2\nmcd 1 1 0 1 0\nmcd 0 0 0 0 1\n",  // twice
    };
    for (const char* bad : damaged) EXPECT_FALSE(learn::Progress::Read(bad)) << bad;
    // Only the last line break is gone and all the counts are whole. It must still be refused,
    // since a number cut short, such as 12 to 1, would otherwise pass for a complete line.
    EXPECT_FALSE(learn::Progress::Read(text.substr(0, text.size() - 1))) << "cut before its end";
}

// The progress handed in: who, when, every kind with its counts, what the columns count and what
// needs work.
TEST(Progress, TheReportHandedInSaysWhoWhenAndEachKindsCounts) {
    learn::Progress p;
    for (Outcome o : {Outcome::Wrong, Outcome::Shown, Outcome::Right}) p.Record(learn::Kind::Lcm, o);
    p.Skip(learn::Kind::Lcm);
    p.Skip(learn::Kind::Lcm);
    p.Record(learn::Kind::Factorise, Outcome::RightWithHints);
    // The braces give name, course, year, month and day, in that order.
    const learn::Document d = p.HandedIn({"Ana García", "1º ESO B", 2026, 12, 17});
    const std::string text = learn::PlainText(d);
    for (const char* line : {"Nombre: Ana García\n", "Curso: 1º ESO B\n", "Fecha: 17 de diciembre de 2026\n",
                             "Para repasar: «m.c.m.» (menos de 7 de cada 10 bien sin ayuda).",
                             "Bien: bien sin ayuda. Pistas: bien con pistas. Saltados: dejados sin contestar"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The pointer refers to a block inside d, so d must stay alive and unchanged while the rows
    // are read.
    const learn::Block* table = nullptr;
    for (const learn::Block& b : d)
        if (b.kind == learn::Block::Kind::Table) table = &b;
    ASSERT_NE(table, nullptr);
    const std::vector<std::vector<std::string>>& rows = table->table.rows;
    // The extra row is the heading.
    ASSERT_EQ(rows.size(), learn::Kinds().size() + 1) << "every kind, done or not";
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Ejercicio", "Hechos", "Bien", "Pistas", "Saltados"}));
    // The row is found from the value of the kind, plus one for the heading, so the values of Kind
    // and the order of the table's rows must agree. The streak has no column.
    EXPECT_EQ(rows[1 + static_cast<int>(learn::Kind::Lcm)], (std::vector<std::string>{"m.c.m.", "3", "1", "0", "2"}));
    EXPECT_EQ(rows[1 + static_cast<int>(learn::Kind::Factorise)],
              (std::vector<std::string>{"Descomponer", "1", "0", "1", "0"}));
    EXPECT_EQ(rows[1 + static_cast<int>(learn::Kind::Gcd)], (std::vector<std::string>{"m.c.d.", "0", "0", "0", "0"}));

    // No course: its line is left out. Nothing done yet, or nothing to go over: said so.
    const std::string fresh = learn::PlainText(learn::Progress().HandedIn({"Luis", "", 2027, 4, 1}));
    EXPECT_EQ(fresh.find("Curso:"), std::string::npos) << fresh;
    EXPECT_NE(fresh.find("Fecha: 1 de abril de 2027\n"), std::string::npos) << fresh;
    EXPECT_NE(fresh.find("Todavía no hay ningún ejercicio hecho."), std::string::npos) << fresh;
    // One right out of one is above the limit, so the report says that no kind needs going over.
    learn::Progress good;
    good.Record(learn::Kind::Gcd, Outcome::Right);
    EXPECT_NE(learn::PlainText(good.HandedIn({"Luis", "", 2027, 4, 1}))
                  .find("Ningún tipo de ejercicio necesita repaso por ahora."),
              std::string::npos);
}

TEST(Progress, DatesAreWrittenWithTheMonthsName) {
    // Year, month and day, as Date takes them, with the text expected. The day is written without
    // a leading zero.
    const std::pair<std::array<int, 3>, const char*> cases[] = {
        {{2027, 1, 5}, "5 de enero de 2027"},
        {{2026, 9, 30}, "30 de septiembre de 2026"},
        {{2026, 12, 17}, "17 de diciembre de 2026"},
    };
    for (const auto& [ymd, date] : cases) EXPECT_EQ(learn::progress::Date(ymd[0], ymd[1], ymd[2]), date);
}

}  // namespace

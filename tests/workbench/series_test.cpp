// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;
using testing_support::Notice;

// Drives the main window as a user would, with typing, clicks and keys, and checks that the number
// list, the letter list, the letter box, the result fields and the notices follow the series.
// SetUp opens the window for each test, so each starts with an empty series. Adding a number
// selects it in the series and shows it on the panel but highlights no line; clicks and arrow keys
// highlight the same row in both lists. Notices wait in `sink` until a test takes them, so a test
// must take the expected ones before it checks that none are left.
class Series : public GuiTest {
protected:
    void SetUp() override { Start(); }
    std::vector<std::string> Letters() const { return Lines(f->LstNoms); }
    std::vector<std::string> BoxLetters() const {
        std::vector<std::string> out;
        for (int i = 0; i < f->CBLletres->count(); ++i) out.push_back(f->CBLletres->itemText(i).toStdString());
        return out;
    }
    // The decimal, hexadecimal and binary forms in one line with 23 blanks between them; Lcm is
    // the same with 17. The widths are part of the expected text.
    static std::string Gcd(const std::string& d, const std::string& h, const std::string& b) {
        return d + std::string(23, ' ') + h + std::string(23, ' ') + b;
    }
    static std::string Lcm(const std::string& d, const std::string& h, const std::string& b) {
        return d + std::string(17, ' ') + h + std::string(17, ' ') + b;
    }
    const Notice kRepeated{"notice", "N\u00FAmero repetido", "Ya est\u00E1 en la lista"};
    const Notice kLcmLimit{"notice", "No se puede calcular el MCM",
                           "Superado el l\u00EDmite para enteros grandes: 2147483647"};
};

TEST_F(Series, ZeroFirstThenFive) {
    Add("0");
    EXPECT_EQ(Text(f->IdMCD), Gcd("0", "0", "0"));
    EXPECT_EQ(Text(f->IdMCM), Lcm("0", "0", "0"));
    // 0! is 1, while 0 has no factorisation, so RDF stays empty.
    EXPECT_EQ(Text(f->RFctl), "1");
    EXPECT_EQ(Text(f->RDF), "");
    Add("5");
    EXPECT_EQ(prin->Series().gcd, 5);
    // A leading 0 pins the lcm to 0, but the gcd of 0 and 5 is 5.
    EXPECT_EQ(prin->Series().lcm, 0);
}

TEST_F(Series, FourThenSixFillsListsLettersAndFields) {
    Add("4");
    Add("6");
    // A line holds the typed text, the hexadecimal and the binary form, separated by tabs.
    EXPECT_EQ(Lines(f->IdLst), (std::vector<std::string>{"4\t4\t100", "6\t6\t110"}));
    EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(BoxLetters(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(f->CBLletres->currentText(), "") << "rebuilding the letters puts none into the box";
    EXPECT_EQ(Text(f->IdMCD), Gcd("2", "2", "10"));
    EXPECT_EQ(Text(f->IdMCM), Lcm("12", "C", "1100"));
    EXPECT_EQ(Text(f->IdN), "6") << "the N field keeps the typed text";
    EXPECT_EQ(Text(f->RDF), "2 \u00B7 3");
    // Rows 1 to 3 of the grid are bases 16, 2 and 8, and column 1 holds the digits, so this is 6
    // in binary.
    EXPECT_EQ(workbench::GridCell(f->TBases, 2, 1), "110");
}

TEST_F(Series, TypedTextMakesTheLine) {
    Add("$1F");
    Add("007");
    // The first column keeps what was typed, prefix and leading zeros included; the other two come
    // from the value, 31 and 7.
    EXPECT_EQ(Lines(f->IdLst), (std::vector<std::string>{"$1F\t1F\t11111", "007\t7\t111"}));
}

TEST_F(Series, LcmLimitRefusesAndKeepsTheSeries) {
    Add("65537");
    Add("65539");
    // The lcm would be 65537 * 65539 = 4295229443.
    EXPECT_EQ(sink.TakeOne(), kLcmLimit);
    EXPECT_EQ(Lines(f->IdLst), (std::vector<std::string>{"65537\t10001\t10000000000000001"}));
    EXPECT_EQ(Letters(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Text(f->IdN), "65539");
    EXPECT_EQ(Text(f->IdMCM), Lcm("65537", "10001", "10000000000000001"));
    // The selected place is 2, that of the refused number, while the series has one number.
    EXPECT_FALSE(prin->Series().HasSelection());
}

TEST_F(Series, TwentyNumbersThenTheTwentyFirstIsRefused) {
    for (int n = 1; n <= 20; ++n) Add(QString::number(n));
    EXPECT_EQ(prin->Series().lcm, 232792560);
    EXPECT_EQ(Letters().back(), "t");
    EXPECT_EQ(BoxLetters().size(), 20u);
    Add("21");
    // The lcm of 1 to 21 equals that of 1 to 20, so this refusal is about the count, not the lcm
    // limit.
    EXPECT_EQ(sink.TakeOne(), (Notice{"notice", "Serie completa", "La serie ya tiene 20 n\u00FAmeros"}));
    EXPECT_EQ(prin->Series().count, 20);
    EXPECT_EQ(Text(f->IdN), "21");
}

TEST_F(Series, RefusalsOfTheNField) {
    // Not a number, one above the 32-bit maximum, and a trailing blank: each is refused, and the
    // text stays in the field.
    for (const char* bad : {"abc", "2147483648", "12 "}) {
        Add(bad);
        EXPECT_EQ(sink.TakeOne(),
                  (Notice{"information", "Information", std::string("'") + bad + "' is not a valid integer value"}));
        EXPECT_EQ(Text(f->IdN), bad);
    }
    // Eight hexadecimal digits are accepted as a number, but this one comes out negative, so it
    // gets the notice about positive integers rather than the conversion message.
    Add("$FFFFFFFF");
    EXPECT_EQ(sink.TakeOne(), (Notice{"notice", "Valor no permitido", "S\u00F3lo enteros positivos"}));
    EXPECT_EQ(Text(f->IdN), "") << "the panel is cleared";
    Add("");
    EXPECT_TRUE(sink.Empty());
    EXPECT_EQ(prin->Series().count, 0);
}

TEST_F(Series, RemovingTheFirstMovesTheRestUp) {
    for (const char* n : {"10", "20", "30"}) Add(n);
    ClickLine(f->IdLst, 0);
    EXPECT_EQ(f->LstNoms->currentRow(), 0) << "a click highlights the place in both lists";
    QTest::mouseClick(f->BtBrr, Qt::LeftButton);
    EXPECT_EQ(Lines(f->IdLst), (std::vector<std::string>{"20\t14\t10100", "30\t1E\t11110"}));
    // Letters belong to places, not to numbers: 20 was "b" and is now "a".
    EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(prin->Series().gcd, 10);
    EXPECT_EQ(prin->Series().lcm, 60);
    EXPECT_EQ(Text(f->IdN), "");
    EXPECT_EQ(Text(f->RDF), "");
    EXPECT_EQ(workbench::GridCell(f->TBases, 1, 1), "");
}

TEST_F(Series, ArrowKeysInAListSelectAsAClickDoes) {
    for (const char* n : {"10", "20", "30"}) Add(n);
    ClickLine(f->IdLst, 0);
    QTest::keyClick(f->IdLst, Qt::Key_Down);
    EXPECT_EQ(Text(f->IdN), "20");
    EXPECT_EQ(f->LstNoms->currentRow(), 1);
    // The keys work from the letter list too, and the number list follows.
    QTest::keyClick(f->LstNoms, Qt::Key_End);
    EXPECT_EQ(Text(f->IdN), "30");
    EXPECT_EQ(f->IdLst->currentRow(), 2);
    // The series counts places from 1 and the lists count rows from 0, so row 2 is place 3.
    EXPECT_EQ(prin->Series().selected, 3);
}

TEST_F(Series, DeleteKeyInEitherListAndRemovingTheOnlyNumber) {
    Add("7");
    // The 7 just added is selected in the series, yet the key acts on the highlighted row, and
    // there is none.
    QTest::keyClick(f->IdLst, Qt::Key_Delete);  // nothing highlighted: nothing happens
    EXPECT_EQ(prin->Series().count, 1);
    ClickLine(f->LstNoms, 0);
    EXPECT_EQ(f->IdLst->currentRow(), 0);
    QTest::keyClick(f->LstNoms, Qt::Key_Delete);
    EXPECT_EQ(prin->Series().count, 0);
    EXPECT_TRUE(Letters().empty());
    EXPECT_EQ(f->CBLletres->count(), 0);
    // The fields are blank although an emptied Serie keeps its last gcd and lcm, here 7, so the
    // form has to look at the count.
    EXPECT_EQ(Text(f->IdMCD), "");
    EXPECT_EQ(Text(f->IdMCM), "");
    EXPECT_EQ(QApplication::focusWidget(), f->IdN);
}

TEST_F(Series, RemovingAZeroThatWouldBreakTheLcmLimitIsRefused) {
    // All three fit because of the 0; without it the lcm would be 4295229443, which is why the
    // removal below is refused and both lists stay as they were.
    for (const char* n : {"0", "65537", "65539"}) Add(n);  // a leading 0 keeps the lcm at 0
    ClickLine(f->IdLst, 0);
    QTest::mouseClick(f->BtBrr, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne(), kLcmLimit);
    EXPECT_EQ(prin->Series().count, 3);
    EXPECT_EQ(Lines(f->IdLst).size(), 3u);
    EXPECT_EQ(Letters().size(), 3u);
    EXPECT_EQ(prin->Series().lcm, 0);
}

TEST_F(Series, EnterOnTheSelectedNumberClearsThePanel) {
    for (const char* n : {"10", "20"}) Add(n);
    ClickLine(f->IdLst, 1);
    EXPECT_EQ(Text(f->IdN), "20");
    EXPECT_EQ(Text(f->RDF), "2^(2) \u00B7 5");
    // Entering the selected number again is no error: it clears the panel and the highlight
    // without a notice.
    Enter(f->IdN);
    EXPECT_TRUE(sink.Empty());
    EXPECT_EQ(Text(f->IdN), "");
    EXPECT_EQ(f->IdLst->currentRow(), -1);
    Add("10");
    // Entering a number of the series that is not the selected one is reported as repeated, and
    // the typed text stays.
    EXPECT_EQ(sink.TakeOne(), kRepeated);
    EXPECT_EQ(Text(f->IdN), "10");
}

TEST_F(Series, ResetAsksAndEmptiesOnYes) {
    QTest::mouseClick(f->BtRst, Qt::LeftButton);  // empty series: no question
    for (const char* n : {"3", "5"}) Add(n);
    ClickLine(f->IdLst, 1);
    sink.answers = {util::kAnswerNo};
    QTest::mouseClick(f->BtRst, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne(), (Notice{"question", "Confirmar reset", "\u00BFEliminar todos los n\u00FAmeros?"}));
    EXPECT_EQ(sink.last_flags, 0x30);
    EXPECT_EQ(prin->Series().count, 2);
    sink.answers = {util::kAnswerYes};
    QTest::mouseClick(f->BtRst, Qt::LeftButton);
    // Drops the second question, so that the later check for an empty sink sees just what the two
    // additions cause.
    sink.Take();
    EXPECT_EQ(prin->Series().count, 0);
    EXPECT_EQ(f->IdLst->count(), 0);
    EXPECT_EQ(f->CBLletres->count(), 0);
    EXPECT_EQ(Text(f->IdMCD), "");
    Add("5");  // the number selected before the reset comes back
    Add("3");
    EXPECT_TRUE(sink.Empty());
    EXPECT_EQ(prin->Series().count, 2);
}

TEST_F(Series, DoubleClickShowsTheFactorisationAgain) {
    for (const char* n : {"12", "25"}) Add(n);
    // Emptied by hand, so the text checked below can only come from the double click.
    f->RDF->clear();
    DoubleClickLine(f->IdLst, 0);
    EXPECT_EQ(Text(f->RDF), "2^(2) \u00B7 3");
}

TEST_F(Series, ChosenBase) {
    Add("25");
    ClickLine(f->IdLst, 0);
    f->LstBases->setCurrentIndex(f->LstBases->findText("3"));
    // Row 4 is the chosen base: 25 is 2*9 + 2*3 + 1, so 221 in base 3. DisplayBases counts from 0,
    // so the same base is at index 3.
    EXPECT_EQ(workbench::GridCell(f->TBases, 4, 1), "221");
    EXPECT_EQ(prin->DisplayBases()[3], 3);
    // Texts that are no base leave the base in force, clearing the box too; a text that is no
    // number is reported.
    for (const char* t : {"1", "17", "300", ""}) {
        Type(f->LstBasesEdit, t);
        EXPECT_TRUE(sink.Empty()) << t;
        EXPECT_EQ(prin->DisplayBases()[3], 3) << t;
    }
    Type(f->LstBasesEdit, "x");
    EXPECT_EQ(sink.TakeOne(), (Notice{"error", "", "'x' is not a valid integer value"}));
    Type(f->LstBasesEdit, "5");
    // Takes whatever typing the 5 may have reported, which is not what this step checks.
    sink.Take();
    EXPECT_EQ(workbench::GridCell(f->TBases, 4, 1), "100");
    // A double click selects the text and labels row 4 with it.
    QTest::mouseDClick(f->LstBasesEdit, Qt::LeftButton, {}, f->LstBasesEdit->rect().center());
    EXPECT_EQ(workbench::GridCell(f->TBases, 4, 0), "5");
}

TEST_F(Series, TypingABaseAppliesOnlyWhatIsTyped) {
    Add("25");
    ClickLine(f->IdLst, 0);
    f->LstBasesEdit->clear();
    QTest::keyClick(f->LstBasesEdit, Qt::Key_1);
    EXPECT_EQ(f->LstBasesEdit->text(), "1") << "not completed to 11";
    // 1 is no base and none was chosen before, so the fourth entry is still 0.
    EXPECT_EQ(prin->DisplayBases()[3], 0);
    QTest::keyClick(f->LstBasesEdit, Qt::Key_2);
    // The base takes effect at the keystroke that completes it, without Enter: 25 is 2*12 + 1, so
    // 21.
    EXPECT_EQ(prin->DisplayBases()[3], 12);
    EXPECT_EQ(workbench::GridCell(f->TBases, 4, 1), "21");
    f->LstBasesEdit->selectAll();
    QTest::keyClicks(f->LstBasesEdit, "17");
    EXPECT_EQ(prin->DisplayBases()[3], 12) << "17 is no base: 12 stays";
    f->LstBasesEdit->selectAll();
    QTest::keyClick(f->LstBasesEdit, Qt::Key_Backspace);
    EXPECT_EQ(prin->DisplayBases()[3], 12);
    EXPECT_TRUE(sink.Empty());
}

// The n-th letter stands level with the n-th line, as many letters showing as lines.
void ExpectLettersLevel(const workbench::PrinForm& f, const std::string& when) {
    QApplication::processEvents();  // the lists lay out their lines
    ASSERT_EQ(f.LstNoms->count(), f.IdLst->count()) << when;
    // True for a row that is wholly inside the viewport; a row cut off at either edge does not
    // count.
    const auto shown = [](const QListWidget* list, const QRect& r) {
        return r.top() >= 0 && r.bottom() < list->viewport()->height();
    };
    int lines_shown = 0, letters_shown = 0;
    for (int n = 0; n < f.IdLst->count(); ++n) {
        const QRect line = f.IdLst->visualItemRect(f.IdLst->item(n));
        const QRect letter = f.LstNoms->visualItemRect(f.LstNoms->item(n));
        const bool line_shown = shown(f.IdLst, line);
        lines_shown += line_shown;
        // Counted before the skip below, so a letter showing beside a hidden line still upsets the
        // comparison of the two counts.
        letters_shown += shown(f.LstNoms, letter);
        if (!line_shown) continue;
        // visualItemRect is relative to each list's own viewport, so both points are mapped to the
        // shared Panel1 before their heights are compared.
        EXPECT_EQ(f.IdLst->viewport()->mapTo(f.Panel1, line.topLeft()).y(),
                  f.LstNoms->viewport()->mapTo(f.Panel1, letter.topLeft()).y())
            << when << ", line " << n + 1;
    }
    EXPECT_EQ(letters_shown, lines_shown) << when;
    // Guards against passing with few or no rows to compare.
    EXPECT_GT(lines_shown, 7) << when;
}

TEST_F(Series, LettersStayLevelWithTheirLines) {
    for (int n = 1; n <= 20; ++n) Add(QString::number(n));
    ExpectLettersLevel(*f, "20 numbers");
    ClickLine(f->IdLst, 11);
    EXPECT_EQ(f->LstNoms->currentItem()->text(), "l");
    ExpectLettersLevel(*f, "line 12 selected");
    QTest::keyClick(f->IdLst, Qt::Key_End);
    ExpectLettersLevel(*f, "End");
    const QPoint over_letters = f->LstNoms->viewport()->rect().center();
    // One wheel notch upwards. It comes after End, when the lists are at the bottom and have room
    // to move up, and goes to the letter list so that the number list has to follow.
    QWheelEvent wheel(over_letters, f->LstNoms->viewport()->mapToGlobal(over_letters), {}, {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(f->LstNoms->viewport(), &wheel);
    ExpectLettersLevel(*f, "wheel over the letters");
    f->IdLst->verticalScrollBar()->setValue(4);
    ExpectLettersLevel(*f, "scroll bar");
    ClickLine(f->IdLst, 5);
    QTest::keyClick(f->IdLst, Qt::Key_Delete);
    ExpectLettersLevel(*f, "after a removal");
    // 19 numbers are left here, so the series has to be emptied before 20 more can be added.
    prin->ReiniciaSerie();
    for (int e = 11; e <= 30; ++e) Add(QString::number(1 << e));  // 2^30 has 31 binary digits
    QApplication::processEvents();
    // The bar takes height from the number list's viewport, so fewer lines fit. The last check is
    // whether the letter list shows correspondingly fewer letters.
    EXPECT_TRUE(f->IdLst->horizontalScrollBar()->isVisible()) << "a long binary scrolls sideways";
    QTest::keyClick(f->IdLst, Qt::Key_End);
    ExpectLettersLevel(*f, "with a long binary");
}

TEST_F(Series, LongTextsOpenOnTheirStart) {
    Add("2147483647");
    EXPECT_EQ(Text(f->IdMCM).substr(0, 10), "2147483647");
    // The binary form has 31 digits; with the cursor at the end, a line edit too narrow for the
    // text would show its tail instead.
    EXPECT_EQ(f->IdMCM->cursorPosition(), 0) << "the field shows its start";
    EXPECT_EQ(f->IdMCD->cursorPosition(), 0);
    EXPECT_EQ(f->RDF->cursorPosition(), 0);
}

// What the "Aprender" windows follow: every change of N, of the series or of the chosen base is
// told once, with the whole board; an action that changes nothing tells nothing.
TEST_F(Series, TellsTheBoardOncePerChange) {
    std::vector<learn::Board> told;
    QObject::connect(prin, &TFprin::BoardChanged, prin, [&told](const learn::Board& b) { told.push_back(b); });
    Add("12");
    // ASSERT rather than EXPECT, since back() on an empty vector is undefined.
    ASSERT_EQ(told.size(), 1u) << "one added number, one board";
    EXPECT_EQ(told.back().n, 12);
    EXPECT_EQ(told.back().series, (std::vector<std::int32_t>{12}));
    // `bases` holds the three fixed bases; the chosen one is kept apart and joins them in
    // DisplayBases, as fourth.
    EXPECT_EQ(told.back().bases, (std::vector<int>{16, 2, 8}));
    EXPECT_FALSE(told.back().chosen_base);
    Add("18");
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told.back().series, (std::vector<std::int32_t>{12, 18}));
    f->LstBases->setCurrentIndex(f->LstBases->findText("3"));
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told.back().chosen_base, 3);
    EXPECT_EQ(told.back().DisplayBases(), (std::vector<int>{16, 2, 8, 3}));
    ClickLine(f->IdLst, 1);  // 18 is on show already
    EXPECT_EQ(told.size(), 3u);
    ClickLine(f->IdLst, 0);
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told.back().n, 12);
    QTest::mouseClick(f->BtNou, Qt::LeftButton);
    ASSERT_EQ(told.size(), 5u);
    // Clearing the panel counts as a change: the board is told with no N.
    EXPECT_FALSE(told.back().n);
    EXPECT_EQ(told.back(), prin->CurrentBoard());
}

}  // namespace

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QElapsedTimer>

#include "numbers/arith.h"
#include "util/text.h"

#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;
using testing_support::Notice;

// Drives the expression field by simulated keys and clicks, and checks the result text, the caret,
// the focus and the notices gathered in sink. Each test begins with the series 12, 10, so the
// letter a stands for 12 and b for 10. Evaluate types an expression, presses Enter and reads the
// result field at once; a quick expression is finished by then, while a long one needs
// WaitForEvaluation before its result is read. Notices pile up in sink until taken, so a test
// takes them after the evaluation that raised them.
struct Row {
    const char* expression;
    const char* result;
    std::vector<Notice> notices;
};

class OperationPanel : public GuiTest {
protected:
    void SetUp() override {
        Start();
        Add("12");
        Add("10");
    }
    // A fault leaves the result field alone, so the text returned can be that of an earlier
    // expression; the notice in sink tells the two cases apart.
    std::string Evaluate(const QString& expression) {
        Type(f->EdOp, expression);
        Enter(f->EdOp);
        return Text(f->ResOp);
    }
};

TEST_F(OperationPanel, ResultsForTheSeries12And10) {
    const Notice factorial{"notice", "* Error de factorial *", "No es pot calcular >170 ! ni negatius"};
    // Results show up to 15 significant digits: 10^14 is written out, 10^15 turns to exponent
    // form. The signs & and | work bit by bit: 12 is 1100 and 10 is 1010, giving 1000 = 8 and 1110
    // = 14. Beside their notice, 171! and a/0 still give a result, the left operand. The letter c
    // is past the end of the series, and c+1 shows 0 with no notice.
    const std::vector<Row> rows = {
        {"a+b", "22", {}},
        {"A*b", "120", {}},
        {"a/b", "1.2", {}},
        {"a^2", "144", {}},
        {"b!", "3628800", {}},
        {"(a-b)!", "2", {}},
        {"1/3", "0.333333333333333", {}},
        {"10^15", "1E15", {}},
        {"10^14", "100000000000000", {}},
        {"1/100000", "1E-5", {}},
        {"2^62", "4.61168601842739E18", {}},
        {"170!", "7.25741561530799E306", {}},
        {" a + b ", "22", {}},
        {"a & b", "8", {}},
        {"a | b", "14", {}},
        {"171!", "171", {factorial}},
        {"a/0", "12", {{"notice", "* Error *", "Divisi\u00F3 per zero"}}},
        {"c+1", "0", {}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Evaluate(r.expression), r.result) << r.expression;
        // Taking after every row empties sink, so a row that expects no notices fails if one
        // arrives.
        EXPECT_EQ(sink.Take(), r.notices) << r.expression;
    }
}

// The first result, 22, is the marker: an expression that fails must not overwrite it, unlike 171!
// or a/0, which raise a notice and still show a number.
TEST_F(OperationPanel, FaultsLeaveTheResultAsItWas) {
    EXPECT_EQ(Evaluate("a+b"), "22");
    EXPECT_EQ(Evaluate("a(b)"), "22");
    // The ? stands where the operator is missing, between a and the bracket.
    EXPECT_EQ(sink.TakeOne(), (Notice{"notice", "Error: Falta operador", "a?("}));
    EXPECT_EQ(Evaluate("a&"), "22");
    EXPECT_EQ(sink.TakeOne(), (Notice{"error", "", "'' is not a valid integer value"}));
    EXPECT_EQ(Evaluate("10^400"), "22");
    EXPECT_EQ(sink.TakeOne(), (Notice{"error", "", "Floating point overflow"}));
    // 0^-1 amounts to 1/0, but here it is an error that ends the evaluation, where a/0 is a notice
    // with a result.
    EXPECT_EQ(Evaluate("0^-1"), "22");
    EXPECT_EQ(sink.TakeOne(), (Notice{"error", "", "Floating point division by zero"}));
    EXPECT_EQ(Evaluate("   "), "22");
    EXPECT_TRUE(sink.Empty());
}

TEST_F(OperationPanel, FifthLetterInsideANumber) {
    // The series becomes 12, 10, 3, 5, 7, so E, the fifth letter, is 7.
    for (const char* n : {"3", "5", "7"}) Add(n);
    // The 7 goes in between the digits 2 and 3, giving 273; read as an exponent, the text would
    // give 2000.
    EXPECT_EQ(Evaluate("2E3"), "273");
}

TEST_F(OperationPanel, EnterKeepsTheFocusAndEqualsTakesIt) {
    f->EdOp->setFocus();
    Evaluate("a+1");
    EXPECT_EQ(QApplication::focusWidget(), f->EdOp);
    Type(f->EdOp, "b+1");
    QTest::mouseClick(f->BtIgual, Qt::LeftButton);
    EXPECT_EQ(Text(f->ResOp), "11");
    EXPECT_EQ(QApplication::focusWidget(), f->BtIgual);
    QTest::mouseDClick(f->EdOp, Qt::LeftButton, {}, f->EdOp->rect().center());
    EXPECT_EQ(Text(f->ResOp), "11");
}

TEST_F(OperationPanel, ButtonsInsertAtTheCaretOrOverTheSelection) {
    f->EdOp->setFocus();
    Type(f->EdOp, "12");
    QTest::mouseClick(f->Btsum, Qt::LeftButton);
    EXPECT_EQ(Text(f->EdOp), "12+");
    EXPECT_EQ(f->EdOp->cursorPosition(), 3);
    EXPECT_EQ(QApplication::focusWidget(), f->EdOp);

    Type(f->EdOp, "12");
    // Selects the 2 of 12, which the + then replaces.
    f->EdOp->setSelection(1, 1);
    QTest::mouseClick(f->Btsum, Qt::LeftButton);
    EXPECT_EQ(Text(f->EdOp), "1+");
    EXPECT_FALSE(f->EdOp->hasSelectedText());

    f->EdOp->setCursorPosition(1);
    // The & comes with a blank on each side, so the caret goes from 1 to 4, and the bracket takes
    // it to 5, still before the +.
    QTest::mouseClick(f->BtAnd, Qt::LeftButton);
    QTest::mouseClick(f->BtPar1, Qt::LeftButton);
    EXPECT_EQ(Text(f->EdOp), "1 & (+");
    EXPECT_EQ(f->EdOp->cursorPosition(), 5);

    // The focus elsewhere (the letters box): the caret and selection the field had count.
    Type(f->EdOp, "x+y");
    f->EdOp->setSelection(2, 1);
    f->CBLletres->setFocus();
    emit f->CBLletres->textActivated("b");  // as a pick from the list sends it
    EXPECT_EQ(Text(f->EdOp), "x+b");
    // The first insertion used up the selected y and left the caret after b, so this one adds
    // instead of replacing.
    emit f->CBLletres->textActivated("b");  // the same letter again
    EXPECT_EQ(Text(f->EdOp), "x+bb");
    f->CBLletres->lineEdit()->clear();
    QTest::keyClicks(f->CBLletres->lineEdit(), "a");  // typing a letter's name
    EXPECT_EQ(Text(f->EdOp), "x+bba");
    QTest::keyClicks(f->CBLletres->lineEdit(), "z");  // "az" names none: nothing inserted
    EXPECT_EQ(Text(f->EdOp), "x+bba");
    QTest::mouseClick(f->BtOr, Qt::LeftButton);
    EXPECT_EQ(Text(f->EdOp), "x+bba | ");
}

TEST_F(OperationPanel, ResetEmptiesBothFieldsAndKeepsTheSeries) {
    Evaluate("a+b");
    QTest::mouseClick(f->BtBrrOp, Qt::LeftButton);
    EXPECT_EQ(Text(f->EdOp), "");
    EXPECT_EQ(Text(f->ResOp), "");
    EXPECT_EQ(prin->Series().count, 2);
    EXPECT_EQ(f->CBLletres->count(), 2);
}

// Waits, handling events, while an evaluation runs; false if it is still running after `seconds`.
bool WaitForEvaluation(const TFprin* prin, int seconds) {
    QElapsedTimer timer;
    timer.start();
    while (prin->Evaluating() && timer.elapsed() < seconds * 1000) QTest::qWait(10);
    // Asks again instead of looking at the clock, so an evaluation that ends during the last wait
    // counts as finished.
    return !prin->Evaluating();
}

TEST_F(OperationPanel, ALongEvaluationRunsAsideAndEscCancelsIt) {
    EXPECT_EQ(Evaluate("a+b"), "22");
    const QString slow = QStringLiteral("1.0000001^2147483647");  // 2^31 multiplications
    EXPECT_EQ(Evaluate(slow), "22") << "the result shows when it is ready";
    EXPECT_TRUE(prin->Evaluating());
    EXPECT_TRUE(f->LCalc->isVisible()) << "the panel says that it is working";
    Add("7");  // the window goes on meanwhile
    EXPECT_EQ(prin->Series().count, 3);
    // The cancelled evaluation gets up to 30 seconds to stop; the checks below need it over, since
    // no late result or notice may appear.
    QTest::keyClick(f->EdOp, Qt::Key_Escape);
    ASSERT_TRUE(WaitForEvaluation(prin, 30));
    EXPECT_EQ(Text(f->ResOp), "22");
    EXPECT_EQ(f->EdOp->text(), slow);
    EXPECT_FALSE(f->LCalc->isVisible());
    EXPECT_TRUE(sink.Empty());

    // Run to its end, a long one gives exactly the value computed directly.
    Type(f->EdOp, "1.0000001^200000000/a");
    Enter(f->EdOp);
    ASSERT_TRUE(WaitForEvaluation(prin, 300));
    // The 12 is the letter a, still the first number after 7 joined the end of the series.
    // IntPower takes the exponent first, and the texts must match digit for digit.
    EXPECT_EQ(Text(f->ResOp), util::FloatText(numbers::IntPower(200000000, 1.0000001) / 12));
    // Faults and errors come in the order they were met, as before.
    Type(f->EdOp, "5/0+1.0000001^200000000^1000");
    Enter(f->EdOp);
    ASSERT_TRUE(WaitForEvaluation(prin, 300));
    // The division notice lets the evaluation go on to the overflow, so two entries are taken
    // together.
    EXPECT_EQ(sink.Take(), (std::vector<Notice>{{"notice", "* Error *", "Divisi\u00F3 per zero"},
                                                {"error", "", "Floating point overflow"}}));
}

}  // namespace

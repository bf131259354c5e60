// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;
using testing_support::Notice;

// Checks the panel that shows one number with its factorial, its prime factors and its digits in
// the grid of bases. PosaN fills it from a number; the grid works the other way, reading a cell in
// its row's base and refilling the fields and the other rows. Row 1 is base 16, row 2 base 2 and
// row 3 base 8, while row 4 has no base until one is chosen. The series is separate: showing,
// converting or clearing a number must leave it alone.
class NumberPanel : public GuiTest {
protected:
    void SetUp() override { Start(); }
    // Types text into column 1 of a grid row and presses Enter, as a user edits a cell.
    void EditCell(int row, const QString& text) {
        // F2 opens an editor on the current cell and gives it the focus, so the grid needs the
        // focus and the cell first, and the editor is then found as the focus widget.
        f->TBases->setFocus();
        f->TBases->setCurrentCell(row, 1);
        QTest::keyClick(f->TBases, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // A failure here leaves only EditCell; the calling test runs on.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the editor hands its text over after the key
    }
};

TEST_F(NumberPanel, FactorialTexts) {
    struct Case {
        std::int32_t n;
        const char* factorial;
        const char* factors;
    };
    // 17! has 15 digits and is written out; 18! has 16 and turns to exponent form. Past 170 the
    // factorial is a message but the factors still show, 171 being 9 times 19. A prime is shown
    // with the dot before it, and 0 has no factors.
    for (const Case& c :
         {Case{0, "1", ""}, Case{7, "5040", " \u00B7 7"}, Case{17, "355687428096000", " \u00B7 17"},
          Case{18, "6.402373705728E15", "2 \u00B7 3^(2)"}, Case{171, "No calculable (N > 170)", "3^(2) \u00B7 19"},
          Case{65536, "No calculable (N > 170)", "2^(16)"}}) {
        prin->PosaN(c.n);
        EXPECT_EQ(Text(f->IdN), std::to_string(c.n));
        EXPECT_EQ(Text(f->RFctl), c.factorial) << c.n;
        EXPECT_EQ(Text(f->RDF), c.factors) << c.n;
    }
}

TEST_F(NumberPanel, FillBaseTextsSkipsAnUnchosenBase) {
    // The mark in row 4 shows whether the filling touches a row with no base; the others get 25 as
    // 16+9, 16+8+1 and 3 times 8 plus 1.
    workbench::SetGridCell(f->TBases, 4, 1, "keep");
    prin->FillBaseTexts(25);
    EXPECT_EQ(workbench::GridCell(f->TBases, 1, 1), "19");
    EXPECT_EQ(workbench::GridCell(f->TBases, 2, 1), "11001");
    EXPECT_EQ(workbench::GridCell(f->TBases, 3, 1), "31");
    EXPECT_EQ(workbench::GridCell(f->TBases, 4, 1), "keep");
}

TEST_F(NumberPanel, GridConvertsBack) {
    EditCell(2, "1010");
    EXPECT_EQ(Text(f->IdN), "10");
    EXPECT_EQ(Text(f->RFctl), "3628800");
    EXPECT_EQ(workbench::GridCell(f->TBases, 1, 1), "A");

    EditCell(1, "00FF");
    EXPECT_EQ(Text(f->IdN), "255");
    EXPECT_EQ(workbench::GridCell(f->TBases, 1, 1), "FF") << "the edited cell is rewritten";
    EXPECT_EQ(prin->Series().count, 0) << "the series is not changed";

    // 2 is no digit of base 2, and the refused text stays in the cell.
    EditCell(2, "102");
    EXPECT_EQ(sink.TakeOne(), (Notice{"notice", "Expresi\u00F3n incorrecta en base 2", "102"}));
    EXPECT_EQ(workbench::GridCell(f->TBases, 2, 1), "102");

    // Lower-case digits are refused, though FF was read just above.
    EditCell(1, "ff");
    EXPECT_EQ(sink.TakeOne(), (Notice{"notice", "Expresi\u00F3n incorrecta en base 16", "ff"}));

    const Notice magnitude{"notice", "Error de magnitud", "Supera el l\u00EDmite para enteros grandes"};
    // Hexadecimal 80000000 is 2147483648, one past the largest signed 32-bit value. Zero and an
    // empty text get the same notice, and here N and the base 8 row are emptied.
    for (const char* t : {"80000000", "0", ""}) {
        EditCell(1, t);
        EXPECT_EQ(sink.TakeOne(), magnitude) << t;
        EXPECT_EQ(Text(f->IdN), "");
        EXPECT_EQ(workbench::GridCell(f->TBases, 3, 1), "");
    }

    workbench::SetGridCell(f->TBases, 4, 1, "12");  // no base chosen yet: base 0
    f->TBases->setFocus();
    f->TBases->setCurrentCell(4, 1);
    QTest::keyClick(f->TBases, Qt::Key_Return);
    EXPECT_EQ(sink.TakeOne(), (Notice{"notice", "Expresi\u00F3n incorrecta en base 0", "12"}));
}

TEST_F(NumberPanel, NuevoAndPlusClearThePanelAndKeepTheSeries) {
    Add("12");
    for (QPushButton* b : {f->BtNou, f->BtMes}) {
        // Filled again for each button, since the click before emptied the panel. The focus starts
        // on EdOp, so finding it on IdN is the button's doing.
        prin->PosaN(12);
        f->EdOp->setFocus();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(Text(f->IdN), "");
        EXPECT_EQ(Text(f->RDF), "");
        EXPECT_EQ(Text(f->RFctl), "");
        EXPECT_EQ(QApplication::focusWidget(), f->IdN);
        EXPECT_EQ(prin->Series().count, 1);
    }
}

TEST_F(NumberPanel, TheGridWorksFromTheKeyboard) {
    f->RFctl->setFocus();
    QTest::keyClick(f->RFctl, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->TBases);
    EXPECT_EQ(f->TBases->currentRow(), 1) << "the number in base 16 is current";
    EXPECT_EQ(f->TBases->currentColumn(), 1);
    QTest::keyClick(f->TBases, Qt::Key_Down);
    EXPECT_EQ(f->TBases->currentRow(), 2);
    QTest::keyClick(f->TBases, Qt::Key_Left);
    EXPECT_EQ(f->TBases->currentColumn(), 1) << "the labels are not reached";
    // The focus widget is looked up for each key, since the first digit opens an editor that takes
    // the focus and must get the rest.
    for (const char c : std::string("1010")) QTest::keyClick(QApplication::focusWidget(), c);  // typing edits
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Text(f->IdN), "10");
    EXPECT_EQ(workbench::GridCell(f->TBases, 1, 1), "A");
    f->TBases->setFocus();
    f->TBases->setCurrentCell(1, 1);
    QTest::keyClick(f->TBases, Qt::Key_Return);  // Enter on the cell converts it as it stands
    EXPECT_EQ(Text(f->IdN), "10");
}

TEST_F(NumberPanel, ALongNumberShowsWholeInTheGrid) {
    // 2147483647 is 2^31 - 1, so its binary form is 31 ones, the longest a positive signed 32-bit
    // value can have.
    prin->PosaN(2147483647);
    const int binary = f->TBases->visualRect(f->TBases->model()->index(2, 1)).width();
    // Measured in the grid's own font, so the check does not depend on a fixed pixel width.
    EXPECT_GE(binary, QFontMetrics(f->TBases->font()).horizontalAdvance(QString(31, QLatin1Char('1'))))
        << "the column takes the 31 digits";
    EXPECT_EQ(f->TBases->textElideMode(), Qt::ElideNone);
    prin->BuidaN();
    EXPECT_EQ(f->TBases->columnWidth(1), 188) << "back to its designed width";
}

}  // namespace

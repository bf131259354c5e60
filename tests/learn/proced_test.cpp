// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

#include "learn/practica.h"
#include "learn/proced.h"
#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;

// Starts the main window before each test. The tests act on it through its form, and then read the
// text of the working window.
class Procedimiento : public GuiTest {
protected:
    void SetUp() override { Start(); }
    // What the window shows, once it has caught up with the main window.
    std::string Shown() {
        // The working may be refreshed through the event loop, so pending events are handled
        // first; otherwise the text could be that of the state before.
        QApplication::processEvents();
        return prin->Procedimiento()->Form().Texto->toPlainText().toStdString();
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(Procedimiento, FollowsTheMainWindowAndCopiesItsWorking) {
    f->OpProced->trigger();
    TFProced* w = prin->Procedimiento();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // Not modal, so that the main window can still be used while the working follows it.
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(Has(Shown(), "Escribe un número en N")) << Shown();

    // The last number added becomes N, so the working factorises 25, while the mcd of 1 and the
    // MCM of 900 are those of the whole series.
    for (const char* n : {"12", "18", "25"}) Add(n);
    std::string shown = Shown();
    EXPECT_TRUE(Has(shown, "Descomposición en factores primos de 25")) << shown;
    EXPECT_TRUE(Has(shown, "mcd = factores comunes con el menor exponente = 1")) << shown;
    EXPECT_TRUE(Has(shown, "= 900")) << shown;

    f->LstBases->setCurrentIndex(f->LstBases->findText("3"));  // the chosen base
    EXPECT_TRUE(Has(Shown(), "25 en base 3 es 221")) << Shown();

    // Clicking the first line makes 12 the N. The chosen base stays at 3, and 12 = 1·9 + 1·3 + 0
    // gives 110.
    ClickLine(f->IdLst, 0);  // another N
    shown = Shown();
    EXPECT_TRUE(Has(shown, "12 = 2² · 3")) << shown;
    EXPECT_TRUE(Has(shown, "12 en base 3 es 110")) << shown;

    QTest::mouseClick(w->Form().BtCopiar, Qt::LeftButton);
    const std::string copied = QApplication::clipboard()->text().toStdString();
    // The copy must be the plain text of the same document the window shows, not text taken from
    // the browser.
    EXPECT_EQ(copied, learn::PlainText(w->Working()));
    EXPECT_TRUE(Has(copied, "12 │ 2")) << copied;

    // Closed and opened again, it shows the state of now.
    w->close();
    // Added while the window is closed, so the text must be brought up to date on opening.
    Add("7");
    f->OpProced->trigger();
    EXPECT_TRUE(Has(Shown(), "7 es primo")) << Shown();
}

TEST_F(Procedimiento, SavesItsWorkingAsTextAndAsPdf) {
    Add("360");
    f->OpProced->trigger();
    TFProced* w = prin->Procedimiento();
    QApplication::processEvents();
    // The file name is queued before the click, because the save asks for it while the click is
    // being handled.
    save_answers.push_back(dir.File("working.txt"));
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(testing_support::ReadBytes(dir.File("working.txt")), learn::PlainText(w->Working()));
    save_answers.push_back(dir.File("working.pdf"));
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    // The ending of the file name chooses the format; a PDF file begins with these five
    // characters.
    EXPECT_EQ(testing_support::ReadBytes(dir.File("working.pdf")).substr(0, 5), "%PDF-");
    // The folder does not exist, so writing fails, and the error must reach the user.
    save_answers.push_back(dir.File("missing/working.txt"));
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne().kind, "error") << "a file that cannot be written says why";
}

// Opening the working leaves the keyboard in the N field, and the window stands beside the main
// window, not over it; so does "Practicar", which takes the keyboard, apart from both.
TEST_F(Procedimiento, OpensBesideTheMainWindowAndLeavesItsTyping) {
    // Whether the windows fit side by side depends on the size of the screen, so the test stops
    // here if it is another.
    ASSERT_EQ(prin->screen()->availableGeometry().size(), QSize(1280, 800));
    // move takes the top left corner, so half the window's size is taken from the centre of the
    // screen.
    prin->move(prin->screen()->availableGeometry().center() - prin->rect().center());  // as the program opens
    f->IdN->setFocus();
    QApplication::processEvents();
    QTest::keyClick(f->IdN, Qt::Key_F5);
    TFProced* w = prin->Procedimiento();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->IdN) << "the next number typed goes to N";
    // The frame includes the title bar and borders, which could overlap even when the contents do
    // not.
    EXPECT_FALSE(w->frameGeometry().intersects(prin->frameGeometry()));
    EXPECT_TRUE(prin->screen()->availableGeometry().contains(w->frameGeometry()));
    // Typing after the window has opened shows that the keys really reach N.
    QTest::keyClicks(f->IdN, "36");
    EXPECT_EQ(f->IdN->text(), "36");

    QTest::keyClick(f->IdN, Qt::Key_F6);
    TFPractica* p = prin->Practica();
    ASSERT_NE(p, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(p->isActiveWindow()) << "it is typed into";
    EXPECT_FALSE(p->frameGeometry().intersects(prin->frameGeometry()));
    // With the check before and the one after, the three windows are compared in pairs; opening
    // the third must not push the working over the main window.
    EXPECT_FALSE(p->frameGeometry().intersects(w->frameGeometry()));
    EXPECT_FALSE(w->frameGeometry().intersects(prin->frameGeometry()));
}

}  // namespace

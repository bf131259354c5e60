// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QPushButton>
#include <QTextBrowser>

#include "learn/proced.h"
#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;

class Procedimiento : public GuiTest {
protected:
    void SetUp() override { Start(); }
    // What the window shows, once it has caught up with the main window.
    std::string Shown() {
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
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(Has(Shown(), "Escribe un número en N")) << Shown();

    for (const char* n : {"12", "18", "25"}) Add(n);
    std::string shown = Shown();
    EXPECT_TRUE(Has(shown, "Descomposición en factores primos de 25")) << shown;
    EXPECT_TRUE(Has(shown, "mcd = factores comunes con el menor exponente = 1")) << shown;
    EXPECT_TRUE(Has(shown, "= 900")) << shown;

    f->LstBases->setCurrentIndex(f->LstBases->findText("3"));  // the chosen base
    EXPECT_TRUE(Has(Shown(), "25 en base 3 es 221")) << Shown();

    ClickLine(f->IdLst, 0);  // another N
    shown = Shown();
    EXPECT_TRUE(Has(shown, "12 = 2² · 3")) << shown;
    EXPECT_TRUE(Has(shown, "12 en base 3 es 110")) << shown;

    QTest::mouseClick(w->Form().BtCopiar, Qt::LeftButton);
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied, learn::PlainText(w->Working()));
    EXPECT_TRUE(Has(copied, "12 │ 2")) << copied;

    // Closed and opened again, it shows the state of now.
    w->close();
    Add("7");
    f->OpProced->trigger();
    EXPECT_TRUE(Has(Shown(), "7 es primo")) << Shown();
}

TEST_F(Procedimiento, SavesItsWorkingAsTextAndAsPdf) {
    Add("360");
    f->OpProced->trigger();
    TFProced* w = prin->Procedimiento();
    QApplication::processEvents();
    save_answers.push_back(dir.File("working.txt"));
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(testing_support::ReadBytes(dir.File("working.txt")), learn::PlainText(w->Working()));
    save_answers.push_back(dir.File("working.pdf"));
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(testing_support::ReadBytes(dir.File("working.pdf")).substr(0, 5), "%PDF-");
    save_answers.push_back(dir.File("missing/working.txt"));
    QTest::mouseClick(w->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne().kind, "error") << "a file that cannot be written says why";
}

}  // namespace

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>

#include "learn/hoja.h"
#include "learn/practica.h"
#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;

// Drives the practice window as a user would: it is opened by the main window's action, answers
// are typed and sent with Enter, buttons are clicked, and the texts shown are read back. SetUp
// leaves the open window in w, which the helpers and tests use, so Start and the action have to
// come before anything else. The tests cover a scored exercise, one built from the main window's
// series, and saved exercise sheets.
class Practicar : public GuiTest {
protected:
    void SetUp() override {
        Start();
        f->OpPractica->trigger();
        w = prin->Practica();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use w without
        // checking it again.
        ASSERT_NE(w, nullptr);
    }
    std::string Verdict() const { return w->Form().Veredicto->text().toStdString(); }
    void Answer(const char* text) {
        Type(w->Form().EdRespuesta, QString::fromUtf8(text));
        Enter(w->Form().EdRespuesta);
    }
    TFPractica* w = nullptr;
};

TEST_F(Practicar, ANewExerciseAWrongAnswerItsHintARightOneAndTheScore) {
    EXPECT_TRUE(w->isVisible());
    // Not being modal leaves the main window usable, which the series test needs when it adds
    // numbers with this one open.
    EXPECT_FALSE(w->isModal());
    w->Form().CbEjercicio->setCurrentIndex(0);  // Descomponer
    // Equal limits leave 360 as the one number that can be drawn, so the question is known.
    w->Form().SpDesde->setValue(360);
    w->Form().SpHasta->setValue(360);
    QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
    EXPECT_EQ(w->Form().Pregunta->text().toStdString(), "Descompón 360 en factores primos.");
    // 2⁴·3²·5 = 720. The wrong try counts, hence "1 de 2" after the right one.
    Answer("2^4·3^2·5");
    EXPECT_EQ(Verdict(), "El producto da 720, no 360");
    Answer("2³ · 3² · 5");
    EXPECT_EQ(Verdict(), "¡Correcto!");
    EXPECT_EQ(w->Form().Puntos->text(), "Aciertos: 1 de 2");
    QTest::mouseClick(w->Form().BtSolucion, Qt::LeftButton);
    EXPECT_TRUE(w->Form().Solucion->isVisible());
    EXPECT_TRUE(w->Form().Solucion->toPlainText().contains(QString::fromUtf8("360 = 2³ · 3² · 5")));
}

TEST_F(Practicar, UsesTheMainWindowsSeries) {
    w->Form().CbEjercicio->setCurrentIndex(1);  // mcd
    // The series is still empty here, so the click brings up a message and not an exercise.
    QTest::mouseClick(w->Form().BtSerie, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne().text, "La serie necesita al menos dos números.");
    Add("12");
    Add("18");
    QTest::mouseClick(w->Form().BtSerie, Qt::LeftButton);
    EXPECT_EQ(w->Form().Pregunta->text().toStdString(), "Calcula el mcd de 12 y 18.");
    // 36 is the lcm of 12 and 18; their gcd is 6.
    Answer("36");
    EXPECT_EQ(Verdict(), "Ese es el MCM, no el mcd");
}

TEST_F(Practicar, ASheetAndItsKeyComeBackTheSameForTheSameSeed) {
    QTest::mouseClick(w->Form().BtHoja, Qt::LeftButton);
    TFHoja* hoja = w->findChild<TFHoja*>();
    ASSERT_NE(hoja, nullptr);
    hoja->Form().SpCuantos->setValue(12);
    hoja->Form().SpSemilla->setValue(4242);
    // The file name is queued before the click, since saving asks for it during the click.
    save_answers.push_back(dir.File("hoja.txt"));
    QTest::mouseClick(hoja->Form().BtGuardar, Qt::LeftButton);
    const std::string sheet = testing_support::ReadBytes(dir.File("hoja.txt"));
    EXPECT_NE(sheet.find("Semilla 4242"), std::string::npos);
    EXPECT_NE(sheet.find("12. "), std::string::npos);
    EXPECT_NE(sheet.find("Soluciones"), std::string::npos);
    // Count and seed are not set again and the same hoja pointer is used, so the dialog has to
    // survive and keep its values between openings.
    QTest::mouseClick(w->Form().BtHoja, Qt::LeftButton);
    save_answers.push_back(dir.File("otra.txt"));
    QTest::mouseClick(hoja->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(testing_support::ReadBytes(dir.File("otra.txt")), sheet);
    QTest::mouseClick(w->Form().BtHoja, Qt::LeftButton);
    save_answers.push_back(dir.File("hoja.pdf"));
    QTest::mouseClick(hoja->Form().BtGuardar, Qt::LeftButton);
    // Only the signature that opens a PDF is compared, not its contents.
    EXPECT_EQ(testing_support::ReadBytes(dir.File("hoja.pdf")).substr(0, 5), "%PDF-");
}

}  // namespace

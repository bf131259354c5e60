// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

#include <csignal>
#include <cstdlib>

#include "guikit/form.h"
#include "guikit/language.h"
#include "learn/windows/own_window.h"
#include "learn/windows/paper.h"
#include "learn/windows/practice_window.h"
#include "learn/windows/progress_report_window.h"
#include "learn/windows/progress_window.h"
#include "learn/windows/sheet_window.h"
#include "support/failing_writes.h"
#include "support/gui_fixture.h"

namespace {

using learn::Kind;
using testing_support::GuiTest;

// Worked out at each call, not kept in a constant: the path hangs from HOME, which SetUp changes
// for each test, and a stored one would name a folder of another home.
QString ProgressFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
std::string ProgressFile() { return (ProgressFolder() + QStringLiteral("/progreso.txt")).toStdString(); }

// Opens the practice window from the main window's own action before each test, with an empty
// progress folder. Tests act on its controls through the helpers below and read back labels, files
// and the notices gathered in sink. Members used here but not declared, such as app, sink and
// save_answers, come from GuiTest.
class Practicar : public GuiTest {
protected:
    // Qt's test folder for what the program keeps lies under the home folder: each test gets a
    // home of its own, so that no test sees another's progress, even when they run side by side.
    void SetUp() override {
        const char* home = std::getenv("HOME");
        // Copied into a string before setenv, which may overwrite or move the text that getenv
        // points to.
        if (home != nullptr) old_home_ = home;
        ::setenv("HOME", dir.Path().c_str(), 1);
        // After HOME has changed, so that the folder removed is the test's own, and before Open,
        // so that the window starts with no progress.
        CleanProgress();
        Open();
    }
    // HOME goes back last: the clean-up and the closing of the program must still find the test's
    // own folder.
    void TearDown() override {
        CleanProgress();
        app.reset();
        // An absent HOME is put back as absent, which is not the same as an empty one.
        if (old_home_)
            ::setenv("HOME", old_home_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    // Removes the folder with all it holds, damaged files set aside included. Call it while HOME
    // is the test's own, as SetUp and TearDown do.
    static void CleanProgress() { QDir(ProgressFolder()).removeRecursively(); }
    // SetUp and Restart both come through here, so each window starts alike: opened by the main
    // window's action, active, and with the focus on the list of kinds.
    void Open() {
        Start();
        f->OpPractica->trigger();
        w = prin->Practica();
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w);  // the offscreen platform leaves the main window active
        w->Form().CbEjercicio->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w->Form().CbEjercicio);
    }
    // The program again, as on another day.
    void Restart() {
        // The progress folder is left alone and HOME stays the same, so the new window reads what
        // the former one saved. Open also sets w again; pointers to controls taken before this
        // call belong to the former window.
        app.reset();
        Open();
    }
    std::string Verdict() const { return w->Form().Veredicto->text().toStdString(); }
    std::string Score() const { return w->Form().Puntos->text().toStdString(); }
    // For the kinds answered on one line; those answered in lines of working use EdLineas, which
    // the tests fill themselves. An empty text presses Enter on an empty field.
    void Answer(const char* text) {
        Type(w->Form().EdRespuesta, QString::fromUtf8(text));
        Enter(w->Form().EdRespuesta);
    }
    // The position in the list is the value of the enum, so the list has to keep the order of
    // Kind.
    void Choose(Kind kind) { w->Form().CbEjercicio->setCurrentIndex(static_cast<int>(kind)); }
    // Equal ends leave a single number, which makes a drawn question certain: with Custom(360,
    // 360) the exercise can be checked against fixed texts.
    void Custom(int low, int high) {
        w->Form().Nivel.CbNivel->setCurrentIndex(learn::LevelPicker::kCustom);
        w->Form().Nivel.SpDesde->setValue(low);
        w->Form().Nivel.SpHasta->setValue(high);
    }
    // A button pressed from the keyboard: the focus on it, then the space bar.
    static void Press(QPushButton* button) {
        // The focus has to leave the answer field first; otherwise a later check that the program
        // brings it back there would pass without the program doing anything.
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }
    // Set by Open and not deleted here. After app.reset() it must not be used until Open has set
    // it again.
    TFPractica* w = nullptr;

private:
    // Empty when HOME was not set before the test.
    std::optional<std::string> old_home_;
};

// A pupil's session from the keyboard alone, scored as a teacher would.
TEST_F(Practicar, AKeyboardSessionScoredHonestly) {
    EXPECT_FALSE(w->isModal());
    EXPECT_FALSE(w->Form().Nivel.SpDesde->isEnabled()) << "the range is for «Personalizado»";
    Choose(Kind::Factorise);
    Custom(360, 360);
    EXPECT_TRUE(w->Form().Nivel.SpDesde->isEnabled());
    Press(w->Form().BtNuevo);
    EXPECT_EQ(w->Form().Pregunta->text().toStdString(), "Descompón 360 en factores primos.");
    EXPECT_EQ(QApplication::focusWidget(), w->Form().EdRespuesta);
    QTest::keyClicks(w->Form().EdRespuesta, QStringLiteral("2^4·3^2·5"));
    Enter(w->Form().EdRespuesta);
    // 2^4·3^2·5 is 16 · 9 · 5 = 720, twice the number asked for, and the verdict says what the
    // product gives.
    EXPECT_EQ(Verdict(), "El producto da 720, no 360");
    EXPECT_EQ(Score(), "Aciertos: 0 de 1, con pistas: 0") << "the first answer decides";
    Answer("2³ · 3² · 5");
    EXPECT_EQ(Verdict(), "¡Correcto! No suma: cuenta la primera respuesta.");
    // The exercise is already scored, so repeated checks must add nothing: the score below still
    // says one exercise.
    Enter(w->Form().EdRespuesta);
    Enter(w->Form().EdRespuesta);
    EXPECT_EQ(Verdict(), "¡Correcto! No suma: cuenta la primera respuesta.") << "Enter again repeats the verdict";
    EXPECT_EQ(Score(), "Aciertos: 0 de 1, con pistas: 0");
    Press(w->Form().BtSolucion);
    EXPECT_TRUE(w->Form().Solucion->isVisible());
    EXPECT_TRUE(w->Form().Solucion->toPlainText().contains(QString::fromUtf8("360 = 2³ · 3² · 5")));

    // The range still holds 360 alone, so the same number is asked again and the fixed answers
    // below stay valid.
    Press(w->Form().BtNuevo);
    EXPECT_FALSE(w->Form().Solucion->isVisible());
    EXPECT_EQ(Verdict(), "");
    Answer("2^3·x");
    EXPECT_EQ(Verdict(), "Después de «2^3·» no esperaba «x»: escribe otro factor");
    // The cursor lands in front of the x. The four characters before it are 2, ^, 3 and ·, counted
    // as characters and not as the five bytes they take in UTF-8.
    EXPECT_EQ(w->Form().EdRespuesta->cursorPosition(), 4);
    Answer("");
    EXPECT_EQ(Verdict(), "Escribe tu respuesta") << "the old verdict goes";
    EXPECT_EQ(Score(), "Aciertos: 0 de 1, con pistas: 0") << "neither counts";
    Press(w->Form().BtPista);
    EXPECT_TRUE(w->Form().Pasos->isVisible());
    EXPECT_EQ(w->Form().Pasos->text().toStdString(), "Paso 1: 360 : 2 = 180");
    EXPECT_EQ(QApplication::focusWidget(), w->Form().EdRespuesta) << "back to the answer";
    Press(w->Form().BtPista);
    // Each hint adds a step below the former ones, and each step goes on from the last quotient:
    // 360 gives 180, then 180 gives 90.
    EXPECT_EQ(w->Form().Pasos->text().toStdString(), "Paso 1: 360 : 2 = 180\nPaso 2: 180 : 2 = 90");
    Answer("2^3·3^2·5");
    EXPECT_EQ(Verdict(), "¡Correcto! Cuenta como acierto con pistas.");
    // With hints the exercise raises the total to 2 and has its own count; the unaided successes
    // stay at 0.
    EXPECT_EQ(Score(), "Aciertos: 0 de 2, con pistas: 1");

    Press(w->Form().BtNuevo);
    Press(w->Form().BtSolucion);  // the solution before any answer closes the exercise
    Answer("2^3·3^2·5");
    EXPECT_EQ(Verdict(), "¡Correcto! No suma: ya has visto la solución.");
    // Seeing the solution counted the exercise in the total, and the right answer after it changes
    // neither count of successes.
    EXPECT_EQ(Score(), "Aciertos: 0 de 3, con pistas: 1");
    Press(w->Form().BtNuevo);
    // The number itself with "=" may go in front, and a point serves as a product sign.
    Answer("360 = 2^3.3^2.5");
    EXPECT_EQ(Verdict(), "¡Correcto!");
    // Four exercises in all: one wrong at first, one with hints, one with its solution seen and
    // this one right unaided.
    EXPECT_EQ(Score(), "Aciertos: 1 de 4, con pistas: 1");
}

// A screen reader reads the verdict and the score as they change (their change events reach
// AT-SPI; the offscreen platform has no accessibility bridge to watch them here).
TEST_F(Practicar, TheVerdictAndTheScoreCarryTheirTextForAScreenReader) {
    EXPECT_TRUE(w->Form().Progreso->accessibleName().startsWith(QStringLiteral("Progreso en «Descomponer»: ")))
        << w->Form().Progreso->accessibleName().toStdString();
    Choose(Kind::Gcd);
    Custom(12, 18);
    QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
    EXPECT_EQ(w->Form().EdRespuesta->accessibleDescription(), w->Form().Pregunta->text())
        << "the question, read with the field";
    // The numbers are drawn between 12 and 18, so the right answer is asked of the exercise
    // instead of being written here.
    Answer(w->Current().Answer().c_str());
    const QLabel* verdict = w->Form().Veredicto;
    // The name carries a label and the text, while the description carries the text alone. Once
    // the text is cleared, the label stays without its colon.
    EXPECT_EQ(verdict->accessibleName(), QStringLiteral("Resultado de la comprobación: ¡Correcto!"));
    EXPECT_EQ(verdict->accessibleDescription(), QStringLiteral("¡Correcto!"));
    EXPECT_EQ(w->Form().Puntos->accessibleName(), QStringLiteral("Puntuación: Aciertos: 1 de 1, con pistas: 0"));
    QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
    EXPECT_EQ(verdict->accessibleName(), QStringLiteral("Resultado de la comprobación")) << "cleared";
    QTest::mouseClick(w->Form().BtPista, Qt::LeftButton);
    EXPECT_TRUE(w->Form().Pasos->accessibleName().startsWith(QStringLiteral("Pasos: Paso 1: ")));
}

// A word problem takes several lines: the window grows for them, on its screen, even when it
// was placed at the bottom of the screen.
// "Base 2 (ida y vuelta)" goes the way the pupil chooses, also from the series; the choice shows
// for that kind only.
TEST_F(Practicar, Base2GoesTheWayChosen) {
    Add("45");
    // isVisibleTo asks whether the control would show inside the window, so the answer does not
    // depend on the window being on the screen.
    EXPECT_FALSE(w->Form().CbSentido->isVisibleTo(w));
    w->Form().CbEjercicio->setCurrentIndex(static_cast<int>(Kind::Binary));
    ASSERT_TRUE(w->Form().CbSentido->isVisibleTo(w));
    // Choice 2 goes from base 2 to base 10, and choice 1, further down, the other way. 101101 is
    // 32 + 8 + 4 + 1 = 45, the number in the series.
    w->Form().CbSentido->setCurrentIndex(2);
    QTest::mouseClick(w->Form().BtSerie, Qt::LeftButton);
    EXPECT_EQ(w->Form().Pregunta->text(), QStringLiteral("¿Cuánto vale 101101 en base 2? Escríbelo en base 10."));
    Answer("45");
    EXPECT_EQ(Verdict(), "\u00A1Correcto!");
    w->Form().CbSentido->setCurrentIndex(1);
    // Several draws, because a single one could go the chosen way by chance.
    for (int k = 0; k < 5; ++k) {
        QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
        EXPECT_FALSE(w->Current().from_base) << w->Form().Pregunta->text().toStdString();
    }
    QTest::mouseClick(w->Form().BtSerie, Qt::LeftButton);
    EXPECT_EQ(w->Form().Pregunta->text(), QStringLiteral("Escribe 45 en base 2."));
}

// A solution shown makes the window taller; the next exercise gives the height back.
TEST_F(Practicar, TheWindowShrinksBackWhenTheSolutionGoes) {
    QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
    // Measured with a question already shown, so that the solution is what changes between this
    // height and the next.
    const int before = w->height();
    QTest::mouseClick(w->Form().BtSolucion, Qt::LeftButton);
    EXPECT_GT(w->height(), before);
    QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
    EXPECT_EQ(w->height(), before);
    EXPECT_FALSE(w->Form().Solucion->isVisible());
}

TEST_F(Practicar, ALongQuestionShowsWholeWithinTheScreen) {
    const QRect room = w->screen()->availableGeometry();
    w->resize(600, 320);
    // The frame's lower edge is put at the foot of the screen, so growing downwards would leave
    // it: the window has to move up as it grows.
    w->move(w->x(), room.bottom() - w->frameGeometry().height());
    Choose(Kind::Problem);
    Press(w->Form().BtNuevo);
    // Lets the pending layout and resize events run; measured before them, the label could still
    // have its old height.
    QApplication::processEvents();
    const QLabel* question = w->Form().Pregunta;
    // A short question would fit on one line and the checks below would prove nothing.
    ASSERT_GT(question->text().size(), 100) << question->text().toStdString();
    // heightForWidth gives the height the wrapped text needs at the label's present width.
    EXPECT_GE(question->height(), question->heightForWidth(question->width())) << "no line cut off";
    // The frame's geometry counts the title bar and borders too, not just the contents.
    EXPECT_TRUE(room.contains(w->frameGeometry())) << "on the screen";
}

TEST_F(Practicar, UsesTheMainWindowsSeriesAndSaysWhatIsMissingForTheKind) {
    Choose(Kind::Gcd);
    // The series is still empty here, and a m.c.d. needs two numbers.
    QTest::mouseClick(w->Form().BtSerie, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne().text, "La serie necesita al menos dos números.");
    Add("0");
    Add("1");
    Choose(Kind::Factorise);
    // Neither 0 nor 1 can be broken into primes, so the notice explains both the number in N and
    // the series.
    QTest::mouseClick(w->Form().BtSerie, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne().text,
              "N vale 1 y la serie no tiene ninguno: para descomponer hace falta un número mayor que 1.");
    Add("12");
    Add("18");
    Choose(Kind::Gcd);
    QTest::mouseClick(w->Form().BtSerie, Qt::LeftButton);
    EXPECT_EQ(w->Form().Pregunta->text().toStdString(), "Calcula el m.c.d. de 1, 12 y 18.") << "0 left out";
    // 36 is the m.c.m. of 1, 12 and 18, and their m.c.d. is 1: a known confusion gets its own
    // verdict instead of a plain "wrong".
    Answer("36");
    EXPECT_EQ(Verdict(), "Ese es el m.c.m., no el m.c.d.");
}

TEST_F(Practicar, ARangeThatCannotGiveTheKindSaysSoAtOnce) {
    Choose(Kind::Gcd);
    // From 5 to 5 there is one number, and a m.c.d. needs two different ones.
    Custom(5, 5);
    QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne().text,
              "Para el m.c.d. hacen falta 2 números distintos mayores que 0 entre «Desde» y «Hasta».");
    // The refused draw leaves no exercise behind that could be answered or scored.
    EXPECT_FALSE(w->HasExercise());
    Choose(Kind::Factorise);
    // The largest signed 32-bit integer, at both ends of the range: going one past the upper end
    // in that type would overflow.
    Custom(2147483647, 2147483647);
    QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
    // The number is never split across two lines of the question.
    EXPECT_EQ(w->Form().Pregunta->text().toStdString(), "Descompón 2\u00A0147\u00A0483\u00A0647 en factores primos.");
}

// The progress is kept between runs, in the user's data folder, and survives what can go wrong.
TEST_F(Practicar, ProgressIsKeptBetweenRuns) {
    EXPECT_EQ(w->Form().Progreso->text().toStdString(), "Progreso en «Descomponer»: ningún ejercicio hecho todavía.");
    Choose(Kind::Factorise);
    Custom(12, 12);
    // With 12 asked each time, 2^2·3 is right and 2·3, which gives 6, is wrong: two done, one
    // right, and the streak back to 0.
    for (const char* answer : {"2^2·3", "2·3"}) {  // two saves in a row
        QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
        Answer(answer);
    }
    const std::string kept = testing_support::ReadBytes(ProgressFile());
    // The numbers after the kind are the exercises done, right unaided, right with hints, the
    // present streak and the skipped ones. The line breaks around them make the whole line match,
    // not a part of it.
    EXPECT_NE(kept.find("\ndescomponer 2 1 0 0 0\n"), std::string::npos) << kept;
    EXPECT_EQ(QDir(ProgressFolder()).entryList(QDir::Files), QStringList{QStringLiteral("progreso.txt")})
        << "no half-written file left";
    Restart();
    EXPECT_EQ(w->Form().Progreso->text().toStdString(),
              "Progreso en «Descomponer»: 2 hechos, 1 bien sin ayuda, 0 con pistas, racha de 0.");
    QTest::mouseClick(w->Form().BtProgreso, Qt::LeftButton);
    TFProgreso* p = w->ProgresoWindow();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Form().Tabla->toPlainText().contains(QStringLiteral("Descomponer")));
    EXPECT_TRUE(p->Form().Donde->text().contains(QStringLiteral("no se envía a ninguna parte")));
    // Every column of the table shows, "Racha" the last, also in a larger font: no row is wider
    // than the view.
    p->setFont(guikit::TextFont(22));
    // Shown again after the change of font, so that the table is written for the larger letters.
    p->Show(w->Progress(), QStringLiteral("progreso.txt"));
    QApplication::processEvents();
    QTextDocument* table = p->Form().Tabla->document();
    // Called for its effect, not its result: Qt may lay a document out in parts, and asking for
    // its size finishes the work. The loop below needs the lines of each block in place.
    table->documentLayout()->documentSize();
    for (QTextBlock b = table->begin(); b.isValid(); b = b.next()) {
        if (!b.text().contains(QStringLiteral("Racha"))) continue;
        // The natural width is what the text takes up without wrapping; with the left margin
        // added, it must fit in the visible part of the view.
        EXPECT_LE(b.layout()->lineAt(0).naturalTextWidth() + b.blockFormat().leftMargin(),
                  p->Form().Tabla->viewport()->width());
    }
    // The answers are queued before the questions come up: the first press of the button gets No,
    // the second Yes.
    sink.answers = {util::kAnswerNo, util::kAnswerYes};
    QTest::mouseClick(p->Form().BtReiniciar, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne().text,
              "¿Borrar el progreso guardado de todos los tipos de ejercicio? No se puede deshacer.");
    EXPECT_EQ(w->Progress().Of(Kind::Factorise).done, 2) << "No keeps it";
    QTest::mouseClick(p->Form().BtReiniciar, Qt::LeftButton);
    sink.TakeOne();
    EXPECT_TRUE(w->Progress().Empty());
    // Starting afresh writes the zeros to the file at once, so the next run does not bring the old
    // progress back.
    EXPECT_NE(testing_support::ReadBytes(ProgressFile()).find("\ndescomponer 0 0 0 0 0\n"), std::string::npos);
    EXPECT_TRUE(p->Form().Tabla->toPlainText().contains(QStringLiteral("Todavía no has hecho ningún ejercicio")));
}

TEST_F(Practicar, ADamagedProgressFileIsSetAsideWithANotice) {
    // The window opened by SetUp has already read its progress; the program must close and open
    // again to read the file written here.
    app.reset();
    // SetUp removed the folder, and writing a file does not create it.
    QDir().mkpath(ProgressFolder());
    // 99 right out of 9 done is more than any pupil can reach, so the file counts as damaged.
    testing_support::WriteBytes(ProgressFile(), "enteros-progreso 1\ndescomponer 9 99 0 0\n");
    Open();
    const std::string notice = sink.TakeOne().text;
    EXPECT_EQ(notice.rfind("El progreso guardado estaba dañado. Se ha apartado como «", 0), 0u) << notice;
    EXPECT_NE(notice.find("progreso-dañado-"), std::string::npos);
    EXPECT_TRUE(w->Progress().Empty());
    const QStringList aside = QDir(ProgressFolder()).entryList({QStringLiteral("progreso-dañado-*.txt")});
    // An ASSERT, because the next check takes the first name of the list.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(testing_support::ReadBytes((ProgressFolder() + QLatin1Char('/') + aside[0]).toStdString()),
              "enteros-progreso 1\ndescomponer 9 99 0 0\n")
        << "kept as it was";
}

// A full disk: the save fails, says so once, and the file kept before is whole.
TEST_F(Practicar, AFullDiskLeavesTheProgressKeptBeforeWhole) {
    Choose(Kind::Factorise);
    Custom(12, 12);
    QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
    Answer("2^2·3");
    const std::string before = testing_support::ReadBytes(ProgressFile());
    // Without something saved first, comparing the file with itself after the failures would show
    // nothing.
    ASSERT_FALSE(before.empty());
    {
        // The limit lasts as long as this object. The two answers in the braces cannot be saved,
        // and the one after them can.
        const testing_support::FileSizeLimit full(64);
        for (int k = 0; k < 2; ++k) {
            QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
            Answer("2^2·3");
        }
    }
    const std::string notice = sink.TakeOne().text;  // once, not at every answer
    EXPECT_EQ(notice.rfind("No se puede guardar el progreso en «", 0), 0u) << notice;
    EXPECT_EQ(testing_support::ReadBytes(ProgressFile()), before);
    QTest::mouseClick(w->Form().BtNuevo, Qt::LeftButton);
    Answer("2^2·3");
    // One answer before, two during the failures and one after make 4 done and a streak of 4: what
    // could not be written stayed in memory and went out with the next save.
    EXPECT_NE(testing_support::ReadBytes(ProgressFile()).find("\ndescomponer 4 4 0 4 0\n"), std::string::npos)
        << "saved again once there is room";
}

TEST_F(Practicar, SheetsForAWholeClassComeBackTheSameForTheSameSeed) {
    QTest::mouseClick(w->Form().BtHoja, Qt::LeftButton);
    TFHoja* hoja = w->Hoja();
    ASSERT_NE(hoja, nullptr);
    hoja->Form().SpCuantos->setValue(12);
    hoja->Form().SpSemilla->setValue(4242);
    hoja->Form().SpVersiones->setValue(3);
    hoja->Form().ChProcedimiento->setChecked(true);
    // The name that the save dialog will give back. It is queued before the press, since the
    // button asks for it while the click is still being handled.
    save_answers.push_back(dir.File("hoja.txt"));
    QTest::mouseClick(hoja->Form().BtGuardar, Qt::LeftButton);
    const std::string sheet = testing_support::ReadBytes(dir.File("hoja.txt"));
    // A form feed starts a page. The first version opens the text without one; the third version
    // and the keys follow it on pages of their own.
    for (const char* part : {"Hoja de ejercicios \u2014 Versión A\n", "\fHoja de ejercicios \u2014 Versión C\n",
                             "Nombre: ", "Curso: ", "Fecha: ", "Nivel 1. Semilla 4242", "12. ",
                             "\fSoluciones \u2014 Versión A\n", "\fSoluciones \u2014 Versión C\n"})
        EXPECT_NE(sheet.find(part), std::string::npos) << part;
    // No setting is touched this time: the dialog has to keep its values, seed included, for the
    // two files to match byte for byte.
    QTest::mouseClick(w->Form().BtHoja, Qt::LeftButton);
    save_answers.push_back(dir.File("otra.txt"));
    QTest::mouseClick(hoja->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(testing_support::ReadBytes(dir.File("otra.txt")), sheet);
    QTest::mouseClick(w->Form().BtHoja, Qt::LeftButton);
    // The file's ending chooses the format: .pdf here, .txt before.
    save_answers.push_back(dir.File("hoja.pdf"));
    QTest::mouseClick(hoja->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(testing_support::ReadBytes(dir.File("hoja.pdf")).substr(0, 5), "%PDF-");
    // A range that gives fewer exercises than asked says so, and the sheet has what it can.
    QTest::mouseClick(w->Form().BtHoja, Qt::LeftButton);
    for (QCheckBox* box : hoja->Form().Tipos) box->setChecked(false);
    hoja->Form().Tipos[0]->setChecked(true);
    hoja->Form().Nivel.CbNivel->setCurrentIndex(learn::LevelPicker::kCustom);
    // Eleven numbers go from 360 to 370 and ten of them are composite, 367 being prime: as many as
    // the notice below counts.
    hoja->Form().Nivel.SpDesde->setValue(360);
    hoja->Form().Nivel.SpHasta->setValue(370);
    hoja->Form().SpVersiones->setValue(1);
    save_answers.push_back(dir.File("corta.txt"));
    QTest::mouseClick(hoja->Form().BtGuardar, Qt::LeftButton);
    EXPECT_EQ(sink.TakeOne().text,
              "Con estos tipos de ejercicio y estos números solo salen 10 ejercicios distintos, no 12.");
    // The notice does not stop the save: the file is there and reaches its tenth exercise.
    EXPECT_NE(testing_support::ReadBytes(dir.File("corta.txt")).find("10. "), std::string::npos);
}

}  // namespace

namespace {

// As typed on a keyboard: "-" for "−", "*" for "·", blanks for no-break spaces.
QString Typed(const std::string& text) {
    // QTest::keyClicks turns each character into Latin-1, where the minus sign U+2212 does not
    // exist; the plain hyphen can be typed.
    QString typed = QString::fromStdString(text);
    typed.replace(QChar(0x2212), QLatin1Char('-')).replace(QChar(0x00B7), QLatin1Char('*'));
    return typed.replace(QChar(0x00A0), QLatin1Char(' '));
}

// An operation with integers is answered in lines of working, one a line: Intro checks, Mayús+Intro
// starts a new line, and the verdict names the first wrong line; other kinds keep one line.
TEST_F(Practicar, AnOperationWithIntegersIsAnsweredLineByLine) {
    Choose(Kind::IntegerCombined);
    Press(w->Form().BtNuevo);
    QPlainTextEdit* lines = w->Form().EdLineas;
    ASSERT_TRUE(lines->isVisible());
    EXPECT_FALSE(w->Form().EdRespuesta->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), lines);
    // The label's shortcut leads to its buddy, so the buddy has to change along with the field on
    // show.
    EXPECT_EQ(w->Form().LRespuesta->buddy(), lines);
    EXPECT_EQ(lines->accessibleName().toStdString(), "Respuesta");
    EXPECT_EQ(lines->accessibleDescription(), w->Form().Pregunta->text());

    // The first line repeats the expression as it was set, so its value is right and the fault can
    // lie in the second line alone.
    QTest::keyClicks(lines, Typed(w->Current().expression));
    QTest::keyClick(lines, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(lines, QStringLiteral("= 123456789"));
    EXPECT_EQ(lines->toPlainText().count(QLatin1Char('\n')), 1) << "Mayús+Intro starts a line";
    Enter(lines);
    EXPECT_NE(Verdict().find("La línea 2 no vale lo mismo que la 1"), std::string::npos) << Verdict();
    EXPECT_EQ(Score(), "Aciertos: 0 de 1, con pistas: 0");

    Press(w->Form().BtNuevo);
    EXPECT_TRUE(lines->toPlainText().isEmpty());
    // The result by itself is enough: the lines of working are not required.
    QTest::keyClicks(lines, Typed(w->Current().Answer()));
    Enter(lines);
    EXPECT_EQ(Verdict(), "¡Correcto!");

    Choose(Kind::Factorise);
    Press(w->Form().BtNuevo);
    EXPECT_TRUE(w->Form().EdRespuesta->isVisible());
    EXPECT_FALSE(lines->isVisible());
    EXPECT_EQ(w->Form().LRespuesta->buddy(), w->Form().EdRespuesta);
}

// "Nuevo" on an exercise not yet decided counts it skipped in the progress, and nowhere in the
// score; once an answer or the solution has decided it, "Nuevo" skips nothing.
TEST_F(Practicar, NuevoBeforeDecidingCountsTheExerciseSkipped) {
    Choose(Kind::Factorise);
    Custom(12, 12);
    Press(w->Form().BtNuevo);
    Press(w->Form().BtNuevo);  // left undecided
    // The first press starts an exercise and the second leaves it undecided. The fields run as in
    // the file, with the skipped ones last.
    EXPECT_EQ(w->Progress().Of(Kind::Factorise), (learn::KindProgress{0, 0, 0, 0, 1}));
    Answer("2^2·3");
    Press(w->Form().BtNuevo);  // decided: right
    Press(w->Form().BtSolucion);
    Press(w->Form().BtNuevo);  // decided: its solution seen
    // The right answer made a streak of 1; the solution seen counts as done and takes it back to
    // 0. The one skipped at the start is still the only one.
    EXPECT_EQ(w->Progress().Of(Kind::Factorise), (learn::KindProgress{2, 1, 0, 0, 1}));
    Press(w->Form().BtPista);
    Answer("");                // a step and nothing written decide nothing
    Press(w->Form().BtNuevo);  // left undecided
    // A hint and an empty answer leave the exercise open, so leaving it adds a second one skipped
    // and touches no other field.
    EXPECT_EQ(w->Progress().Of(Kind::Factorise), (learn::KindProgress{2, 1, 0, 0, 2}));
    EXPECT_EQ(Score(), "Aciertos: 1 de 2, con pistas: 0") << "the score as before";
    const std::string kept = testing_support::ReadBytes(ProgressFile());
    EXPECT_NE(kept.find("\ndescomponer 2 1 0 0 2\n"), std::string::npos) << "saved at once: " << kept;
    Restart();
    EXPECT_EQ(w->Progress().Of(Kind::Factorise), (learn::KindProgress{2, 1, 0, 0, 2}));
    QTest::mouseClick(w->Form().BtProgreso, Qt::LeftButton);
    EXPECT_TRUE(w->ProgresoWindow()->Form().Tabla->toPlainText().contains(QStringLiteral("Saltados")));
}

// Keys typed one by one, beyond ASCII too ("García", "1º").
void KeyIn(QWidget* w, const QString& text) {
    // The character travels as the event's text, which is what a text field inserts; the key code
    // says nothing, as Qt has no key to look up for it here.
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The progress handed in from the progress window, from the keyboard alone: the name and the
// course (kept for the next time), then a one-page PDF or a text, as the file's type says.
TEST_F(Practicar, TheProgressIsHandedInAsAOnePagePdfOrAText) {
    Choose(Kind::Gcd);
    Press(w->Form().BtNuevo);
    // The second press leaves the first exercise undecided: this is the one skipped that the
    // report has to show at the end of the test.
    Press(w->Form().BtNuevo);
    Press(w->Form().BtProgreso);
    TFProgreso* p = w->ProgresoWindow();
    ASSERT_NE(p, nullptr);
    QApplication::setActiveWindow(p);
    Press(p->Form().BtInforme);
    TFInforme* d = p->InformeWindow();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    QApplication::setActiveWindow(d);
    // The same dialog serves each time it is opened, so this reference stays good through the
    // whole test.
    const learn::InformeForm& ui = d->Form();
    EXPECT_EQ(ui.EdNombre->accessibleName(), QStringLiteral("Nombre del alumno"));
    EXPECT_EQ(ui.EdCurso->accessibleName(), QStringLiteral("Curso"));
    EXPECT_EQ(ui.LNombre->buddy(), ui.EdNombre);
    EXPECT_EQ(ui.LCurso->buddy(), ui.EdCurso);
    EXPECT_EQ(QApplication::focusWidget(), ui.EdNombre);
    EXPECT_FALSE(ui.BtGuardar->isEnabled()) << "no report without a name";
    KeyIn(ui.EdNombre, QStringLiteral("Ana García"));
    EXPECT_TRUE(ui.BtGuardar->isEnabled());
    // The tab order, and the mnemonics of the labels.
    const QWidget* order[] = {ui.EdCurso, ui.BtGuardar, ui.BtCancelar, ui.EdNombre};
    // Starts from the name and comes round to it again. The save button is among the stops because
    // a name has been typed: Tab passes over a disabled control.
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    // Alt with the letter marked in a label puts the focus on the label's buddy, here the course.
    QTest::keyClick(d, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), ui.EdCurso);
    KeyIn(ui.EdCurso, QStringLiteral("1º ESO B"));
    QTest::keyClick(d, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), ui.EdNombre);

    // Enter saves: PDF offered first, a name made from the pupil's, no folder in it.
    const std::string pdf = dir.File("informe.pdf");
    save_answers.push_back(pdf);
    Enter(ui.EdNombre);
    ASSERT_FALSE(dialog_requests.empty());
    EXPECT_TRUE(dialog_requests.back().filter.startsWith(QStringLiteral("PDF"))) << "PDF by default";
    // The blank becomes a hyphen and the accent stays.
    EXPECT_EQ(dialog_requests.back().suggested_name, QStringLiteral("progreso-Ana-García.pdf"));
    EXPECT_FALSE(d->isVisible());
    const std::string bytes = testing_support::ReadBytes(pdf);
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    std::size_t pages = 0;
    // Counts the page objects in the PDF's bytes. "/Type /Pages", the node that groups them,
    // begins with the same eleven characters, so it is told apart by comparing twelve.
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
        if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_EQ(pages, 1u);

    // Again, with the name and course kept: Esc leaves, then a text file.
    Press(p->Form().BtInforme);
    EXPECT_EQ(ui.EdNombre->text(), QStringLiteral("Ana García"));
    EXPECT_EQ(ui.EdCurso->text(), QStringLiteral("1º ESO B"));
    // Esc closes the dialog with no file name queued, so it must leave without asking for one.
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    Press(p->Form().BtInforme);
    const std::string txt = dir.File("informe.txt");
    save_answers.push_back(txt);
    Press(ui.BtGuardar);
    const std::string text = testing_support::ReadBytes(txt);
    const std::string today =
        learn::progress::Date(QDate::currentDate().year(), QDate::currentDate().month(), QDate::currentDate().day());
    for (const std::string& line : {std::string("Nombre: Ana García\n"), std::string("Curso: 1º ESO B\n"),
                                    "Fecha: " + today + "\n", std::string("Saltados")})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // With the multiline option ^ and $ match at each line, which picks the row of this kind out
    // of the whole text and captures its numbers.
    const QRegularExpressionMatch gcd =
        QRegularExpression(QStringLiteral("^ *m\\.c\\.d\\. +(.*)$"), QRegularExpression::MultilineOption)
            .match(QString::fromStdString(text));
    ASSERT_TRUE(gcd.hasMatch()) << text;
    // The columns are padded with blanks, and the empty parts between them are dropped. The last
    // number is the count of skipped exercises.
    EXPECT_EQ(gcd.captured(1).split(u' ', Qt::SkipEmptyParts), QStringList({"0", "0", "0", "1"})) << "one skipped";

    d->reject();
}

// The longest name and course, with every kind to go over, fit on one page of paper in every
// language, and no row of the table runs off the page's right edge.
TEST_F(Practicar, TheReportFitsOnOnePageInEveryLanguage) {
    Press(w->Form().BtProgreso);
    Press(w->ProgresoWindow()->Form().BtInforme);
    TFInforme* d = w->ProgresoWindow()->InformeWindow();
    ASSERT_NE(d, nullptr);
    learn::Progress worst;
    for (const learn::KindInfo& k : learn::Kinds())
        for (int n = 0; n < 3; ++n) worst.Record(k.kind, learn::Outcome::Wrong);
    // Hands the dialog this progress in place of the window's own, which is empty.
    d->Ask(worst);
    // W is among the widest letters; the field cuts the 80 typed here to the 60 it allows, and the
    // page has to hold those.
    d->Form().EdNombre->setText(QString(80, u'W'));
    d->Form().EdCurso->setText(QString(80, u'W'));
    EXPECT_EQ(d->Form().EdNombre->text().size(), 60) << "a name no longer than the page holds";
    const learn::PaperPage page = learn::A4Page();
    for (const int language : {guikit::kSpanish, guikit::kCatalan, guikit::kEnglish}) {
        ASSERT_TRUE(guikit::LoadLanguage(language));
        QTextDocument paper;
        // A fixed date, so that the layout does not depend on the day the test runs.
        learn::FillPaper(paper, d->Report(QDate(2026, 9, 30)), page);
        EXPECT_EQ(paper.pageCount(), 1) << "language " << language;
        int rows = 0;
        for (QTextBlock b = paper.begin(); b.isValid(); b = b.next()) {
            // The rows of the table are the blocks whose lines may not break. Such a row does not
            // wrap when it is too long but runs past the margin, which the page count would not
            // show.
            if (!b.blockFormat().nonBreakableLines() || b.layout() == nullptr) continue;
            ++rows;
            EXPECT_LE(b.layout()->lineAt(0).naturalTextWidth() + b.blockFormat().leftMargin(),
                      page.TextSize().width() - 2 * paper.documentMargin())
                << "language " << language << ": " << b.text().toStdString();
        }
        // One row for each kind and the header: this also proves that the loop found the rows it
        // was to measure.
        EXPECT_EQ(rows, static_cast<int>(learn::Kinds().size()) + 1);
    }
    // The language holds for the whole program, and the other tests expect Spanish texts.
    guikit::LoadLanguage(guikit::kSpanish);
    d->reject();
}

// Each character that a file name cannot hold becomes a hyphen, and blanks at the ends go. Dots
// stay inside a name, where without slashes they lead nowhere, but ".." alone gives an empty name,
// as it would mean the folder above.
TEST(SafeFileName, KeepsNoFolderNorWhatAFileNameCannotHold) {
    const std::pair<const char*, const char*> cases[] = {
        {"progreso-Ana García", "progreso-Ana-García"},
        {"progreso-../../etc/passwd", "progreso-..-..-etc-passwd"},
        {"..", ""},
        {"a:b*c?d\"e<f>g|h\\i", "a-b-c-d-e-f-g-h-i"},
        {"  Ana\t ", "Ana"},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(learn::SafeFileName(QString::fromUtf8(text)), QString::fromUtf8(name));
}

}  // namespace

namespace {

// A teacher's own exercise, from the keyboard alone: the data the kind needs, why data that
// cannot make it are refused, then practised like a drawn one or added to the sheet.
TEST_F(Practicar, AnExerciseOfOnesOwnIsTypedPractisedAndPutInTheSheet) {
    Choose(Kind::Gcd);
    Press(w->Form().BtPropio);
    TFPropio* propio = w->Propio();
    ASSERT_NE(propio, nullptr);
    learn::PropioForm& p = propio->Form();
    EXPECT_TRUE(propio->isVisible());
    QApplication::setActiveWindow(propio);  // as a window manager does
    EXPECT_EQ(p.CbEjercicio->currentIndex(), static_cast<int>(Kind::Gcd)) << "the kind of Practicar";
    EXPECT_EQ(QApplication::focusWidget(), p.EdDatos);
    // The & marks the shortcut's letter on the label; the accessible name carries neither it nor
    // the colon.
    EXPECT_EQ(p.LDatos->text().toStdString(), "&Números:");
    EXPECT_EQ(p.EdDatos->accessibleName().toStdString(), "Números");
    EXPECT_EQ(p.EdDatos->placeholderText().toStdString(), "Por ejemplo, 12, 18, 30");
    EXPECT_FALSE(p.CbBase->isVisible());
    EXPECT_FALSE(p.CbHistoria->isVisible());
    Type(p.EdDatos, QStringLiteral("12, 12"));
    Enter(p.EdDatos);
    EXPECT_TRUE(propio->isVisible()) << "refused data stay to be mended";
    EXPECT_EQ(p.Motivo->text().toStdString(), "El 12 está repetido: escribe números distintos.");
    EXPECT_EQ(p.Motivo->accessibleName().toStdString(), "Aviso: El 12 está repetido: escribe números distintos.");
    EXPECT_EQ(QApplication::focusWidget(), p.EdDatos);
    p.EdDatos->clear();
    // Blanks separate the numbers as well as the commas in the example do.
    Type(p.EdDatos, QStringLiteral("12 18"));
    Enter(p.EdDatos);
    EXPECT_FALSE(propio->isVisible());
    QApplication::setActiveWindow(w);
    EXPECT_EQ(w->Current().numbers, (std::vector<std::int32_t>{12, 18}));
    EXPECT_TRUE(w->Form().Pregunta->text().contains(QStringLiteral("12 y 18")));
    EXPECT_EQ(QApplication::focusWidget(), w->Form().EdRespuesta);
    // Again the m.c.m. in place of the m.c.d.: 36 and not 6. An exercise of one's own gets the
    // same explained verdict as a drawn one.
    Answer("36");
    EXPECT_TRUE(Verdict().find("m.c.m.") != std::string::npos) << Verdict();
    EXPECT_EQ(Score(), "Aciertos: 0 de 1, con pistas: 0") << "scored like a drawn one";

    // A change of base: the base to read it in; added to the sheet, the dialog stays for another.
    Press(w->Form().BtPropio);
    // The dialog follows its own list once open: another kind changes the label of the data and
    // the controls shown.
    p.CbEjercicio->setCurrentIndex(static_cast<int>(Kind::FromBase));
    EXPECT_TRUE(p.CbBase->isVisible());
    p.CbBase->setCurrentIndex(learn::IndexOfBase(16));
    EXPECT_EQ(p.LDatos->text().toStdString(), "&Cifras en base 16:");
    // The digits of base 16 end at F. The refused data add nothing to the sheet, so the count
    // below is 1 after the next try.
    Type(p.EdDatos, QStringLiteral("1G"));
    Press(p.BtHoja);
    EXPECT_EQ(p.Motivo->text().toStdString(), "G no es una cifra de la base 16.");
    p.EdDatos->clear();
    // 1 · 16 + 10 = 26. Small letters are taken and written as capitals: the sheet shows 1A.
    Type(p.EdDatos, QStringLiteral("1a"));
    Press(p.BtHoja);
    EXPECT_TRUE(propio->isVisible());
    EXPECT_EQ(p.Motivo->text().toStdString(),
              "Añadido a la hoja de ejercicios, al principio de cada versión (ejercicios tuyos: 1).");
    p.CbEjercicio->setCurrentIndex(static_cast<int>(Kind::IntegerProblem));
    EXPECT_TRUE(p.CbHistoria->isVisible());
    EXPECT_EQ(p.CbHistoria->count(), 6);
    EXPECT_EQ(p.LDatos->text().toStdString(), "&Cantidades:");
    QTest::keyClick(p.EdDatos, Qt::Key_Escape);
    EXPECT_FALSE(propio->isVisible());

    // The sheet starts with it, and its key answers it.
    Press(w->Form().BtHoja);
    TFHoja* hoja = w->Hoja();
    ASSERT_NE(hoja, nullptr);
    EXPECT_EQ(hoja->Form().Propios->text().toStdString(), "Ejercicios tuyos: 1, al principio de cada versión.");
    // Two counts the drawn exercises; the teacher's own goes in front of them, so the numbering
    // reaches 3.
    hoja->Form().SpCuantos->setValue(2);
    save_answers.push_back(dir.File("propia.txt"));
    QTest::mouseClick(hoja->Form().BtGuardar, Qt::LeftButton);
    const std::string sheet = testing_support::ReadBytes(dir.File("propia.txt"));
    // Splits the text at the key: the question is looked for from the start and its answer from
    // here on, so neither can pass for the other.
    const std::size_t key = sheet.find("\fSoluciones");
    ASSERT_NE(key, std::string::npos);
    EXPECT_NE(sheet.find("1. "), std::string::npos);
    EXPECT_NE(sheet.find("1A", sheet.find("1. ")), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("= 26", key), std::string::npos) << sheet.substr(key);
    EXPECT_NE(sheet.find("3. ", key), std::string::npos) << "two drawn besides";
    Press(w->Form().BtHoja);
    Press(hoja->Form().BtQuitar);
    // Once the list is empty, the text says where such exercises are written and the button has
    // nothing left to remove.
    EXPECT_EQ(hoja->Form().Propios->text().toStdString(),
              "Ejercicios tuyos: ninguno (se escriben en «Practicar», con «Escribir un ejercicio»).");
    EXPECT_FALSE(hoja->Form().BtQuitar->isEnabled());
}

}  // namespace

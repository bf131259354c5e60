// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson not lost: the series, N and the expression kept in the user's data folder as they
// change, and "Archivo" > "Recuperar la última serie" bringing back those of the last run. The
// program still starts empty.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "guikit/language.h"
#include "support/child_program.h"
#include "support/failing_writes.h"
#include "support/gui_fixture.h"
#include "workbench/lesson.h"

namespace {

using testing_support::GuiTest;

QString Folder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
std::string Kept(const char* name) { return (Folder() + QLatin1Char('/') + QLatin1String(name)).toStdString(); }

// The lesson a pupil builds: the numbers 1 to 20, the line of 7 clicked, an expression worked.
void BuildLesson(TFprin* prin) {
    workbench::PrinForm& f = prin->Form();
    for (int k = 1; k <= 20; ++k) {
        f.IdN->clear();
        QTest::keyClicks(f.IdN, QString::number(k));
        QTest::keyClick(f.IdN, Qt::Key_Return);
    }
    f.IdLst->setCurrentRow(6);
    prin->IdLstClick();
    f.EdOp->clear();
    QTest::keyClicks(f.EdOp, QStringLiteral("a*b+t"));
    QTest::keyClick(f.EdOp, Qt::Key_Return);
}

// The program killed right after the lesson's last change, once it is written; and killed while
// the expression is still being typed, its series written before.
int KilledAfterTheLastChange(bool wait_for_the_disk) {
    workbench::Application app;
    app.FPrin->show();
    if (!QTest::qWaitForWindowExposed(app.FPrin)) return 1;
    if (wait_for_the_disk) {
        BuildLesson(app.FPrin);
        app.FPrin->LessonKept().Flush();
    } else {
        for (int k = 1; k <= 20; ++k) {
            app.FPrin->Form().IdN->setText(QString::number(k));
            app.FPrin->IncorporaNum();
        }
        app.FPrin->LessonKept().Flush();
        QTest::keyClicks(app.FPrin->Form().EdOp, QStringLiteral("(a+b)*(c+d)-e"));
    }
    std::raise(SIGKILL);
    return 2;
}
const testing_support::RegisterChild kKilledWritten("lesson-killed-written",
                                                    [] { return KilledAfterTheLastChange(true); });
const testing_support::RegisterChild kKilledTyping("lesson-killed-typing",
                                                   [] { return KilledAfterTheLastChange(false); });

class Recover : public GuiTest {
protected:
    // Qt's test folder for what the program keeps lies under the home folder: a home of its own
    // for each test.
    void SetUp() override {
        if (const char* home = std::getenv("HOME")) old_home_ = home;
        ::setenv("HOME", dir.Path().c_str(), 1);
        QDir(Folder()).removeRecursively();
    }
    void TearDown() override {
        app.reset();
        QDir(Folder()).removeRecursively();
        if (old_home_)
            ::setenv("HOME", old_home_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    void Restart() {
        app.reset();
        Start();
    }
    void Recuperar() { f->OpRecupera->trigger(); }
    bool WindowEmpty() const {
        return f->IdLst->count() == 0 && f->LstNoms->count() == 0 && f->IdN->text().isEmpty() &&
               f->RDF->text().isEmpty() && f->EdOp->text().isEmpty() && f->ResOp->text().isEmpty() &&
               f->IdMCM->text().isEmpty();
    }
    void WriteKept(const workbench::Lesson& lesson) {
        QDir().mkpath(Folder());
        testing_support::WriteBytes(Kept("serie.txt"), workbench::WriteLesson(lesson));
    }

    std::optional<std::string> old_home_;
};

TEST_F(Recover, ASeriesNAndAnExpressionSurviveClosingTheWindowAndComeBackOnRequest) {
    Start();
    BuildLesson(prin);
    const std::vector<std::string> lines = Lines(f->IdLst);
    ASSERT_EQ(lines.size(), 20u);
    ASSERT_EQ(Text(f->IdN), "7");
    ASSERT_EQ(Text(f->ResOp), "22");
    const std::string mcd = Text(f->IdMCD), mcm = Text(f->IdMCM), factors = Text(f->RDF);
    prin->close();
    Restart();
    EXPECT_TRUE(WindowEmpty()) << "the program starts empty";
    EXPECT_TRUE(f->OpRecupera->isEnabled());

    Recuperar();  // nothing on the window to lose: no question
    EXPECT_EQ(Lines(f->IdLst), lines);
    EXPECT_EQ(f->LstNoms->count(), 20);
    EXPECT_EQ(f->CBLletres->count(), 20);
    EXPECT_EQ(Text(f->IdMCD), mcd);
    EXPECT_EQ(Text(f->IdMCM), mcm);
    EXPECT_EQ(Text(f->IdN), "7") << "N shown, its line selected as a click does";
    EXPECT_EQ(Text(f->RDF), factors);
    EXPECT_EQ(f->IdLst->currentRow(), 6);
    EXPECT_EQ(prin->Series().selected, 7);
    EXPECT_EQ(Text(f->EdOp), "a*b+t");
    EXPECT_EQ(Text(f->ResOp), "22") << "worked out as if \"=\" had been pressed";
    EXPECT_EQ(prin->CurrentBoard().n, 7);

    // Where it is kept: the user's data folder, never the folder of "Tools.rel".
    EXPECT_FALSE(std::filesystem::exists(dir.File("serie.txt")));
    EXPECT_TRUE(std::filesystem::exists(Kept("serie.txt")));
}

// A file of the last run is neither read nor written at start; this run's first change keeps it
// as the last run's, to be brought back after asking, since the window then has a lesson of its own.
TEST_F(Recover, TheLastRunIsKeptUntilAskedForEvenAfterThisRunHasChanged) {
    const workbench::Lesson last{{4, 6}, 12, "a+b"};
    WriteKept(last);
    const std::string bytes = testing_support::ReadBytes(Kept("serie.txt"));
    Start();
    EXPECT_TRUE(WindowEmpty());
    prin->LessonKept().Flush();
    EXPECT_EQ(testing_support::ReadBytes(Kept("serie.txt")), bytes);
    EXPECT_FALSE(std::filesystem::exists(Kept("serie-anterior.txt")));

    Add("10");
    prin->LessonKept().Flush();
    EXPECT_EQ(testing_support::ReadBytes(Kept("serie-anterior.txt")), bytes);
    EXPECT_EQ(workbench::ReadLesson(testing_support::ReadBytes(Kept("serie.txt"))), (workbench::Lesson{{10}, 10, ""}));

    sink.answers = {util::kAnswerNo, util::kAnswerYes};
    Recuperar();
    const testing_support::Notice question = sink.TakeOne();
    EXPECT_EQ(question.caption, "Recuperar la última serie");
    EXPECT_EQ(question.text, "¿Cambiar la serie, N y la operación de ahora por las de la última sesión?");
    EXPECT_EQ(Lines(f->IdLst), std::vector<std::string>{"10\tA\t1010"}) << "No keeps the window as it is";
    Recuperar();
    sink.TakeOne();
    EXPECT_EQ(Lines(f->IdLst), (std::vector<std::string>{"4\t4\t100", "6\t6\t110"}));
    EXPECT_EQ(Text(f->IdN), "12") << "an N that is not in the series, shown as the grid shows one";
    EXPECT_EQ(f->IdLst->currentRow(), -1);
    EXPECT_EQ(Text(f->ResOp), "10");
    prin->LessonKept().Flush();
    EXPECT_EQ(workbench::ReadLesson(testing_support::ReadBytes(Kept("serie.txt"))), last) << "kept again as shown";
}

TEST_F(Recover, WithNothingKeptItSaysSo) {
    Start();
    Recuperar();
    const testing_support::Notice nothing = sink.TakeOne();
    EXPECT_EQ(nothing.caption, "Recuperar la última serie");
    EXPECT_EQ(nothing.text,
              "No hay ninguna serie guardada de una sesión anterior. La serie, N y la operación se guardan solas "
              "mientras trabajas, y se recuperan aquí la próxima vez que abras el programa.");
    Add("8");
    Recuperar();  // this run's lesson is no last run's
    EXPECT_EQ(sink.TakeOne().text, nothing.text);
    EXPECT_EQ(Lines(f->IdLst), std::vector<std::string>{"8\t8\t1000"});
    // A last run that ended with an empty window has nothing to bring back either.
    Restart();
    Add("9");
    sink.answers = {util::kAnswerYes};
    QTest::mouseClick(f->BtRst, Qt::LeftButton);
    sink.TakeOne();
    Restart();
    Recuperar();
    EXPECT_EQ(sink.TakeOne().text, nothing.text);
}

TEST_F(Recover, ADamagedFileIsSetAsideWithANoticeAndTheProgramGoesOn) {
    const std::string damaged = "enteros-serie 1\nserie 3 3\nn\nexpresion\n";
    QDir().mkpath(Folder());
    testing_support::WriteBytes(Kept("serie.txt"), damaged);
    Start();
    Recuperar();
    const std::string notice = sink.TakeOne().text;
    EXPECT_EQ(notice.rfind("La última serie guardada estaba dañada. Se ha apartado como «", 0), 0u) << notice;
    EXPECT_NE(notice.find("serie-dañada-"), std::string::npos);
    const QStringList aside = QDir(Folder()).entryList({QStringLiteral("serie-dañada-*.txt")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(testing_support::ReadBytes((Folder() + QLatin1Char('/') + aside[0]).toStdString()), damaged)
        << "kept as it was";
    EXPECT_FALSE(std::filesystem::exists(Kept("serie.txt")));
    EXPECT_TRUE(WindowEmpty());
    Add("5");
    EXPECT_EQ(Lines(f->IdLst), std::vector<std::string>{"5\t5\t101"});
}

// A full disk: the writes fail, say so once, and the file kept before is whole; once there is
// room again the next change is kept.
TEST_F(Recover, AFailedWriteLeavesTheFileKeptBeforeWhole) {
    Start();
    for (int k = 1; k <= 20; ++k) Add(QString::number(k));
    prin->LessonKept().Flush();
    const std::string before = testing_support::ReadBytes(Kept("serie.txt"));
    ASSERT_GT(before.size(), 64u);
    {
        const testing_support::FileSizeLimit full(64);
        QTest::keyClicks(f->EdOp, QStringLiteral("a+b"));
        prin->LessonKept().Flush();
    }
    QCoreApplication::processEvents();
    const testing_support::Notice notice = sink.TakeOne();  // once, not at every key
    EXPECT_EQ(notice.caption, "Serie");
    EXPECT_EQ(notice.text.rfind("No se puede guardar la serie en «" + Kept("serie.txt") + "»: ", 0), 0u) << notice.text;
    EXPECT_EQ(testing_support::ReadBytes(Kept("serie.txt")), before);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{QStringLiteral("serie.txt")})
        << "no half-written file left";
    QTest::keyClicks(f->EdOp, QStringLiteral("+c"));
    prin->LessonKept().Flush();
    const auto kept = workbench::ReadLesson(testing_support::ReadBytes(Kept("serie.txt")));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->expression, "a+b+c") << "kept again once there is room";
}

// The program killed (kill -9): after its last change was written the lesson comes back whole;
// killed while the expression was being typed, a whole lesson of a moment before comes back.
TEST_F(Recover, AProgramKilledLosesNoLesson) {
    ASSERT_EQ(testing_support::RunChild("lesson-killed-written", QString::fromStdString(dir.Path().string())),
              QProcess::CrashExit);
    Start();
    EXPECT_TRUE(WindowEmpty());
    Recuperar();
    EXPECT_EQ(f->IdLst->count(), 20);
    EXPECT_EQ(Text(f->IdN), "7");
    EXPECT_EQ(Text(f->EdOp), "a*b+t");
    EXPECT_EQ(Text(f->ResOp), "22");

    app.reset();
    QDir(Folder()).removeRecursively();
    ASSERT_EQ(testing_support::RunChild("lesson-killed-typing", QString::fromStdString(dir.Path().string())),
              QProcess::CrashExit);
    const auto kept = workbench::ReadLesson(testing_support::ReadBytes(Kept("serie.txt")));
    ASSERT_TRUE(kept) << "a whole lesson, whenever the program was killed";
    const std::string typed = "(a+b)*(c+d)-e";
    EXPECT_EQ(typed.rfind(kept->expression, 0), 0u) << kept->expression;
    EXPECT_EQ(kept->series.size(), 20u);
    for (std::size_t k = 0; k < kept->series.size(); ++k) EXPECT_EQ(kept->series[k], static_cast<int>(k) + 1);
}

TEST_F(Recover, TheEntrySpeaksEachLanguageWithAMnemonicOfItsOwn) {
    Start();
    // In the order of the languages: Catalan, English, Spanish.
    const QStringList entries[] = {{"Desa", "&Recupera l'última sèrie", "", "Surt"},
                                   {"Save", "&Restore the last series", "", "Exit"},
                                   {"Guardar", "&Recuperar la última serie", "", "Salir"}};
    for (const int language : {guikit::kSpanish, guikit::kCatalan, guikit::kEnglish}) {
        guikit::LoadLanguage(language);
        QCoreApplication::processEvents();
        QStringList shown;
        std::set<QChar> mnemonics;
        for (QAction* a : f->Archivo1->actions()) {
            shown << a->text();
            const auto amp = a->text().indexOf(u'&');
            if (amp >= 0) {
                EXPECT_TRUE(mnemonics.insert(a->text().at(amp + 1).toUpper()).second) << a->text().toStdString();
            }
        }
        EXPECT_EQ(shown, entries[language]);
        Recuperar();
        EXPECT_EQ(sink.TakeOne().caption,
                  QCoreApplication::translate("FPrin", "Recuperar la última serie").toStdString());
    }
    guikit::LoadLanguage(guikit::kSpanish);
    QCoreApplication::processEvents();
}

}  // namespace

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The manual and its window: F1 in each window opens that window's page, the pages are the same
// in the three languages and every link leads to one of them, the search lists the pages that
// hold what was asked for, links are followed from the keyboard, and the page follows the
// language chosen.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBrowser>

#include <functional>
#include <set>

#include "about/texts.h"
#include "guikit/language.h"
#include "help/help_window.h"
#include "help/manual.h"
#include "learn/windows/own_window.h"
#include "learn/windows/practice_window.h"
#include "learn/windows/procedure_window.h"
#include "learn/windows/progress_report_window.h"
#include "learn/windows/progress_window.h"
#include "learn/windows/projection_window.h"
#include "learn/windows/sheet_window.h"
#include "support/gui_fixture.h"
#include "workbench/windows.h"

namespace {

using testing_support::GuiTest;

constexpr int kLanguages[] = {guikit::kSpanish, guikit::kCatalan, guikit::kEnglish};

class Help : public GuiTest {
protected:
    ~Help() override {
        guikit::LoadLanguage(guikit::kSpanish);
        QCoreApplication::processEvents();
        QSettings().remove(QStringLiteral("interfaz/idioma"));
        QSettings().remove(QStringLiteral("ayuda/tamano"));
        about::Language = about::kSpanish;
    }

    // The help window, once F1 or the menu has made it.
    help::TFAyuda* HelpWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<help::TFAyuda*>(w)) return h;
        return nullptr;
    }
    // F1 pressed where `where` has the keyboard; the page the help then shows.
    QString F1(QWidget* where) {
        QTest::keyClick(where, Qt::Key_F1);
        help::TFAyuda* h = HelpWindow();
        if (h == nullptr || !h->isVisible()) return QStringLiteral("(no help shown)");
        return h->CurrentPage();
    }
    QString Shown(help::TFAyuda* h) { return h->Form().Texto->toPlainText(); }
};

// Every window of the program, and each part of the main window, opens its own page.
TEST_F(Help, F1InEachWindowOpensItsPage) {
    Start();
    Add("360");
    f->OpProced->trigger();
    f->OpPractica->trigger();
    TFPractica* practica = prin->Practica();
    TFProced* proced = prin->Procedimiento();
    const struct {
        const char* where;
        std::function<QWidget*()> widget;
        const char* page;
    } cases[] = {
        {"the N field", [&] { return f->IdN; }, "numero"},
        {"the factorisation", [&] { return f->RDF; }, "numero"},
        {"the bases grid", [&] { return f->TBases; }, "bases"},
        {"the chosen base", [&] { return f->LstBases; }, "bases"},
        {"the series list", [&] { return f->IdLst; }, "serie"},
        {"the lcm field", [&] { return f->IdMCM; }, "serie"},
        {"the expression field", [&] { return f->EdOp; }, "operacion"},
        {"the main window's menu bar", [&] { return f->MainMenu1; }, "principal"},
        {"an open Info menu", [&] { return f->Info1; }, "principal"},
        {"the Procedimiento", [&] { return proced->Form().Operacion; }, "procedimiento"},
        {"Proyectar",
         [&] {
             proced->Proyectar();
             return proced->Projection();
         },
         "proyectar"},
        {"Practicar's answer",
         [&] {
             proced->Projection()->close();
             return practica->Form().EdRespuesta;
         },
         "practicar"},
        {"Escribir un ejercicio",
         [&] {
             practica->Form().BtPropio->click();
             return practica->Propio();
         },
         "propio"},
        {"the exercise sheet",
         [&] {
             practica->Propio()->reject();
             practica->Form().BtHoja->click();
             return practica->Hoja();
         },
         "hoja"},
        {"the progress",
         [&] {
             practica->Hoja()->reject();
             practica->Form().BtProgreso->click();
             return practica->ProgresoWindow();
         },
         "progreso"},
        {"the progress report",
         [&] {
             practica->ProgresoWindow()->Form().BtInforme->click();
             return practica->ProgresoWindow()->InformeWindow();
         },
         "informe"},
        {"the tools editor",
         [&] {
             practica->ProgresoWindow()->InformeWindow()->reject();
             practica->ProgresoWindow()->reject();
             app->FedTools->ShowToolsEditor();
             return app->FedTools;
         },
         "utilidades"},
        {"the About window",
         [&] {
             f->QuantaIntCo1->trigger();
             return app->FSobre;
         },
         "sobre"},
        {"the help itself", [&] { return HelpWindow()->Form().Buscar; }, "ayuda"},
    };
    for (const auto& c : cases) {
        QWidget* w = c.widget();
        ASSERT_NE(w, nullptr) << c.where;
        EXPECT_EQ(F1(w), c.page) << c.where;
        EXPECT_TRUE(Shown(HelpWindow()).startsWith(help::PageTitle(guikit::kSpanish, c.page))) << c.where;
        EXPECT_EQ(HelpWindow()->windowTitle(), "Ayuda: " + help::PageTitle(guikit::kSpanish, c.page)) << c.where;
    }
    EXPECT_TRUE(sink.Empty());
}

// "Info" > "Ayuda", the menu's last entry, opens the index; F1 is shown beside it, yet F1 in the
// main window still opens the page of the part that has the keyboard.
TEST_F(Help, TheInfoMenuOpensTheIndex) {
    Start();
    QStringList info;
    for (QAction* a : f->Info1->actions()) info << a->text();
    EXPECT_EQ(info, QStringList({"Info", "Contacto...", "Sobre...", "Ayuda"}));
    EXPECT_EQ(f->OpAyuda->shortcut(), QKeySequence(Qt::Key_F1));
    f->OpAyuda->trigger();
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->CurrentPage(), "indice");
    EXPECT_EQ(F1(f->IdN), "numero");
    EXPECT_TRUE(opened.empty()) << "the manual is in the program, no document is opened";
}

// Each language has the same pages, each with its title, the index leads to every page, and
// every link of every page leads to a page of the same language.
TEST_F(Help, EveryLanguageHasEveryPageAndEveryLinkLeadsToOne) {
    const std::vector<QString>& pages = help::Pages();
    const std::set<QString> known(pages.begin(), pages.end());
    static const QRegularExpression link(QStringLiteral("\\]\\(([^)]*)\\)"));
    for (const int language : kLanguages) {
        const QString folder = help::LanguageFolder(language);
        std::set<QString> files;
        for (const QString& file : QDir(QStringLiteral(":/help/") + folder).entryList(QDir::Files))
            files.insert(file.chopped(3));
        EXPECT_EQ(files, known) << folder.toStdString();
        for (const QString& page : pages) {
            EXPECT_FALSE(help::PageTitle(language, page).isEmpty()) << (folder + "/" + page).toStdString();
            std::set<QString> targets;
            for (const auto& m : link.globalMatch(help::PageText(language, page))) {
                const QString target = m.captured(1);
                targets.insert(target.chopped(3));
                EXPECT_TRUE(target.endsWith(".md") && known.count(target.chopped(3)) == 1)
                    << folder.toStdString() << "/" << page.toStdString() << " links to " << target.toStdString();
            }
            if (page == help::kIndexPage) {
                for (const QString& p : pages) {
                    if (p != help::kIndexPage) {
                        EXPECT_EQ(targets.count(p), 1u) << "the index misses " << p.toStdString();
                    }
                }
            }
        }
    }
}

// The search lists the pages that hold every word asked for, case and accents aside, and only
// those; Enter opens the first and marks the word in it.
TEST_F(Help, TheSearchListsThePagesThatHoldTheWords) {
    const struct {
        int language;
        const char* words;
        std::vector<QString> pages;
    } cases[] = {
        {guikit::kSpanish, "semilla", {"hoja"}},
        {guikit::kSpanish, "SEMILLA versiones", {"hoja"}},
        {guikit::kSpanish, "euclides", {"serie", "procedimiento"}},
        {guikit::kSpanish, "Kuvari.ico", {"sobre"}},
        {guikit::kSpanish, "semilla euclides", {}},
        {guikit::kSpanish, "zzzz", {}},
        {guikit::kCatalan, "llavor", {"hoja"}},
        {guikit::kEnglish, "seed", {"hoja"}},
        {guikit::kEnglish, "Euclid", {"serie", "procedimiento"}},
    };
    for (const auto& c : cases) {
        std::vector<QString> found;
        for (const help::Hit& hit : help::Search(c.language, QString::fromUtf8(c.words))) {
            found.push_back(hit.page);
            EXPECT_FALSE(hit.excerpt.isEmpty());
        }
        EXPECT_EQ(found, c.pages) << c.words;
    }
    // A word in every page's text, with its accent or without: the same pages.
    std::vector<QString> accented, plain;
    for (const help::Hit& hit : help::Search(guikit::kSpanish, QStringLiteral("división")))
        accented.push_back(hit.page);
    for (const help::Hit& hit : help::Search(guikit::kSpanish, QStringLiteral("DIVISION"))) plain.push_back(hit.page);
    EXPECT_FALSE(accented.empty());
    EXPECT_EQ(accented, plain);

    Start();
    f->OpAyuda->trigger();
    help::TFAyuda* h = HelpWindow();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(h)) << "the help takes the keyboard";
    QTest::keyClick(h, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), h->Form().Buscar);
    QTest::keyClicks(h->Form().Buscar, QStringLiteral("semilla"));
    ASSERT_EQ(h->Form().Paginas->count(), 1);
    QTest::keyClick(h->Form().Buscar, Qt::Key_Return);
    EXPECT_EQ(h->CurrentPage(), "hoja");
    EXPECT_EQ(h->Form().Texto->textCursor().selectedText().toLower(), "semilla");
    // The search emptied lists every page again, to go to with the arrows and Enter.
    h->Form().Buscar->clear();
    EXPECT_EQ(h->Form().Paginas->count(), static_cast<int>(help::Pages().size()));
    QTest::keyClick(h->Form().Buscar, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), h->Form().Paginas);
    QTest::keyClick(h->Form().Paginas, Qt::Key_Down);
    QTest::keyClick(h->Form().Paginas, Qt::Key_Return);
    EXPECT_EQ(h->CurrentPage(), help::Pages()[1]);
}

// From the keyboard: Tab reaches a link of the page, Enter follows it, Alt ← and Alt → go back
// and forward; Ctrl + makes the text larger, kept for the next opening, and Ctrl 0 brings it back.
TEST_F(Help, LinksAndHistoryAndSizeFromTheKeyboard) {
    Start();
    f->OpAyuda->trigger();
    help::TFAyuda* h = HelpWindow();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(h)) << "the help takes the keyboard";
    QTextBrowser* page = h->Form().Texto;
    page->setFocus();
    QTest::keyClick(page, Qt::Key_Tab);
    const QString target = page->textCursor().charFormat().anchorHref();
    ASSERT_TRUE(target.endsWith(".md")) << target.toStdString();
    QTest::keyClick(page, Qt::Key_Return);
    EXPECT_EQ(h->CurrentPage() + ".md", target);
    EXPECT_TRUE(h->Form().BtAtras->isEnabled());
    QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(h->CurrentPage(), "indice");
    QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(h->CurrentPage() + ".md", target);

    const int before = page->font().pixelSize();
    const int list_before = h->Form().Paginas->font().pixelSize();
    QTest::keyClick(page, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(h->TextSize(), 110);
    EXPECT_GT(page->font().pixelSize(), before);
    EXPECT_GT(h->Form().Paginas->font().pixelSize(), list_before) << "the pages listed grow with the page";
    EXPECT_EQ(h->Form().Tamano->text(), "110 %");
    help::TFAyuda again;
    EXPECT_EQ(again.TextSize(), 110) << "kept for the next opening";
    QTest::keyClick(page, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(h->TextSize(), 100);
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_FALSE(h->isVisible());
}

// A change of language shows the same page, the list of pages and the way back in the new one.
TEST_F(Help, ThePageFollowsTheLanguage) {
    Start();
    EXPECT_EQ(F1(f->IdLst), "serie");
    help::TFAyuda* h = HelpWindow();
    h->ShowPage(QStringLiteral("bases"));
    for (const int language : {guikit::kCatalan, guikit::kEnglish, guikit::kSpanish}) {
        f->Idiomas[static_cast<std::size_t>(language)]->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(h->CurrentPage(), "bases");
        EXPECT_TRUE(Shown(h).startsWith(help::PageTitle(language, "bases"))) << language;
        EXPECT_TRUE(h->windowTitle().endsWith(help::PageTitle(language, "bases"))) << language;
        EXPECT_EQ(h->Form().Paginas->item(0)->text(), help::PageTitle(language, help::kIndexPage));
    }
    f->Idiomas[guikit::kEnglish]->trigger();
    QCoreApplication::processEvents();
    h->Form().Texto->backward();
    EXPECT_EQ(h->CurrentPage(), "serie");
    EXPECT_TRUE(Shown(h).startsWith(help::PageTitle(guikit::kEnglish, "serie")));
    EXPECT_NE(help::PageTitle(guikit::kEnglish, "serie"), help::PageTitle(guikit::kSpanish, "serie"));
}

}  // namespace

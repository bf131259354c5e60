// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The interface language: chosen from "Idioma", followed at once by every window, kept for the
// next start, and Spanish exactly as before when chosen back.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTranslator>

#include <set>

#include "about/texts.h"
#include "guikit/language.h"
#include "learn/windows/own_window.h"
#include "learn/windows/practice_form.h"
#include "learn/windows/practice_window.h"
#include "learn/windows/procedure_window.h"
#include "learn/windows/progress_window.h"
#include "learn/windows/sheet_window.h"
#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;

// Drives the running program through its language menu and reads back what the windows, notices
// and the saved report say. Choose triggers a menu entry and runs the events that carry the change
// to the windows. MakeEveryWindow creates the dialogs that exist only once asked for, and Shown
// gathers their texts into a set, so a Spanish snapshot can be compared with a later state. Other
// tests look at caption widths, Alt letters and the stored setting. The language and the setting
// are shared by the whole process, so the destructor puts them back after each test.
class Language : public GuiTest {
protected:
    ~Language() override {
        // The events are run here so that no language change is left queued for the next test, and
        // the setting is removed so that the next test starts as if no choice had been made.
        guikit::LoadLanguage(guikit::kSpanish);
        QCoreApplication::processEvents();
        QSettings().remove(QStringLiteral("interfaz/idioma"));
        about::Language = about::kSpanish;
    }

    // The user picks a language from the menu; Qt tells the windows once its events are run.
    void Choose(int language) {
        // The language constant is also the index of its menu entry: Catalan is 0, English 1 and
        // Spanish 2.
        f->Idiomas[static_cast<std::size_t>(language)]->trigger();
        QCoreApplication::processEvents();
    }

    // Every window of the program made and shown once: the Aprender windows and their dialogs.
    void MakeEveryWindow() {
        f->OpProced->trigger();
        f->OpPractica->trigger();
        TFPractica* practica = prin->Practica();
        // The click returns with the dialog open, so it can be closed on the next line. The same
        // pattern serves the other dialogs, and the report is closed before the progress window it
        // was opened from.
        practica->Form().BtHoja->click();
        practica->Hoja()->reject();
        practica->Form().BtProgreso->click();
        practica->ProgresoWindow()->Form().BtInforme->click();
        practica->ProgresoWindow()->InformeWindow()->reject();
        practica->ProgresoWindow()->reject();
        practica->Form().BtPropio->click();
        practica->Propio()->reject();
        f->OpAyuda->trigger();  // the help window
    }

    QStringList MenuBar() const {
        QStringList menus;
        for (QAction* a : f->MainMenu1->actions()) menus << a->text();
        return menus;
    }

    // Every text a window shows or names, of every window.
    static std::set<QString> Shown() {
        // A set merges equal texts, so comparing two snapshots tells which texts exist, not where
        // they stand or how often.
        std::set<QString> texts;
        // Hidden windows are listed too, so dialogs already closed by MakeEveryWindow are still
        // read.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QList<QObject*> objects = window->findChildren<QObject*>();
            // findChildren goes down through all descendants but leaves out the window itself,
            // whose title and names are wanted as well.
            objects << window;
            for (QObject* o : objects) {
                if (auto* w = qobject_cast<QWidget*>(o)) {
                    if (w->isWindow()) texts.insert(w->windowTitle());
                    texts.insert(w->accessibleName());
                    texts.insert(w->toolTip());
                }
                if (auto* l = qobject_cast<QLabel*>(o)) texts.insert(l->text());
                if (auto* b = qobject_cast<QAbstractButton*>(o)) texts.insert(b->text());
                if (auto* e = qobject_cast<QLineEdit*>(o)) texts.insert(e->placeholderText());
                if (auto* e = qobject_cast<QPlainTextEdit*>(o)) texts.insert(e->placeholderText());
                if (auto* m = qobject_cast<QMenu*>(o)) texts.insert(m->title());
                if (auto* a = qobject_cast<QAction*>(o)) texts.insert(a->text());
                // Every entry is read, not just the current one, since an untranslated entry would
                // otherwise stay unseen until it was selected.
                if (auto* c = qobject_cast<QComboBox*>(o))
                    for (int i = 0; i < c->count(); ++i) texts.insert(c->itemText(i));
            }
        }
        return texts;
    }
};

TEST_F(Language, EveryWindowFollowsTheChoiceAtOnceAndSpanishComesBackAsItWas) {
    Start();
    // 200 is above 170, so the factorial field shows its "No calculable" message, which is checked
    // below in English.
    Add("200");
    MakeEveryWindow();
    prin->Practica()->Form().BtNuevo->click();  // a factorisation to do
    const QString question = prin->Practica()->Form().Pregunta->text();
    // Taken once all windows exist and an exercise is posed. The last comparison therefore also
    // needs the same exercise to come back word for word, not a new one.
    const std::set<QString> spanish = Shown();
    EXPECT_TRUE(f->Idiomas[2]->isChecked());

    Choose(guikit::kCatalan);
    EXPECT_EQ(MenuBar(), QStringList({"&Arxiu", "&Info", "&Eines", "A&prendre", "I&dioma"}));
    EXPECT_TRUE(f->Idiomas[0]->isChecked());
    EXPECT_EQ(about::Language, about::kCatalan);
    EXPECT_EQ(prin->windowTitle(), "Nombres enters");
    EXPECT_EQ(f->Label9->text(), "factorització");
    EXPECT_EQ(f->IdLst->accessibleName(), "Sèrie");
    EXPECT_EQ(f->OpGuard->text(), "Desa");
    EXPECT_TRUE(app->FSobre->windowTitle().startsWith("Quant a ")) << app->FSobre->windowTitle().toStdString();
    EXPECT_EQ(app->FedTools->windowTitle(), "Edició eines");
    EXPECT_EQ(prin->Procedimiento()->windowTitle(), "Procediment");
    EXPECT_EQ(prin->Practica()->Form().BtNuevo->text(), "&Nou");
    EXPECT_EQ(prin->Practica()->Form().Nivel.CbNivel->itemText(0), "Nivell 1");
    EXPECT_EQ(guikit::SavedLanguage(), guikit::kCatalan);
    // The teaching texts as they stand, written again: the question posed, the working shown.
    EXPECT_NE(prin->Practica()->Form().Pregunta->text(), question);
    EXPECT_TRUE(prin->Practica()->Form().Pregunta->text().startsWith("Descompon")) << question.toStdString();
    // A further round of events, so that work queued while the first round ran is done before the
    // text is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(prin->Procedimiento()->Form().Texto->toPlainText().contains("Descomposició en factors primers de 200"));

    Choose(guikit::kEnglish);
    EXPECT_EQ(MenuBar(), QStringList({"&File", "&Info", "&Tools", "&Learn", "Lan&guage"}));
    EXPECT_EQ(prin->windowTitle(), "Integers");
    EXPECT_EQ(f->Label5->text(), "HCF");
    EXPECT_EQ(f->Label3->text(), "LCM");
    // The expected text comes from the catalogue itself. Since translate() returns its source when
    // it finds no entry, this check alone would pass with no translation at all; the EXPECT_NE
    // after it rules that out.
    EXPECT_EQ(f->RFctl->text(), QCoreApplication::translate("FPrin", "No calculable (N > 170)"))
        << "what the window wrote, written again";
    EXPECT_NE(f->RFctl->text(), "No calculable (N > 170)");
    EXPECT_EQ(app->FedTools->windowTitle(), "Tools edition");
    EXPECT_EQ(prin->Practica()->Form().Nivel.SpDesde->accessibleName(), "From");

    Choose(guikit::kSpanish);
    EXPECT_EQ(MenuBar(), QStringList({"&Archivo", "&Info", "&Utilidades", "A&prender", "I&dioma"}));
    EXPECT_EQ(about::Language, about::kSpanish);
    EXPECT_EQ(Shown(), spanish) << "every text as it was before";
}

// What a window shows in Catalan or English is none of its Spanish texts, but for the words
// those languages write alike.
TEST_F(Language, NoWindowTextIsLeftInSpanish) {
    Start();
    MakeEveryWindow();
    const std::set<QString> spanish = Shown();
    // Indexed by language: the first set is for Catalan, the second for English. A new caption
    // that is spelt as in Spanish must be added to the set of its language, or the test reports
    // it.
    const std::set<QString> alike[2] = {
        {"&Info", "Info", "I&dioma", "factorial", "entre", "igual", "Practicar", "Practicar...", "&Pista",
         "No calculable (N > 170)", "Error de magnitud", "Operació combinada", "De base 10 a base 2",
         "De base 2 a base 10", "Sentit", "&Base:", "Base", "&Nombre:"},
        {"&Info", "Info", "factorial", "&Versions:", "Versions", "&Base:", "Base"}};
    // Each language named in itself; the calculator's "Reset" and "reset"; the program's name.
    std::set<QString> names = {
        "Català", "English", "Español",
        "Reset",  "reset",   QFileInfo(QCoreApplication::applicationFilePath()).fileName().section(u'.', 0, 0)};
    // The snapshot is in Spanish and each turn goes straight from one language to the next, so a
    // text left over from Spanish is found in the snapshot.
    for (const int language : {guikit::kCatalan, guikit::kEnglish}) {
        Choose(language);
        for (const QString& text : Shown()) {
            // Numbers, symbols and short names ("N", "hex", "and").
            if (!text.contains(QRegularExpression(QStringLiteral("\\p{L}{4,}")))) continue;
            if (alike[language].count(text) != 0 || names.count(text) != 0) continue;
            EXPECT_EQ(spanish.count(text), 0u)
                << "still in Spanish in language " << language << ": " << text.toStdString();
        }
    }
}

// Texts 40 % longer than the Spanish, as a language might write them: the windows made for
// "Aprender" grow to show every caption whole.
class Longer final : public QTranslator {
public:
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
        const QString text = QString::fromUtf8(source);
        // Adds two fifths of the length, rounded up: the 7 letters of "Guardar" give (14 + 4) / 5
        // = 3 more, and an empty text stays empty. The accented letter at the end also marks a
        // text as having passed through this translator.
        return text + QString((text.size() * 2 + 4) / 5, u'\u00E9');
    }
    bool isEmpty() const override { return false; }  // Qt tells the windows only of a catalogue with texts
};

TEST_F(Language, TheAprenderWindowsCutNoCaptionFortyPerCentLonger) {
    Start();
    MakeEveryWindow();
    Longer longer;
    // Qt asks the translator installed last first, and this one answers for every source text, so
    // it hides the Spanish catalogue.
    QCoreApplication::installTranslator(&longer);
    QCoreApplication::processEvents();
    TFPractica* practica = prin->Practica();
    // MakeEveryWindow left these dialogs closed. They are opened again because the loop below
    // requires visible windows and measures only visible widgets.
    practica->Form().BtHoja->click();
    practica->Form().BtProgreso->click();
    practica->ProgresoWindow()->Form().BtInforme->click();
    practica->Form().BtPropio->click();
    QCoreApplication::processEvents();
    for (QWidget* window :
         std::initializer_list<QWidget*>{prin->Procedimiento(), practica, practica->Hoja(), practica->ProgresoWindow(),
                                         practica->ProgresoWindow()->InformeWindow(), practica->Propio()}) {
        ASSERT_TRUE(window->isVisible());
        // A title without the accented ending was not written again after the translator was
        // installed, which would make the width checks below meaningless for that window.
        EXPECT_TRUE(window->windowTitle().endsWith(u'\u00E9')) << window->objectName().toStdString();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const auto* label = qobject_cast<QLabel*>(w);
            const auto* button = qobject_cast<QAbstractButton*>(w);
            // Only buttons and labels on a single line are measured. A label that wraps can take
            // more lines instead of more width.
            if ((label == nullptr || label->wordWrap()) && button == nullptr) continue;
            // The "&" marks the Alt letter and is not drawn, so counting it would make the caption
            // seem wider than it is.
            const QString text = QString(label != nullptr ? label->text() : button->text()).remove(u'&');
            EXPECT_LE(w->fontMetrics().horizontalAdvance(text), w->width())
                << window->objectName().toStdString() << " cuts " << w->objectName().toStdString();
        }
    }
    practica->Hoja()->reject();
    practica->ProgresoWindow()->InformeWindow()->reject();
    practica->ProgresoWindow()->reject();
    // The windows outlive this translator's use, so it is taken out before the local object goes
    // away.
    QCoreApplication::removeTranslator(&longer);
}

// A notice in the language chosen: the series' and the calculator's.
TEST_F(Language, NoticesSpeakTheLanguageChosen) {
    Start();
    Choose(guikit::kEnglish);
    // The third number repeats the first, so exactly one notice is expected from the three
    // entries.
    for (const char* n : {"12", "18", "12"}) Add(n);
    // Taking the notices here keeps this one apart from the calculator's, which is read below as
    // the first of a new list.
    std::vector<testing_support::Notice> said = sink.Take();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].caption, "Repeated number");
    Type(f->EdOp, "7/0");
    Enter(f->EdOp);
    // The evaluation does not finish within Enter. qWait runs events between looks, and the loop
    // gives up after 200 waits of 5 ms, about one second, so a stuck evaluation fails the test
    // instead of hanging it.
    for (int i = 0; i < 200 && prin->Evaluating(); ++i) QTest::qWait(5);
    said = sink.Take();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0].text, "Division by zero") << "the calculator's, in English";
    Choose(guikit::kSpanish);
    Type(f->EdOp, "7/0");
    Enter(f->EdOp);
    for (int i = 0; i < 200 && prin->Evaluating(); ++i) QTest::qWait(5);
    said = sink.Take();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0].text, "Divisi\u00F3 per zero") << "in Catalan, as ever, when Spanish is chosen";
}

// The report's fixed words in the language chosen, still in Windows-1252 with CR LF.
TEST_F(Language, TheReportIsWrittenInTheLanguageChosen) {
    Start();
    Add("12");
    Add("18");
    // Chosen after the numbers were entered, so the report has to take its words from the language
    // at the time of saving.
    Choose(guikit::kCatalan);
    const std::string file = dir.File("informe.txt");
    // The answer for the save dialog is queued before the menu entry is triggered, because the
    // dialog is asked for during the trigger.
    save_answers.push_back(file);
    f->OpGuard->trigger();
    const std::string bytes = testing_support::ReadBytes(file);
    EXPECT_NE(bytes.find("\r\n Nombres : 12,18\r\n"), std::string::npos) << bytes;
    // This is the line for 18 = 2 · 3^2. The accented letter and the dot are one byte each, F3 and
    // B7, where UTF-8 would need two.
    EXPECT_NE(bytes.find(" Factoritzaci\xF3: 2 \xB7 3^(2)\r\n"), std::string::npos) << "Windows-1252";
    EXPECT_NE(bytes.find("\r\n mcd(12,18) = 6\r\n mcm(12,18) = 36\r\n"), std::string::npos);
    EXPECT_EQ(dialog_requests.back().filter, "Fitxers de text (*.txt);;Tots (*.*)");
}

TEST_F(Language, TheChoiceIsKeptForTheNextStart) {
    Start();
    Choose(guikit::kCatalan);
    // Ends the first run and its windows. Only the stored setting is meant to carry the choice
    // over to the second Start.
    app.reset();
    // The next run: the program loads the language kept, then makes its windows.
    ASSERT_TRUE(guikit::LoadLanguage(guikit::SavedLanguage()));
    Start();
    EXPECT_EQ(about::Language, about::kCatalan);
    EXPECT_TRUE(f->Idiomas[0]->isChecked());
    EXPECT_EQ(MenuBar(), QStringList({"&Arxiu", "&Info", "&Eines", "A&prendre", "I&dioma"}));
    EXPECT_EQ(app->FedTools->windowTitle(), "Edició eines");
}

TEST_F(Language, SpanishWithNoChoiceMadeWhateverTheDesktop) {
    // With no stored value the answer must be Spanish, and an out-of-range number such as 7 must
    // give the same instead of being used as an index.
    QSettings().remove(QStringLiteral("interfaz/idioma"));
    EXPECT_EQ(guikit::SavedLanguage(), guikit::kSpanish);
    QSettings().setValue(QStringLiteral("interfaz/idioma"), 7);
    EXPECT_EQ(guikit::SavedLanguage(), guikit::kSpanish) << "a value no language has";
}

}  // namespace

namespace {

// "Escribir un ejercicio" names the data its kind needs in the language chosen, also once it is
// open when the language changes.
TEST_F(Language, AnExerciseOfOnesOwnNamesItsDataInTheLanguageChosen) {
    Start();
    f->OpPractica->trigger();
    TFPractica* practica = prin->Practica();
    // The kind is picked in the practice window before the dialog is opened, and the dialog opens
    // on that kind. The cast relies on the list having the same order as learn::Kind.
    practica->Form().CbEjercicio->setCurrentIndex(static_cast<int>(learn::Kind::Gcd));
    practica->Form().BtPropio->click();
    // The reference is kept through every change of language: the dialog is given new captions in
    // place, not built again.
    learn::PropioForm& p = practica->Propio()->Form();
    EXPECT_EQ(p.LDatos->text().toStdString(), "&Números:");
    Choose(guikit::kCatalan);
    EXPECT_EQ(p.LDatos->text().toStdString(), "&Nombres:");
    EXPECT_EQ(p.EdDatos->accessibleName().toStdString(), "Nombres");
    EXPECT_EQ(p.EdDatos->placeholderText().toStdString(), "Per exemple, 12, 18, 30");
    // A repeated number is refused, which brings up the reason text in the dialog, here in
    // Catalan.
    p.EdDatos->setText(QStringLiteral("12, 12"));
    p.BtPracticar->click();
    EXPECT_EQ(p.Motivo->text().toStdString(), "El 12 està repetit: escriu nombres diferents.");
    Choose(guikit::kEnglish);
    EXPECT_EQ(p.LDatos->text().toStdString(), "&Numbers:");
    // The selected kind survives the change of language although the entries are written again.
    EXPECT_EQ(p.CbEjercicio->currentText().toStdString(), "HCF");
    // This kind asks for quantities and offers a list of stories, so both the label and the list
    // entries must follow the language.
    p.CbEjercicio->setCurrentIndex(static_cast<int>(learn::Kind::IntegerProblem));
    EXPECT_EQ(p.CbHistoria->itemText(2).toStdString(), "A lift goes down to the car park");
    Choose(guikit::kSpanish);
    EXPECT_EQ(p.CbHistoria->itemText(2).toStdString(), "Un ascensor baja al aparcamiento");
    EXPECT_EQ(p.LDatos->text().toStdString(), "&Cantidades:");
}

}  // namespace

namespace {

// The letter after "&" of each caption shown at once.
std::vector<QChar> Mnemonics(QWidget* window) {
    std::vector<QChar> letters;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Asks whether the widget would show if the window did. Fields hidden for the present kind
        // are left out, so they may reuse a letter.
        if (!w->isVisibleTo(window)) continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        const qsizetype at = text.indexOf(u'&');
        // Lower case makes "&N" and "&n" count as the same key. "&Números:" gives n, and a caption
        // with no "&", or with it at the very end, gives nothing.
        if (at >= 0 && at + 1 < text.size()) letters.push_back(text[at + 1].toLower());
    }
    return letters;
}

// In "Escribir un ejercicio", whatever the kind, the direction and the language, no two captions
// shown at once share their Alt letter.
TEST_F(Language, AnExerciseOfOnesOwnHasAnAltLetterForEachField) {
    Start();
    f->OpPractica->trigger();
    TFPractica* practica = prin->Practica();
    practica->Form().BtPropio->click();
    TFPropio* propio = practica->Propio();
    learn::PropioForm& p = propio->Form();
    for (const int language : {guikit::kCatalan, guikit::kEnglish, guikit::kSpanish}) {
        Choose(language);
        for (int kind = 0; kind < p.CbEjercicio->count(); ++kind)
            for (int way = 0; way < 2; ++way) {
                // The kind is set before the direction, and each change can show or hide fields,
                // so the letters are collected only after both.
                p.CbEjercicio->setCurrentIndex(kind);
                p.CbSentido->setCurrentIndex(way);
                const std::vector<QChar> letters = Mnemonics(propio);
                // The set drops repeats, so a smaller size means a clash: n, p, n makes 3 letters
                // but only 2 different ones.
                const std::set<QChar> different(letters.begin(), letters.end());
                EXPECT_EQ(different.size(), letters.size())
                    << "language " << language << ", kind " << kind << ", way " << way << ": "
                    << QString(letters.data(), static_cast<qsizetype>(letters.size())).toStdString();
            }
    }
}

}  // namespace

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and expressions pasted from textbooks and web pages into the main window's fields,
// through the clipboard as a user pastes them; typing stays as it was.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "guikit/language.h"
#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;

const char* const kRefusedTimes =
    "El texto pegado tiene «×» (U+00D7), que aquí no se puede leer. No se ha pegado nada.";

class Pasting : public GuiTest {
protected:
    void SetUp() override {
        Start();
        QApplication::setActiveWindow(prin);
    }
    // Ctrl+V in the field with the text on the clipboard.
    void Paste(QLineEdit* field, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    std::string GridCell(int row) const { return workbench::GridCell(f->TBases, row, 1).toStdString(); }
    // The editor of a cell of the bases grid's number column, opened with F2.
    QLineEdit* EditCell(int row) {
        f->TBases->setFocus();
        f->TBases->setCurrentCell(row, 1);
        QTest::keyClick(f->TBases, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        EXPECT_NE(editor, nullptr);
        if (editor != nullptr) editor->selectAll();
        return editor;
    }
    void EnterCell(QLineEdit* cell) {
        QTest::keyClick(cell, Qt::Key_Return);
        QApplication::processEvents();  // the editor hands its text over after the key
    }
};

TEST_F(Pasting, TheNFieldReadsThousandsAndNamesWhatItCannotRead) {
    Paste(f->IdN, QStringLiteral("2.147.483.647"));
    EXPECT_EQ(Text(f->IdN), "2147483647");
    Enter(f->IdN);
    EXPECT_EQ(Lines(f->IdLst), std::vector<std::string>{"2147483647\t7FFFFFFF\t1111111111111111111111111111111"});

    f->IdN->clear();
    Paste(f->IdN, QStringLiteral("1\u2009"
                                 "000\u2009"
                                 "000"));  // thin spaces
    EXPECT_EQ(Text(f->IdN), "1000000");

    // A dot that is no thousands point stays, and the field refuses it as it refuses it typed.
    f->IdN->clear();
    Paste(f->IdN, QStringLiteral("2.5"));
    EXPECT_EQ(Text(f->IdN), "2.5");
    Enter(f->IdN);
    EXPECT_EQ(sink.TakeOne(),
              (testing_support::Notice{"information", "Information", "'2.5' is not a valid integer value"}));

    Paste(f->IdN, QStringLiteral("2 × 3"));
    EXPECT_EQ(sink.TakeOne(), (testing_support::Notice{"notice", "No se puede pegar", kRefusedTimes}));
    EXPECT_EQ(Text(f->IdN), "2.5") << "the field as it was";

    // In place of the selection, as one step to undo.
    f->IdN->selectAll();
    Paste(f->IdN, QStringLiteral("−4"));
    EXPECT_EQ(Text(f->IdN), "-4");
    QTest::keyClick(f->IdN, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(f->IdN), "2.5");

    // Typed text is the user's own: nothing of it is changed.
    Type(f->IdN, QStringLiteral("1.000"));
    EXPECT_EQ(Text(f->IdN), "1.000");
}

// The table of pasted texts, worked in the expression field.
TEST_F(Pasting, TheExpressionReadsSignsAsPrinted) {
    struct Row {
        const char* pasted;
        const char* field;
        const char* result;
    };
    const Row rows[] = {
        {"2 × 3", "2 * 3", "6"},
        {"−12 : (−4)", "-12 / (-4)", "3"},
        {"2³·3²", "2^3*3^2", "72"},
        {"1 000 000", "1000000", "1000000"},
        {"12\u2009"
         "345",
         "12345", "12345"},
        {"2.5", "2.5", "2.5"},
    };
    for (const Row& r : rows) {
        f->EdOp->clear();
        Paste(f->EdOp, QString::fromUtf8(r.pasted));
        EXPECT_EQ(Text(f->EdOp), r.field) << r.pasted;
        Enter(f->EdOp);
        EXPECT_EQ(Text(f->ResOp), r.result) << r.pasted;
    }
    // At the caret, within what is there.
    Type(f->EdOp, QStringLiteral("2+"));
    Paste(f->EdOp, QStringLiteral("3²"));
    EXPECT_EQ(Text(f->EdOp), "2+3^2");
    // Typed, "×" is the user's: the calculator says what it makes of it.
    Type(f->EdOp, QStringLiteral("2×3"));
    EXPECT_EQ(Text(f->EdOp), "2×3");
}

// The field takes 255 characters: a paste that would pass them is refused whole, never cut.
TEST_F(Pasting, APasteTooLongIsRefusedWhole) {
    const QString long_sum = QStringLiteral("1+").repeated(125);  // 250 characters
    Type(f->EdOp, long_sum);
    Paste(f->EdOp, QStringLiteral("1 000 000"));
    EXPECT_EQ(sink.TakeOne().text,
              "El texto pegado tiene 7 caracteres y en este campo solo caben 5 más. No se ha pegado nada.");
    EXPECT_EQ(f->EdOp->text(), long_sum);
    Paste(f->EdOp, QStringLiteral("12 345"));  // fits once its blank goes
    EXPECT_EQ(f->EdOp->text(), long_sum + QStringLiteral("12345"));
}

TEST_F(Pasting, TheBasesGridReadsThousandsThenItsOwnDigits) {
    QLineEdit* cell = EditCell(3);  // base 8
    ASSERT_NE(cell, nullptr);
    Paste(cell, QStringLiteral("1 000"));
    EXPECT_EQ(cell->text(), QStringLiteral("1000"));
    EnterCell(cell);
    EXPECT_EQ(Text(f->IdN), "512");

    cell = EditCell(1);  // base 16
    ASSERT_NE(cell, nullptr);
    Paste(cell, QStringLiteral("−1"));
    EXPECT_EQ(cell->text(), QStringLiteral("-1"));
    EnterCell(cell);
    EXPECT_EQ(sink.TakeOne(), (testing_support::Notice{"notice", "Expresión incorrecta en base 16", "-1"}));

    // Ctrl+V on a cell not being edited opens it with the paste in place of its text.
    f->TBases->setFocus();
    f->TBases->setCurrentCell(3, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("2 000"));
    QTest::keyClick(f->TBases, Qt::Key_V, Qt::ControlModifier);
    cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(), QStringLiteral("2000"));
    EnterCell(cell);
    EXPECT_EQ(Text(f->IdN), "1024");

    cell = EditCell(2);
    ASSERT_NE(cell, nullptr);
    Paste(cell, QStringLiteral("10²"));
    EXPECT_EQ(sink.TakeOne().text,
              "El texto pegado tiene «²» (U+00B2), que aquí no se puede leer. No se ha pegado nada.");
}

TEST_F(Pasting, TheBaseBoxAndTheLettersBoxReadPastesToo) {
    Add("25");
    f->LstBasesEdit->clear();
    Paste(f->LstBasesEdit, QStringLiteral(" 12\n"));
    EXPECT_EQ(f->LstBases->currentText(), QStringLiteral("12"));
    EXPECT_EQ(GridCell(4), "21") << "25 in base 12";

    f->EdOp->clear();
    Paste(f->CBLletres->lineEdit(), QStringLiteral("\u00A0a\u00A0"));
    EXPECT_EQ(Text(f->EdOp), "a") << "a letter pasted is inserted as a letter typed";
}

// The context menu's paste and a text dropped on a field go the same way.
TEST_F(Pasting, TheContextMenuAndADropReadPastes) {
    QGuiApplication::clipboard()->setText(QStringLiteral("2 × 3"));
    bool pasted = false;
    QTimer::singleShot(0, [&pasted] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"))) {
                a->trigger();
                pasted = true;
            }
        menu->close();
    });
    QContextMenuEvent menu_event(QContextMenuEvent::Mouse, QPoint(5, 5), f->EdOp->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f->EdOp, &menu_event);
    EXPECT_TRUE(pasted);
    EXPECT_EQ(Text(f->EdOp), "2 * 3");

    // A drag that enters the field, then drops (Qt delivers a drop to where the drag entered).
    QMimeData data;
    const QPoint at = f->IdN->rect().center();
    const auto drop = [this, &data, at](const QString& text) {
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->IdN, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->IdN, &dropped);
        return dropped.isAccepted();
    };
    EXPECT_TRUE(drop(QStringLiteral("2.147.483.647")));
    EXPECT_EQ(Text(f->IdN), "2147483647");
    EXPECT_FALSE(drop(QStringLiteral("2 × 3")));
    EXPECT_EQ(Text(f->IdN), "2147483647");
    QCoreApplication::processEvents();  // the notice waits for the drop to end
    EXPECT_EQ(sink.TakeOne().text, kRefusedTimes);
}

TEST_F(Pasting, RefusalsSpeakTheLanguageChosen) {
    guikit::LoadLanguage(guikit::kEnglish);
    Paste(f->IdN, QStringLiteral("2 × 3"));
    const testing_support::Notice english = sink.TakeOne();
    guikit::LoadLanguage(guikit::kCatalan);
    Paste(f->IdN, QStringLiteral("2 × 3"));
    const testing_support::Notice catalan = sink.TakeOne();
    guikit::LoadLanguage(guikit::kSpanish);
    QCoreApplication::processEvents();
    EXPECT_EQ(english.caption, "Cannot paste");
    EXPECT_EQ(english.text, "The pasted text has “×” (U+00D7), which cannot be read here. Nothing has been pasted.");
    EXPECT_EQ(catalan.caption, "No es pot enganxar");
    EXPECT_EQ(catalan.text, "El text enganxat té «×» (U+00D7), que aquí no es pot llegir. No s'ha enganxat res.");
}

}  // namespace

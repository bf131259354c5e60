// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows as a whole: which are made when, and leaving the program.
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QSignalSpy>

#include <functional>
#include <memory>

#include "learn/windows/practice_window.h"
#include "learn/windows/procedure_window.h"
#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;
using testing_support::WriteBytes;

class Windows : public GuiTest {};

// About and the tools editor are made at start, over the main window; "Procedimiento" and
// "Practicar" only when first asked for, so that start-up does not pay for them, and once.
TEST_F(Windows, AprenderWindowsAreMadeWhenFirstAskedForAndOnlyOnce) {
    Start();
    EXPECT_EQ(app->FSobre->parentWidget(), prin);
    EXPECT_EQ(app->FedTools->parentWidget(), prin);
    EXPECT_EQ(prin->Procedimiento(), nullptr) << "start-up does not make it";
    EXPECT_EQ(prin->Practica(), nullptr);
    EXPECT_TRUE(prin->findChildren<TFProced*>().isEmpty());
    EXPECT_TRUE(prin->findChildren<TFPractica*>().isEmpty());

    for (QAction* ask : {f->OpProced, f->OpPractica, f->OpProced, f->OpPractica}) ask->trigger();
    ASSERT_NE(prin->Procedimiento(), nullptr);
    ASSERT_NE(prin->Practica(), nullptr);
    EXPECT_EQ(prin->findChildren<TFProced*>(), QList<TFProced*>{prin->Procedimiento()});
    EXPECT_EQ(prin->findChildren<TFPractica*>(), QList<TFPractica*>{prin->Practica()});
    EXPECT_TRUE(prin->Procedimiento()->isVisible());
    EXPECT_TRUE(prin->Practica()->isVisible());
}

// Leaving the program with an edit open in any editable control: nothing of a window may run
// once its destruction has begun. Closing a window hands the focused editor's text over (a grid
// cell's editor commits it, and the grid tells its change), and a handler of the window would
// then run on a window whose members are gone; the sanitizer build halts on such a call. Each
// case leaves from a fresh program, the focus in the one control whose edit is open.
TEST_F(Windows, LeavingWithAnEditOpenRunsNothingOfAHalfDestroyedWindow) {
    WriteBytes(dir.File("Tools.rel"), "Uno\r\nuno.sh\r\n\r\n\r\n");
    const auto type_into = [](QWidget* window, QLineEdit* field, const QString& text) {
        QApplication::setActiveWindow(window);
        field->setFocus();
        QTest::keyClicks(field, text);
        ASSERT_TRUE(field->hasFocus());
    };
    struct Case {
        const char* control;
        std::function<void()> open_edit;
    };
    const Case cases[] = {
        {"a cell of the bases grid",
         [&] {
             f->TBases->setFocus();
             f->TBases->setCurrentCell(2, 1);
             f->TBases->editItem(f->TBases->item(2, 1));
             auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
             ASSERT_NE(editor, nullptr) << "the cell's editor is open";
             QTest::keyClicks(editor, "1010");
         }},
        {"the chosen-base box",
         [&] {
             type_into(prin, f->LstBasesEdit, "1");
             f->LstBases->showPopup();
         }},
        {"the letters box",
         [&] {
             type_into(prin, f->CBLletres->lineEdit(), "b");
             f->CBLletres->showPopup();
         }},
        {"the N field", [&] { type_into(prin, f->IdN, "36"); }},
        {"the expression field", [&] { type_into(prin, f->EdOp, "a+b"); }},
        {"a field of the tools editor",
         [&] {
             prin->ToolsMenu().Menu()->actions()[0]->trigger();  // "Edición utilidades"
             app->FedTools->Form().Lst->setCurrentRow(0);
             type_into(app->FedTools, app->FedTools->Form().EdTit, " dos");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Start();
        Add("12");
        Add("18");
        c.open_edit();
        // An editor that hands its text over tells its delegate first: nothing may be handed over.
        std::vector<std::unique_ptr<QSignalSpy>> handed_over;
        for (QAbstractItemDelegate* d : prin->findChildren<QAbstractItemDelegate*>())
            handed_over.push_back(std::make_unique<QSignalSpy>(d, &QAbstractItemDelegate::commitData));
        app.reset();
        for (const auto& spy : handed_over) EXPECT_EQ(spy->count(), 0) << "an edit was handed over on leaving";
        EXPECT_EQ(sink.Take(), std::vector<testing_support::Notice>{});
    }
}

}  // namespace

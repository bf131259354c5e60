// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>

#include "support/gui_fixture.h"

namespace {

using testing_support::GuiTest;

// Starts the program and compares its main window with fixed expectations: positions, colours,
// fonts, captions, grid, menus, keyboard order and accessible names. Controls are reached through
// the form's members or looked up by object name, so renaming a control can break a test without
// any change on screen. The last test needs no window of the program and checks the Spanish texts
// of Qt's own dialogs.
class Layout : public GuiTest {};

TEST_F(Layout, ControlsStandWhereTheFormPutsThem) {
    Start();
    struct Row {
        const char* name;
        QRect geometry;
    };
    // Each rectangle is x, y, width and height relative to the control's own parent, so controls
    // in different panels can have similar coordinates. Moving a panel changes only its own row,
    // not those of the controls inside it.
    for (const Row& r :
         {Row{"PN", {541, 0, 264, 56}}, Row{"P1N", {538, 56, 268, 227}}, Row{"Panel1", {13, 8, 518, 267}},
          Row{"Panel2", {10, 286, 799, 89}}, Row{"IdN", {39, 17, 167, 26}}, Row{"BtOk", {221, 9, 30, 20}},
          Row{"RDF", {13, 20, 232, 19}}, Row{"TBases", {6, 98, 254, 118}}, Row{"LstBases", {38, 192, 36, 21}},
          Row{"IdLst", {40, 37, 450, 149}}, Row{"IdMCD", {46, 201, 450, 19}}, Row{"IdMCM", {46, 227, 450, 22}},
          Row{"EdOp", {12, 26, 220, 22}}, Row{"ResOp", {274, 24, 205, 22}}, Row{"BtOr", {236, 53, 20, 20}},
          Row{"BtBrrOp", {420, 53, 60, 18}}}) {
        // findChild gives null for an unknown name, so the test stops there before the geometry is
        // read.
        auto* w = prin->findChild<QWidget*>(r.name);
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(w->geometry(), r.geometry) << r.name;
    }
    EXPECT_EQ(f->client->size(), QSize(815, 390));
    // The letters stand level with the lines: beside the series list's lines, as tall.
    const QRect lines = f->IdLst->viewport()->geometry().translated(f->IdLst->pos());
    EXPECT_EQ(f->LstNoms->geometry(), QRect(10, lines.top(), 33, lines.height()));
    EXPECT_EQ(prin->windowTitle(), QString::fromUtf8("N\u00FAmeros enteros"));
    EXPECT_EQ(prin->minimumSize(), prin->maximumSize()) << "the window has a fixed size";
    EXPECT_FALSE(prin->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(Layout, ColoursFontsAndCaptions) {
    Start();
    EXPECT_EQ(f->client->palette().color(QPalette::Window), QColor(159, 159, 255));
    EXPECT_EQ(f->PN->palette().color(QPalette::Window), QColor(0, 64, 128));
    EXPECT_EQ(f->P1N->palette().color(QPalette::Window), QColor(0, 206, 0));
    EXPECT_EQ(f->Panel2->palette().color(QPalette::Window), QColor(128, 128, 0));
    EXPECT_EQ(f->IdLst->palette().color(QPalette::Base), QColor(254, 231, 152));
    EXPECT_EQ(f->ResOp->palette().color(QPalette::Base), QColor(255, 255, 128));
    EXPECT_EQ(f->Label3->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    // Panels set their own palette, which child widgets inherit unless told otherwise, so the
    // field is compared with the application's default.
    EXPECT_EQ(f->IdN->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base))
        << "a field does not take its panel's colour";
    // The size must be set in pixels: pixelSize() gives -1 for a font sized in points.
    EXPECT_EQ(f->IdN->font().pixelSize(), 16);
    EXPECT_TRUE(f->IdN->font().bold());
    EXPECT_TRUE(f->Label9->font().underline());
    EXPECT_EQ(f->Label9->text(), QString::fromUtf8("factorizaci\u00F3n"));
    EXPECT_EQ(f->Label4->text(), QString::fromUtf8("Operaci\u00F3n "));
    EXPECT_EQ(f->BtAnd->text(), "and");
    EXPECT_TRUE(f->IdMCD->isReadOnly());
    EXPECT_TRUE(f->ResOp->isReadOnly());
    EXPECT_EQ(f->EdOp->maxLength(), 255);
    QStringList bases;
    for (int i = 0; i < f->LstBases->count(); ++i) bases << f->LstBases->itemText(i);
    // 2, 8 and 16 are left out because the grid has a fixed row for each of them; 10 is not
    // offered either.
    EXPECT_EQ(bases, QStringList({"3", "4", "5", "6", "7", "9", "11", "12", "13", "14", "15"}));
}

TEST_F(Layout, GridLabelsMenusFocusAndTabOrder) {
    Start();
    const QString labels[5] = {"    B", " B =16", " B = 2", " B = 8", " B ="};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(workbench::GridCell(f->TBases, r, 0), labels[r]) << r;
    EXPECT_EQ(workbench::GridCell(f->TBases, 0, 1), "           N");
    // 66 + 188 = 254, the full width of the grid, so the two columns leave no gap.
    EXPECT_EQ(f->TBases->columnWidth(0), 66);
    EXPECT_EQ(f->TBases->columnWidth(1), 188);
    EXPECT_EQ(f->TBases->rowHeight(3), 23) << "22 pixels and the grid line";
    // Four rows of 23 take 92 of the 118 pixels, and the last row gets the remaining 26.
    EXPECT_EQ(f->TBases->rowHeight(4), 118 - 4 * 23) << "the rows fill the grid";

    QStringList menus;
    for (QAction* a : f->MainMenu1->actions()) menus << a->text();
    // The whole list is compared, so both the order and the place of each "&" are fixed. "Idioma"
    // uses d because i already belongs to "Info".
    EXPECT_EQ(menus, QStringList({"&Archivo", "&Info", "&Utilidades", "A&prender", "I&dioma"}))
        << "Aprender is added after the tools, the language last";
    QStringList archivo;
    for (QAction* a : f->Archivo1->actions()) archivo << (a->isSeparator() ? "-" : a->text());
    // The specified entries in their order, and the lesson's recovery beside "Guardar".
    EXPECT_EQ(archivo, QStringList({"Guardar", "&Recuperar la última serie", "-", "Salir"}));

    // The later checks follow Qt's focus chain from this field, one link at a time, without moving
    // the focus.
    EXPECT_EQ(QApplication::focusWidget(), f->IdN);
    // Tab order within the operation panel and from the N field.
    EXPECT_EQ(f->IdN->nextInFocusChain(), f->BtOk);
    EXPECT_EQ(f->EdOp->nextInFocusChain(), f->ResOp);
    EXPECT_EQ(f->BtPar2->nextInFocusChain(), f->BtIgual);
    EXPECT_EQ(f->BtBrrOp->nextInFocusChain(), f->BtAnd);
    // Each menu opens with its own Alt key, the first letter of the specified ones.
    for (const auto& [key, menu] :
         {std::pair{Qt::Key_A, f->Archivo1}, std::pair{Qt::Key_I, f->Info1},
          std::pair{Qt::Key_U, prin->ToolsMenu().Menu()}, std::pair{Qt::Key_P, f->Aprender1}}) {
        // The key goes to the main window and the events are run before looking, so that the menu
        // has had its chance to open.
        QTest::keyClick(prin, key, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(menu->isVisible()) << menu->title().toStdString();
        // An open menu takes the keyboard, so it must be closed before the next Alt key is tried.
        menu->hide();
    }
}

TEST_F(Layout, StartUpOrderSetsSpanishBeforeTheEditorAndFillsAbout) {
    Start();
    // The title and the label are read without ever showing the editor, so the Spanish texts must
    // be in place when it is made.
    EXPECT_EQ(app->FedTools->windowTitle(), QString::fromUtf8("Edici\u00F3n utilidades"));
    EXPECT_EQ(app->FedTools->Form().LTit->text(), QString::fromUtf8("T\u00EDtulo"));
    EXPECT_FALSE(app->FedTools->isVisible());
    EXPECT_FALSE(app->FSobre->isVisible());
    // The name in the title is that of the running test program, so renaming the test executable
    // changes this expectation.
    EXPECT_EQ(app->FSobre->windowTitle(), "Sobre enteros_gui_tests");
}

TEST_F(Layout, EveryControlHasAnAccessibleName) {
    Start();
    for (const auto& [widget, name] : std::vector<std::pair<QWidget*, const char*>>{{f->IdN, "N"},
                                                                                    {f->RDF, "factorizaci\u00F3n"},
                                                                                    {f->IdLst, "Serie"},
                                                                                    {f->IdMCD, "mcd"},
                                                                                    {f->IdMCM, "MCM"},
                                                                                    {f->EdOp, "Operaci\u00F3n"},
                                                                                    {f->ResOp, "Resultado"},
                                                                                    {f->Btsum, "m\u00E1s"}})
        EXPECT_EQ(widget->accessibleName(), QString::fromUtf8(name)) << name;
    // No focusable control of the main window or the editor is left without a name.
    for (QWidget* root : {static_cast<QWidget*>(prin), static_cast<QWidget*>(app->FedTools)}) {
        for (QWidget* w : root->findChildren<QWidget*>()) {
            // Visibility is asked relative to the root, since the tools editor is still hidden
            // after the start and a plain isVisible() would skip all its controls.
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(root) || w->objectName().isEmpty()) continue;
            // A button's caption serves as its name when none is set. For a widget with no "text"
            // property the result is an empty string, which fails the check below.
            const QString name = w->accessibleName().isEmpty() ? w->property("text").toString() : w->accessibleName();
            EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(Layout, QtsOwnTextsAreSpanish) {
    // Start is not called, so Qt's Spanish texts have to be loaded before any window of the
    // program is made.
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                         QDialogButtonBox::No | QDialogButtonBox::Save);
    QStringList texts;
    // Buttons are fetched by role in a fixed order, because the box arranges them differently from
    // one platform style to another. The "&" is removed so that the choice of Alt letter does not
    // matter.
    for (auto b : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Yes, QDialogButtonBox::No,
                   QDialogButtonBox::Save})
        texts << box.button(b)->text().remove(QLatin1Char('&'));
    EXPECT_EQ(texts, QStringList({"Aceptar", "Cancelar", QString::fromUtf8("Sí"), "No", "Guardar"}));
    EXPECT_EQ(QFileDialog::tr("Save As"), "Guardar como");
}

}  // namespace

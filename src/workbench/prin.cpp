// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: construction, bindings, and the window's own handlers.
#include "workbench/prin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>

#include "about/sobre.h"
#include "about/texts.h"
#include "tools/edtools.h"
#include "tools/toollist.h"
#include "tools/toolsmenu.h"
#include "util/documents.h"
#include "util/qt_platform.h"

TFprin::TFprin(tools::ToolList& tool_list, QWidget* parent) : QMainWindow(parent), tool_list_(tool_list) {
    workbench::BuildPrinForm(this, ui);
    setWindowIcon(QIcon(QStringLiteral(":/icons/enteros.png")));
    // A fixed border with minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BindHandlers();
    FormCreate();
}

TFprin::~TFprin() = default;

void TFprin::SetWindows(TFSobre* about, TFedTools* tools_editor) {
    FSobre = about;
    FedTools = tools_editor;
}

void TFprin::BindHandlers() {
    using util::Guarded;
    connect(ui.IdN, &QLineEdit::returnPressed, this, Guarded(this, &TFprin::IncorporaNum));
    connect(ui.IdN, &workbench::EditField::doubleClicked, this, Guarded(this, &TFprin::IdNDblClick));
    connect(ui.BtOk, &QPushButton::clicked, this, Guarded(this, &TFprin::IdNDblClick));
    connect(ui.BtNou, &QPushButton::clicked, this, Guarded(this, &TFprin::BtNouclick));
    connect(ui.BtMes, &QPushButton::clicked, this, Guarded(this, &TFprin::BtNouclick));
    connect(ui.TBases, &QTableWidget::cellDoubleClicked, this, Guarded(this, &TFprin::TBasesDblClick));
    // Enter while a cell is being edited closes the editor with its text, then converts.
    connect(ui.TBases->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache) util::RunGuarded([this] { TBasesDblClick(); });
            });
    connect(ui.LstBases, &QComboBox::editTextChanged, this, Guarded(this, &TFprin::LstBasesChange));
    connect(ui.LstBasesEdit, &workbench::EditField::doubleClicked, this, Guarded(this, &TFprin::LstBasesDblClick));
    connect(ui.IdLst, &QListWidget::clicked, this, Guarded(this, &TFprin::IdLstClick));
    connect(ui.IdLst, &QListWidget::doubleClicked, this, Guarded(this, &TFprin::IdLstDblClick));
    connect(ui.LstNoms, &QListWidget::clicked, this, Guarded(this, &TFprin::LstNomsClick));
    connect(ui.BtBrr, &QPushButton::clicked, this, Guarded(this, &TFprin::BtBrrclick));
    connect(ui.BtRst, &QPushButton::clicked, this, Guarded(this, &TFprin::BtRstClick));
    connect(ui.EdOp, &QLineEdit::returnPressed, this, Guarded(this, &TFprin::EdOpDblClick));
    connect(ui.EdOp, &workbench::EditField::doubleClicked, this, Guarded(this, &TFprin::EdOpDblClick));
    connect(ui.BtIgual, &QPushButton::clicked, this, Guarded(this, &TFprin::EdOpDblClick));
    const std::pair<QPushButton*, const char*> inserts[] = {
        {ui.Btsum, "+"}, {ui.BtRest, "-"}, {ui.BtMult, "*"}, {ui.BtDiv, "/"}, {ui.BtPot, "^"},
        {ui.BtFct, "!"}, {ui.BtPar1, "("}, {ui.BtPar2, ")"}, {ui.BtAnd, " & "}, {ui.BtOr, " | "}};
    for (const auto& [button, text] : inserts) {
        const QString t = QString::fromLatin1(text);
        connect(button, &QPushButton::clicked, this, [this, t] { util::RunGuarded([&] { InsertIntoEdOp(t); }); });
    }
    // The letters box inserts on every pick (the same letter again too) and as the user types;
    // rebuilding its list inserts nothing.
    connect(ui.CBLletres, &QComboBox::textActivated, this, Guarded(this, &TFprin::CBLletresChange));
    connect(ui.CBLletres->lineEdit(), &QLineEdit::textEdited, this, Guarded(this, &TFprin::CBLletresChange));
    connect(ui.BtBrrOp, &QPushButton::clicked, this, Guarded(this, &TFprin::BtBrrOpClick));
    connect(ui.OpGuard, &QAction::triggered, this, Guarded(this, &TFprin::OpGuardClick));
    connect(ui.OpSurt, &QAction::triggered, this, Guarded(this, &TFprin::OpSurtClick));
    connect(ui.Info2, &QAction::triggered, this, Guarded(this, &TFprin::Info2Click));
    connect(ui.Opweb, &QAction::triggered, this, Guarded(this, &TFprin::OpwebClick));
    connect(ui.QuantaIntCo1, &QAction::triggered, this, Guarded(this, &TFprin::QuantaIntCo1Click));
    // Keys: Delete in either list, Enter in the grid.
    ui.IdLst->installEventFilter(this);
    ui.LstNoms->installEventFilter(this);
    ui.TBases->installEventFilter(this);
}

bool TFprin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete && (watched == ui.IdLst || watched == ui.LstNoms)) {
            util::RunGuarded([this] { BtBrrclick(); });
            return true;
        }
        // Moving through a list with the keyboard selects as a click does.
        const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End ||
                           key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        if (moves && (watched == ui.IdLst || watched == ui.LstNoms)) {
            watched->event(event);  // the list moves its highlight first
            util::RunGuarded([this, watched] { watched == ui.IdLst ? IdLstClick() : LstNomsClick(); });
            return true;
        }
        // Enter on the grid itself; Enter in a cell's editor arrives through closeEditor.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched == ui.TBases && ui.TBases->hasFocus()) {
            util::RunGuarded([this] { TBasesDblClick(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFprin::FormCreate() {
    QTableWidget* g = ui.TBases;
    workbench::SetGridCell(g, 0, 0, QStringLiteral("    B"));
    workbench::SetGridCell(g, 0, 1, QStringLiteral("           N"));
    workbench::SetGridCell(g, 1, 0, QStringLiteral(" B =16"));
    workbench::SetGridCell(g, 2, 0, QStringLiteral(" B = 2"));
    workbench::SetGridCell(g, 3, 0, QStringLiteral(" B = 8"));
    workbench::SetGridCell(g, 4, 0, QStringLiteral(" B ="));
    g->setColumnWidth(1, g->width() - g->horizontalHeader()->defaultSectionSize());
    about::Language = about::kSpanish;
    tools_menu_ = std::make_unique<tools::ToolsMenu>(ui.MainMenu1, tool_list_,
                                                     [this](int p) { util::RunGuarded([&] { Tools(p); }); });
    util::RunGuarded([this] { tools_menu_->RebuildToolsMenu(); });
}

void TFprin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        util::RunGuarded([this] { FormShow(); });
    }
}

void TFprin::FormShow() {
    if (FSobre != nullptr) FSobre->FillAbout("Operaciones con n\u00FAmeros enteros", "./Kuvari.ico");
    ui.IdN->setFocus();
}

void TFprin::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();
}

void TFprin::Info2Click() { util::OpenDocument("Kuvarios.pdf"); }

void TFprin::OpwebClick() { util::OpenDocument("dornak.htm"); }

void TFprin::QuantaIntCo1Click() {
    if (FSobre == nullptr) return;
    FSobre->show();
    FSobre->raise();
    FSobre->activateWindow();
}

void TFprin::OpSurtClick() { QApplication::exit(0); }

void TFprin::Tools(int position) {
    if (position == 0) {
        if (FedTools != nullptr) FedTools->ShowToolsEditor();
    } else {
        util::OpenDocument(tools_menu_->FileAt(position));
    }
}

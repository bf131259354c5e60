// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: construction, bindings, and the window's own handlers.
#include "workbench/prin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>

#include "about/sobre.h"
#include "about/texts.h"
#include "guikit/guard.h"
#include "guikit/language.h"
#include "guikit/widgets.h"
#include "help/help_window.h"
#include "help/manual.h"
#include "learn/windows/practice_window.h"
#include "learn/windows/procedure_window.h"
#include "tools/edtools.h"
#include "tools/launch.h"
#include "tools/toollist.h"
#include "tools/toolsmenu.h"
#include "util/documents.h"
#include "util/notices.h"
#include "util/translation.h"
#include "workbench/windows.h"

TFprin::TFprin(tools::ToolList& tool_list, QWidget* parent) : QMainWindow(parent), tool_list_(tool_list) {
    workbench::BuildPrinForm(this, ui);
    keeper_.OnFailure([](const QString& file, const std::string& why) {
        util::ShowNotice(util::Tr("FPrin", "Serie"),
                         util::Fill(util::Tr("FPrin",
                                             "No se puede guardar la serie en «%1»: %2. Se volverá a "
                                             "intentar con el próximo cambio."),
                                    {file.toStdString(), why}));
    });
    BindHandlers();
    InstallKeyFilters();
    FormCreate();
}

TFprin::~TFprin() {
    // Nothing of the window may run once its destruction has begun. QWidget's destructor, which
    // runs after the members have gone, closes the window: an editor open in it would hand its
    // text over, and the grid's change would run a handler on what is then only a QWidget. So the
    // bindings end first, then the open edits end, their text dropped.
    guikit::Unbind(this);
    guikit::DropOpenEdits(this);
}

void TFprin::SetWindows(workbench::Windows& windows) { windows_ = &windows; }

TFProced* TFprin::Procedimiento() const { return windows_ != nullptr ? windows_->ProcedimientoIfMade() : nullptr; }

TFPractica* TFprin::Practica() const { return windows_ != nullptr ? windows_->PracticaIfMade() : nullptr; }

void TFprin::BindHandlers() {
    using guikit::Bind;
    Bind(ui.IdN, &QLineEdit::returnPressed, this, &TFprin::IncorporaNum);
    Bind(ui.IdN, &guikit::EditField::doubleClicked, this, &TFprin::IdNDblClick);
    Bind(ui.BtOk, &QPushButton::clicked, this, &TFprin::IdNDblClick);
    Bind(ui.BtNou, &QPushButton::clicked, this, &TFprin::BtNouclick);
    Bind(ui.BtMes, &QPushButton::clicked, this, &TFprin::BtNouclick);
    Bind(ui.TBases, &QTableWidget::cellDoubleClicked, this, &TFprin::TBasesDblClick);
    // Enter while a cell is being edited closes the editor with its text, then converts.
    Bind(ui.TBases->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
         [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
             if (hint == QAbstractItemDelegate::SubmitModelCache) TBasesDblClick();
         });
    Bind(ui.LstBases, &QComboBox::editTextChanged, this, &TFprin::LstBasesChange);
    Bind(ui.LstBasesEdit, &guikit::EditField::doubleClicked, this, &TFprin::LstBasesDblClick);
    Bind(ui.IdLst, &QListWidget::clicked, this, &TFprin::IdLstClick);
    Bind(ui.IdLst, &QListWidget::doubleClicked, this, &TFprin::IdLstDblClick);
    Bind(ui.LstNoms, &QListWidget::clicked, this, &TFprin::LstNomsClick);
    Bind(ui.BtBrr, &QPushButton::clicked, this, &TFprin::BtBrrclick);
    Bind(ui.BtRst, &QPushButton::clicked, this, &TFprin::BtRstClick);
    Bind(ui.EdOp, &QLineEdit::returnPressed, this, &TFprin::EdOpDblClick);
    Bind(ui.EdOp, &QLineEdit::textChanged, this, &TFprin::KeepLesson);
    Bind(ui.EdOp, &guikit::EditField::doubleClicked, this, &TFprin::EdOpDblClick);
    Bind(ui.BtIgual, &QPushButton::clicked, this, &TFprin::EdOpDblClick);
    for (const workbench::InsertButton& b : workbench::kInsertButtons) {
        const QString text = QString::fromLatin1(b.inserts);
        Bind(ui.*b.button, &QPushButton::clicked, this, [this, text] { InsertIntoEdOp(text); });
    }
    // The letters box inserts on every pick (the same letter again too) and as the user types;
    // rebuilding its list inserts nothing.
    Bind(ui.CBLletres, &QComboBox::textActivated, this, &TFprin::CBLletresChange);
    Bind(ui.CBLletres->lineEdit(), &QLineEdit::textEdited, this, &TFprin::CBLletresChange);
    Bind(ui.BtBrrOp, &QPushButton::clicked, this, &TFprin::BtBrrOpClick);
    Bind(ui.TeclaCancel, &QShortcut::activated, this, &TFprin::CancelEvaluation);
    const std::pair<QAction*, void (TFprin::*)()> menu[] = {{ui.OpGuard, &TFprin::OpGuardClick},
                                                            {ui.OpSurt, &TFprin::OpSurtClick},
                                                            {ui.Info2, &TFprin::Info2Click},
                                                            {ui.Opweb, &TFprin::OpwebClick},
                                                            {ui.QuantaIntCo1, &TFprin::QuantaIntCo1Click},
                                                            {ui.OpAyuda, &TFprin::OpAyudaClick},
                                                            {ui.OpProced, &TFprin::OpProcedClick},
                                                            {ui.OpPractica, &TFprin::OpPracticaClick}};
    for (const auto& [action, handler] : menu) Bind(action, &QAction::triggered, this, handler);
    Bind(ui.OpRecupera, &QAction::triggered, this, &TFprin::OpRecuperaClick);
    for (int language = 0; language < static_cast<int>(ui.Idiomas.size()); ++language)
        Bind(ui.Idiomas[static_cast<std::size_t>(language)], &QAction::triggered, this,
             [this, language] { ChooseLanguage(language); });
    // The "Aprender" windows, once made, follow what the window shows.
    Bind(this, &TFprin::BoardChanged, this, &TFprin::FollowBoard);
    // The letters stay level with the lines as either list scrolls.
    Bind(ui.IdLst->verticalScrollBar(), &QScrollBar::valueChanged, this, &TFprin::AlignLetters);
    Bind(ui.LstNoms->verticalScrollBar(), &QScrollBar::valueChanged, this,
         [this](int value) { ui.IdLst->verticalScrollBar()->setValue(value); });
    // The chosen-base box stays over row 4 as the grid scrolls; the number column fits its texts.
    Bind(ui.TBases->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TFprin::PlaceBaseBox);
    Bind(ui.TBases->verticalScrollBar(), &QScrollBar::valueChanged, this, &TFprin::PlaceBaseBox);
    // When a long number makes the grid scroll sideways, its scroll bar takes the height of the
    // header row: the grid then shows the four numbers and the box, not the header.
    Bind(ui.TBases->verticalScrollBar(), &QScrollBar::rangeChanged, this,
         [this](int, int max) { ui.TBases->verticalScrollBar()->setValue(max); });
    Bind(ui.TBases, &QTableWidget::itemChanged, this, &TFprin::FitGridColumn);
}

void TFprin::InstallKeyFilters() {
    // Keys: Delete in either list, Enter in the grid; the grid's focus; the lines' height.
    for (QObject* watched :
         std::initializer_list<QObject*>{ui.IdLst, ui.LstNoms, ui.TBases, ui.IdLst->viewport(), ui.TBases->viewport()})
        watched->installEventFilter(this);
}

bool TFprin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == ui.IdLst->viewport()) AlignLetters();
    if (event->type() == QEvent::Resize && watched == ui.TBases->viewport()) PlaceBaseBox();
    // The grid reached with the keyboard starts on the number in base 16.
    if (event->type() == QEvent::FocusIn && watched == ui.TBases && ui.TBases->currentRow() < 1)
        ui.TBases->setCurrentCell(1, 1);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete && (watched == ui.IdLst || watched == ui.LstNoms)) {
            guikit::RunGuarded([this] { BtBrrclick(); });
            return true;
        }
        // Moving through a list with the keyboard selects as a click does.
        const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End ||
                           key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        if (moves && (watched == ui.IdLst || watched == ui.LstNoms)) {
            watched->event(event);  // the list moves its highlight first
            guikit::RunGuarded([this, watched] { watched == ui.IdLst ? IdLstClick() : LstNomsClick(); });
            return true;
        }
        // Enter on the grid itself; Enter in a cell's editor arrives through closeEditor.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched == ui.TBases && ui.TBases->hasFocus()) {
            guikit::RunGuarded([this] { TBasesDblClick(); });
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
    PlaceBaseBox();
    TakeLanguage();  // Spanish unless the user chose another language in an earlier run
    // The Tools menu's captions come from the language tables, so it is made here, before
    // "Aprender".
    tools_menu_ = std::make_unique<tools::ToolsMenu>(
        ui.MainMenu1, tool_list_, [this](int p) { Tools(p); }, ui.Aprender1->menuAction());
    // Read on a worker thread: a long tool list never holds up the window.
    tools_menu_->RebuildToolsMenuInBackground();
}

void TFprin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        guikit::RunGuarded([this] { FormShow(); });
    }
}

void TFprin::FormShow() {
    FillAbout();
    ui.IdN->setFocus();
}

void TFprin::FillAbout() {
    if (windows_ != nullptr)
        windows_->About()->FillAbout(tr("Operaciones con números enteros").toStdString(), "./Kuvari.ico");
}

void TFprin::TakeLanguage() {
    about::Language = static_cast<std::uint8_t>(guikit::CurrentLanguage());
    ui.Idiomas[about::Language]->setChecked(true);
}

void TFprin::ChooseLanguage(int language) {
    if (language == guikit::CurrentLanguage()) return;
    if (!guikit::LoadLanguage(language)) {
        ui.Idiomas[about::Language]->setChecked(true);
        return;
    }
    guikit::SaveLanguage(language);
}

void TFprin::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The captions of the language tables follow the language; the rest is Qt's catalogues'.
    TakeLanguage();
    if (tools_menu_) tools_menu_->ApplyCaptions();
    number_panel_.Retell();
    if (shown_) FillAbout();
}

void TFprin::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();
}

void TFprin::Info2Click() { util::OpenDocument("Kuvarios.pdf"); }

void TFprin::OpwebClick() { util::OpenDocument("dornak.htm"); }

void TFprin::QuantaIntCo1Click() {
    if (windows_ != nullptr) guikit::Present(windows_->About());
}

void TFprin::OpAyudaClick() {
    if (windows_ != nullptr) windows_->Help().ShowPage(help::kIndexPage);
}

void TFprin::OpSurtClick() { QApplication::exit(0); }

learn::Board TFprin::CurrentBoard() const {
    learn::Board board;
    board.n = number_panel_.ShownN();
    const auto numbers = Series().Numbers();
    board.series.assign(numbers.begin(), numbers.end());
    const numbers::Bases& bases = DisplayBases();
    for (std::size_t k = 0; k < 3; ++k) board.bases.push_back(bases[k]);
    if (bases[3] >= 2 && bases[3] <= 16) board.chosen_base = bases[3];
    board.expression = worked_;
    board.calculator = worked_result_;
    return board;
}

void TFprin::TellBoard() {
    KeepLesson();
    learn::Board board = CurrentBoard();
    if (board == told_) return;
    told_ = std::move(board);
    emit BoardChanged(told_);
}

void TFprin::UnselectSeries() { series_panel_.Unselect(); }

std::optional<std::int32_t> TFprin::SelectedNumber() const { return series_panel_.Selected(); }

void TFprin::FollowBoard(const learn::Board& board) {
    if (TFProced* proced = Procedimiento()) proced->Follow(board);
    if (TFPractica* practica = Practica()) practica->Follow(board);
}

void TFprin::OpProcedClick() {
    if (windows_ == nullptr) return;
    TFProced& proced = windows_->Procedimiento();
    proced.Follow(CurrentBoard());
    // It only shows: opening it leaves the keyboard where it is; asked for again while it shows,
    // it takes the keyboard.
    if (proced.isVisible())
        guikit::Present(&proced);
    else
        guikit::ShowBeside(&proced, this, {Practica()}, TFProced::kSmallest, false, ui.PN);
}

void TFprin::OpPracticaClick() {
    if (windows_ == nullptr) return;
    TFPractica& practica = windows_->Practica();
    practica.Follow(CurrentBoard());
    // It is typed into; where it must cover the main window, the N field stays in sight.
    guikit::ShowBeside(&practica, this, {Procedimiento()}, practica.minimumSizeHint(), true, ui.PN);
}

void TFprin::Tools(int position) {
    if (position == 0) {
        if (windows_ != nullptr) windows_->ToolsEditor()->ShowToolsEditor();
    } else if (const tools::TTool* tool = tools_menu_->ToolAt(position)) {
        const std::string reason = tools::RunTool(*tool);
        // The file it could not open, then why; a tool without a file has only the why.
        if (!reason.empty())
            util::ShowNotice(util::Tr("FPrin", "No se puede abrir la utilidad"),
                             tool->File.empty() ? reason : tool->File + "\n" + reason);
    }
}

// The number panel's routines and handlers, which the panel holds.
void TFprin::MostraDF(std::int32_t n) { number_panel_.MostraDF(n); }
void TFprin::FillBaseTexts(std::int32_t n) { number_panel_.FillBaseTexts(n); }
void TFprin::MostraRes1(std::int32_t n) { number_panel_.MostraRes1(n); }
void TFprin::PosaN(std::int32_t n) { number_panel_.PosaN(n); }
void TFprin::BuidaN() { number_panel_.BuidaN(); }
void TFprin::BtNouclick() { number_panel_.BuidaN(); }
void TFprin::TBasesDblClick() { number_panel_.TBasesDblClick(); }
void TFprin::LstBasesChange(const QString& text) { number_panel_.LstBasesChange(text); }
void TFprin::LstBasesDblClick() { number_panel_.LstBasesDblClick(); }
void TFprin::FitGridColumn() { number_panel_.FitGridColumn(); }
void TFprin::PlaceBaseBox() { number_panel_.PlaceBaseBox(); }

// The series' routines and handlers, which the series panel holds.
void TFprin::IncorporaNum() { series_panel_.IncorporaNum(); }
void TFprin::IdNDblClick() { series_panel_.IncorporaNum(); }
void TFprin::LlistaLletres() { series_panel_.LlistaLletres(); }
void TFprin::MostraMCDMCM() { series_panel_.MostraMCDMCM(); }
void TFprin::ReiniciaSerie() { series_panel_.ReiniciaSerie(); }
void TFprin::NetejaMD() { series_panel_.NetejaMD(); }
void TFprin::BtBrrclick() { series_panel_.BtBrrclick(); }
void TFprin::BtRstClick() { series_panel_.BtRstClick(); }
void TFprin::IdLstClick() { series_panel_.IdLstClick(); }
void TFprin::LstNomsClick() { series_panel_.LstNomsClick(); }
void TFprin::IdLstDblClick() { series_panel_.IdLstDblClick(); }
void TFprin::AlignLetters() { series_panel_.AlignLetters(); }

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/edtools.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "about/texts.h"
#include "guikit/guard.h"
#include "guikit/platform.h"
#include "guikit/strings.h"
#include "guikit/widgets.h"
#include "tools/toollist.h"
#include "tools/toolsmenu.h"
#include "util/paths.h"

using guikit::ToQString;

TFedTools::TFedTools(tools::ToolList& list, tools::ToolsMenu& menu, QWidget* parent)
    : QDialog(parent), list_(list), menu_(menu) {
    tools::BuildEdToolsForm(this, ui);
    BindHandlers();
    FormCreate();
}

void TFedTools::BindHandlers() {
    using guikit::Bind;
    Bind(ui.Lst, &QListWidget::itemSelectionChanged, this, &TFedTools::LstClick);
    Bind(ui.BtPas, &QPushButton::clicked, this, &TFedTools::BtPasClick);
    Bind(ui.BtNou, &QPushButton::clicked, this, &TFedTools::NouTool);
    Bind(ui.BtBrr, &QPushButton::clicked, this, &TFedTools::BtBrrClick);
    Bind(ui.BtFtx, &QPushButton::clicked, this, &TFedTools::BtFtxClick);
    Bind(ui.BtOK, &QPushButton::clicked, this, &TFedTools::BtOKClick);
    Bind(ui.BtEsc, &QPushButton::clicked, this, &TFedTools::BtEscClick);
    Bind(ui.AjusteMarco, &QTimer::timeout, this, &TFedTools::FitOuterSize);
}

void TFedTools::FormCreate() { ApplyCaptions(); }

void TFedTools::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ApplyCaptions();
}

void TFedTools::ApplyCaptions() {
    // The window's captions come from the language tables, so they are set here: the title, the
    // labels, and the names that screen readers read for the list and the fields.
    setWindowTitle(ToQString(about::Text(about::ToolTexts, 1)));
    const std::pair<QLabel*, int> captions[] = {{ui.LLst, 0}, {ui.LEd, 2},  {ui.LTit, 3},
                                                {ui.LFtx, 4}, {ui.LDir, 5}, {ui.LPrs, 6}};
    for (auto [label, group] : captions) {
        label->setText(ToQString(about::Text(about::ToolTexts, static_cast<std::size_t>(group))));
        label->adjustSize();
    }
    ui.Lst->setAccessibleName(ui.LLst->text());
    for (auto [field, label] :
         {std::pair{ui.EdTit, ui.LTit}, {ui.EdFtx, ui.LFtx}, {ui.EdDir, ui.LDir}, {ui.EdPrs, ui.LPrs}})
        field->setAccessibleName(label->text());
}

void TFedTools::ShowToolsEditor() {
    if (!isVisible()) FitOuterSize();
    guikit::ShowCentred(this);
    ui.AjusteMarco->start();  // the window manager's frame is known once it has framed the window
    menu_.ReloadList();
    LlistaTools();  // also when the file is missing: the list box shows the (empty) list
}

void TFedTools::FitOuterSize() {
    // Until the window manager has framed this window, the main window's frame tells the size of
    // its own.
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty())
        if (const QWidget* main = parentWidget()) frame = main->frameGeometry().size() - main->geometry().size();
    if (size() + frame != tools::kEdToolsOuterSize) resize(tools::kEdToolsOuterSize - frame);
}

void TFedTools::NouTool() {
    current_tool_ = 0;
    {
        const QSignalBlocker block(ui.Lst);
        ui.Lst->clearSelection();
        ui.Lst->setCurrentRow(-1);
    }
    for (QLineEdit* e : {ui.EdTit, ui.EdFtx, ui.EdDir, ui.EdPrs}) e->clear();
    ui.BtNou->setEnabled(false);
    ui.BtBrr->setEnabled(false);
    if (isVisible()) ui.EdTit->setFocus();
}

void TFedTools::LlistaTools() {
    {
        const QSignalBlocker block(ui.Lst);
        ui.Lst->clear();
        for (std::size_t p = 1; p <= list_.Count(); ++p) ui.Lst->addItem(ToQString(list_[p].Title));
    }
    NouTool();
}

void TFedTools::LstClick() {
    const QList<QListWidgetItem*> selected = ui.Lst->selectedItems();
    if (selected.isEmpty()) return;
    const int k = ui.Lst->row(selected.front());
    current_tool_ = static_cast<std::size_t>(k) + 1;
    const tools::TTool& tool = list_[current_tool_];
    guikit::SetFieldText(ui.EdTit, ToQString(tool.Title));
    guikit::SetFieldText(ui.EdFtx, ToQString(tool.File));
    guikit::SetFieldText(ui.EdDir, ToQString(tool.WorkDir));
    guikit::SetFieldText(ui.EdPrs, ToQString(tool.Params));
    ui.BtNou->setEnabled(true);
    ui.BtBrr->setEnabled(true);
}

void TFedTools::BtPasClick() {
    if (current_tool_ == 0) {
        list_.AddToolRecord();
        current_tool_ = list_.Count();
    }
    tools::SetTool(list_[current_tool_], ui.EdTit->text().toStdString(), ui.EdFtx->text().toStdString(),
                   ui.EdDir->text().toStdString(), ui.EdPrs->text().toStdString());
    LlistaTools();
}

void TFedTools::BtBrrClick() {
    if (current_tool_ == 0) return;
    list_.Remove(current_tool_);
    LlistaTools();
}

void TFedTools::BtFtxClick() {
    guikit::FileDialogRequest request;
    request.parent = this;
    request.filter = tr("Todos los ficheros (*)");
    request.purpose = "utilidad";
    request.suggested_name = ui.EdFtx->text();
    const std::optional<std::string> path = guikit::AskOpenFileName(request);
    if (!path) return;
    std::string dir, name;
    util::SplitPath(*path, dir, name);
    guikit::SetFieldText(ui.EdFtx, ToQString(name));
    guikit::SetFieldText(ui.EdDir, ToQString(dir));
}

void TFedTools::BtOKClick() {
    // A failed save throws: the guard shows the reason and the editor stays open with the list
    // as the user left it, to try again or leave with Esc.
    tools::SaveTools(list_);
    menu_.RebuildToolsMenu();
    hide();
}

void TFedTools::BtEscClick() { Leave(); }

void TFedTools::Leave() {
    hide();
    // Changes not saved are dropped, so the list agrees with the menu again.
    guikit::RunGuarded([this] {
        menu_.ReloadList();
        LlistaTools();
    });
}

void TFedTools::closeEvent(QCloseEvent* event) {
    event->accept();
    Leave();
}

void TFedTools::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        guikit::RunGuarded([this] { BtEscClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

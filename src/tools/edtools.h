// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tools editor: the titles on the left, the fields of one tool on the right. Changes go to
// the list at once; OK saves it to "Tools.rel" and rebuilds the Tools menu, Esc and the close
// box drop what was not saved.
#pragma once

#include <QDialog>

#include <cstddef>

#include "tools/edtools_form.h"

namespace tools {
class ToolList;
class ToolsMenu;
}  // namespace tools

// A dialog that is never modal (a window of its own for screen readers too).
class TFedTools : public QDialog {
    Q_OBJECT
public:
    TFedTools(tools::ToolList& list, tools::ToolsMenu& menu, QWidget* parent = nullptr);

    // Shows the window (or brings it to the front), reloads the list from "Tools.rel" and
    // lists it.
    void ShowToolsEditor();
    void LlistaTools();
    void NouTool();
    std::size_t CurrentTool() const { return current_tool_; }
    const tools::ToolList& List() const { return list_; }
    tools::EdToolsForm& Form() { return ui; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    // The captions from the language tables, and the names screen readers read with them.
    void ApplyCaptions();
    void BindHandlers();
    void LstClick();
    void BtPasClick();
    void BtBrrClick();
    void BtFtxClick();
    void BtOKClick();
    void BtEscClick();
    void Leave();  // hides the window, restoring the list from the file
    void FitOuterSize();

    tools::EdToolsForm ui{};
    tools::ToolList& list_;
    tools::ToolsMenu& menu_;
    std::size_t current_tool_ = 0;
};

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's secondary windows, all made by this one owner. The About window and the tools
// editor are made at start, in that order, right after the main window: its creation sets the
// language that the editor reads its captions in, and builds the Tools menu that the editor
// rebuilds. "Procedimiento", "Practicar" and the help window are made when first asked for, so that
// start-up does not pay for them. Each window stands over the main window (its parent) and is deleted by this
// owner, which goes before the main window.
#pragma once

class QWidget;
class TFPractica;
class TFProced;
class TFSobre;
class TFedTools;

namespace help {
class TFAyuda;
}

namespace tools {
class ToolList;
class ToolsMenu;
}  // namespace tools

namespace workbench {

class Windows {
public:
    Windows(QWidget* main_window, tools::ToolList& tool_list, tools::ToolsMenu& tools_menu);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    TFSobre* About() const { return about_; }
    TFedTools* ToolsEditor() const { return tools_editor_; }

    // Made when first asked for.
    TFProced& Procedimiento();
    TFPractica& Practica();
    // Null until first asked for.
    TFProced* ProcedimientoIfMade() const { return proced_; }
    TFPractica* PracticaIfMade() const { return practica_; }
    // The help window, made when first asked for; it stands on its own, over no other window.
    help::TFAyuda& Help();
    help::TFAyuda* HelpIfMade() const { return help_; }

private:
    QWidget* main_window_;
    TFSobre* about_;
    TFedTools* tools_editor_;
    TFProced* proced_ = nullptr;
    TFPractica* practica_ = nullptr;
    help::TFAyuda* help_ = nullptr;
};

}  // namespace workbench

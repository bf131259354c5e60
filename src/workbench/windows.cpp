// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/windows.h"

#include "about/sobre.h"
#include "help/help_window.h"
#include "learn/windows/practice_window.h"
#include "learn/windows/procedure_window.h"
#include "tools/edtools.h"

namespace workbench {

// Makes the secondary windows, hands them out and deletes them. The constructor makes two at once,
// while Procedimiento, Practica and Help test a null pointer, make the window on the first call
// and return that same object on later ones.
Windows::Windows(QWidget* main_window, tools::ToolList& tool_list, tools::ToolsMenu& tools_menu)
    : main_window_(main_window),
      about_(new TFSobre(main_window)),
      tools_editor_(new TFedTools(tool_list, tools_menu, main_window)) {}

Windows::~Windows() {
    // The last made goes first; the main window, their parent, is still whole.
    delete help_;
    // Deleting null does nothing, so a window nobody asked for needs no test.
    delete practica_;
    delete proced_;
    delete tools_editor_;
    delete about_;
}

TFProced& Windows::Procedimiento() {
    if (proced_ == nullptr) proced_ = new TFProced(main_window_);
    return *proced_;
}

help::TFAyuda& Windows::Help() {
    // No parent would free this one, so the destructor has to.
    if (help_ == nullptr) help_ = new help::TFAyuda;
    return *help_;
}

TFPractica& Windows::Practica() {
    if (practica_ == nullptr) practica_ = new TFPractica(main_window_);
    return *practica_;
}

}  // namespace workbench

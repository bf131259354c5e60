// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, created in their order: the main window (whose creation sets the
// language and builds the Tools menu), then, by their one owner workbench::Windows, the About
// window and the tools editor; "Aprender"'s windows and the help window when first asked for.
// F1 anywhere opens the help on the page of the window that has the keyboard.
#pragma once

#include <memory>

#include "tools/toollist.h"

class TFprin;
class TFSobre;
class TFedTools;

namespace workbench {

class Windows;
}  // namespace workbench

namespace help {
class ContextHelp;
}

namespace workbench {

class Application {
public:
    Application();
    ~Application();  // the secondary windows first, then the main window

private:
    tools::ToolList tool_list_;  // shared by the Tools menu and the editor; made first
    std::unique_ptr<TFprin> main_window_;
    std::unique_ptr<Windows> windows_;
    std::unique_ptr<help::ContextHelp> context_help_;  // F1 in every window

public:
    TFprin* FPrin;
    TFSobre* FSobre;
    TFedTools* FedTools;
};

}  // namespace workbench

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, created in their order: the main window (whose creation sets the
// language and builds the Tools menu), then, by their one owner workbench::Windows, the About
// window and the tools editor; "Aprender"'s windows when first asked for.
#pragma once

#include <memory>

#include "tools/toollist.h"

class TFprin;
class TFSobre;
class TFedTools;

namespace workbench {

class Windows;

class Application {
public:
    Application();
    ~Application();  // the secondary windows first, then the main window

private:
    tools::ToolList tool_list_;  // shared by the Tools menu and the editor; made first
    std::unique_ptr<TFprin> main_window_;
    std::unique_ptr<Windows> windows_;

public:
    TFprin* FPrin;
    TFSobre* FSobre;
    TFedTools* FedTools;
};

}  // namespace workbench

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows, created in their order: the main window (whose creation sets
// the language and builds the Tools menu), the About window, the tools editor.
#pragma once

#include <memory>

#include "tools/toollist.h"

class TFprin;
class TFSobre;
class TFedTools;

namespace workbench {

class Application {
public:
    Application();
    ~Application();

private:
    tools::ToolList tool_list_;  // shared by the Tools menu and the editor; made first

public:
    TFprin* FPrin;
    TFSobre* FSobre;
    TFedTools* FedTools;
};

}  // namespace workbench

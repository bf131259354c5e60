// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/app.h"

#include "about/sobre.h"
#include "tools/edtools.h"
#include "workbench/prin.h"

namespace workbench {

Application::Application()
    : FPrin(new TFprin(tool_list_)),
      FSobre(new TFSobre(FPrin)),
      FedTools(new TFedTools(tool_list_, FPrin->ToolsMenu(), FPrin)) {
    FPrin->SetWindows(FSobre, FedTools);
}

Application::~Application() { delete FPrin; }  // owns the other two

}  // namespace workbench

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/app.h"

#include "workbench/prin.h"
#include "workbench/windows.h"

namespace workbench {

Application::Application()
    : main_window_(std::make_unique<TFprin>(tool_list_)),
      windows_(std::make_unique<Windows>(main_window_.get(), tool_list_, main_window_->ToolsMenu())),
      FPrin(main_window_.get()),
      FSobre(windows_->About()),
      FedTools(windows_->ToolsEditor()) {
    FPrin->SetWindows(*windows_);
}

Application::~Application() = default;

}  // namespace workbench

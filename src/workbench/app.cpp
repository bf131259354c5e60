// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/app.h"

#include <QApplication>

#include "help/context_help.h"
#include "help/help_window.h"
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
    context_help_ =
        std::make_unique<help::ContextHelp>([this](const QString& page) { windows_->Help().ShowPage(page); });
    QApplication::instance()->installEventFilter(context_help_.get());
}

Application::~Application() {
    context_help_.reset();  // F1 no longer asks for a window that is going
}

}  // namespace workbench

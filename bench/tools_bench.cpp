// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Large tool lists: reading "Tools.rel", starting the program with it, opening the Tools menu
// and the tools editor. In process, offscreen; each case runs in a scratch folder holding a
// "Tools.rel" of the given number of tools.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tools/edtools.h"
#include "tools/toollist.h"
#include "tools/toolsmenu.h"
#include "workbench/app.h"
#include "workbench/prin.h"

namespace {

namespace fs = std::filesystem;

// Changes into a scratch folder with a "Tools.rel" of n tools for the life of the object.
class ToolsFolder {
public:
    explicit ToolsFolder(std::int64_t n) : dir_(fs::temp_directory_path() / ("enteros-bench-" + std::to_string(n))) {
        fs::create_directories(dir_);
        std::ofstream out(dir_ / "Tools.rel", std::ios::binary | std::ios::trunc);
        for (std::int64_t i = 1; i <= n; ++i) out << "Tool " << i << "\r\n/usr/bin/tool" << i << "\r\n/tmp/\r\n-v\r\n";
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    ~ToolsFolder() {
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    fs::path dir_, previous_;
};

void BM_LoadTools(benchmark::State& state) {
    const ToolsFolder folder(state.range(0));
    tools::ToolList list;
    for (auto _ : state) tools::LoadTools(list);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadTools)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void WaitForToolsMenu(workbench::Application& app) {
    while (app.FPrin->ToolsMenu().Loading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// From creating the windows to the main window shown and its events handled: the window is
// usable from then on.
void BM_StartUp(benchmark::State& state) {
    const ToolsFolder folder(state.range(0));
    for (auto _ : state) {
        auto app = std::make_unique<workbench::Application>();
        app->FPrin->show();
        QApplication::processEvents();
        state.PauseTiming();
        WaitForToolsMenu(*app);
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// From creating the windows to the Tools menu filled from the file.
void BM_StartUpToToolsMenu(benchmark::State& state) {
    const ToolsFolder folder(state.range(0));
    for (auto _ : state) {
        auto app = std::make_unique<workbench::Application>();
        app->FPrin->show();
        WaitForToolsMenu(*app);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToToolsMenu)->Arg(0)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The Tools menu popped up and laid out.
void BM_OpenToolsMenu(benchmark::State& state) {
    const ToolsFolder folder(state.range(0));
    workbench::Application app;
    app.FPrin->show();
    WaitForToolsMenu(app);
    QMenu* menu = app.FPrin->ToolsMenu().Menu();
    for (auto _ : state) {
        menu->popup(app.FPrin->geometry().topLeft());
        QApplication::processEvents();
        state.PauseTiming();
        menu->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToolsMenu)->Arg(0)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The editor shown with the list read again and listed.
void BM_OpenToolsEditor(benchmark::State& state) {
    const ToolsFolder folder(state.range(0));
    workbench::Application app;
    app.FPrin->show();
    WaitForToolsMenu(app);
    for (auto _ : state) {
        app.FedTools->ShowToolsEditor();
        QApplication::processEvents();
        state.PauseTiming();
        app.FedTools->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToolsEditor)->Arg(0)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

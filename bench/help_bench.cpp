// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F1 in each window to its page shown in the help window, in process and offscreen. The first
// F1 of a run also makes the help window and reads the manual: measured apart, on a fresh program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <functional>

#include "about/sobre.h"
#include "help/help_window.h"
#include "learn/windows/own_window.h"
#include "learn/windows/practice_window.h"
#include "learn/windows/procedure_window.h"
#include "learn/windows/progress_report_window.h"
#include "learn/windows/progress_window.h"
#include "learn/windows/projection_window.h"
#include "learn/windows/sheet_window.h"
#include "tools/edtools.h"
#include "workbench/app.h"
#include "workbench/prin.h"

namespace {

help::TFAyuda* HelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<help::TFAyuda*>(w)) return h;
    return nullptr;
}

// Each window of the program as the user reaches it; the widget that then has the keyboard.
QWidget* Reach(workbench::Application& app, int window) {
    TFprin* prin = app.FPrin;
    auto& f = prin->Form();
    switch (window) {
    case 0: return f.IdN;
    case 1: return f.EdOp;
    case 2: f.OpProced->trigger(); return prin->Procedimiento();
    case 3:
        f.OpProced->trigger();
        prin->Procedimiento()->Proyectar();
        return prin->Procedimiento()->Projection();
    case 4: f.OpPractica->trigger(); return prin->Practica()->Form().EdRespuesta;
    case 5:
        f.OpPractica->trigger();
        prin->Practica()->Form().BtPropio->click();
        return prin->Practica()->Propio();
    case 6:
        f.OpPractica->trigger();
        prin->Practica()->Form().BtHoja->click();
        return prin->Practica()->Hoja();
    case 7:
        f.OpPractica->trigger();
        prin->Practica()->Form().BtProgreso->click();
        return prin->Practica()->ProgresoWindow();
    case 8:
        f.OpPractica->trigger();
        prin->Practica()->Form().BtProgreso->click();
        prin->Practica()->ProgresoWindow()->Form().BtInforme->click();
        return prin->Practica()->ProgresoWindow()->InformeWindow();
    case 9: app.FedTools->ShowToolsEditor(); return app.FedTools;
    case 10: f.QuantaIntCo1->trigger(); return app.FSobre;
    default: return nullptr;
    }
}

const char* const kWindowNames[] = {"N field",         "Operation panel",       "Procedimiento", "Proyectar",
                                    "Practicar",       "Escribir un ejercicio", "Sheet",         "Progress",
                                    "Progress report", "Tools editor",          "About"};

// F1 in a window, the help window already made: its page read and laid out, the window shown.
void BM_F1OpensThePage(benchmark::State& state) {
    workbench::Application app;
    app.FPrin->show();
    QWidget* where = Reach(app, static_cast<int>(state.range(0)));
    QTest::keyClick(where, Qt::Key_F1);  // makes the help window
    for (auto _ : state) {
        state.PauseTiming();
        HelpWindow()->ShowPage(QStringLiteral("indice"));  // F1 then changes the page
        HelpWindow()->hide();
        state.ResumeTiming();
        QTest::keyClick(where, Qt::Key_F1);
        QApplication::processEvents();  // what was asked for painted
    }
    state.SetLabel(kWindowNames[state.range(0)]);
}
BENCHMARK(BM_F1OpensThePage)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

// The first F1 of a program: the help window made and the page shown (the pages, once read, stay
// read for the run).
void BM_FirstF1(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            workbench::Application app;
            app.FPrin->show();
            QApplication::processEvents();
            state.ResumeTiming();
            QTest::keyClick(app.FPrin->Form().IdN, Qt::Key_F1);
            QApplication::processEvents();
            state.PauseTiming();
        }
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstF1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Procedimiento" window brought up to date for a new N: every section (1000! included),
// the factor tree drawn, the text laid out. Must stay well under one frame (16 ms). And an
// exercise sheet for a whole class written as a PDF: 6 versions of 25 exercises of every kind
// with the working in their keys, in under a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTextBrowser>

#include <QPushButton>

#include "guikit/language.h"
#include "learn/exercises.h"
#include "learn/procedure.h"
#include "learn/windows/pdf.h"
#include "learn/windows/practice_form.h"
#include "learn/windows/practice_window.h"
#include "learn/windows/procedure_window.h"
#include "workbench/app.h"
#include "workbench/prin.h"

namespace {

learn::Board Busy(std::int32_t n) {
    learn::Board s;
    s.n = n;
    for (std::int32_t k = 1; k <= 20; ++k) s.series.push_back(k);
    s.bases = {16, 2, 8};
    s.chosen_base = 3;
    return s;
}

// The working alone, as the core computes it.
void BM_Procedure(benchmark::State& state) {
    const learn::Board s = Busy(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(learn::Procedure(s));
}
BENCHMARK(BM_Procedure)->Arg(1000)->Arg(2147483647)->Unit(benchmark::kMicrosecond);

// The same working in Catalan: every text looked up in the catalogue.
void BM_ProcedureInCatalan(benchmark::State& state) {
    guikit::InstallCoreTranslator();
    guikit::LoadLanguage(guikit::kCatalan);
    const learn::Board s = Busy(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(learn::Procedure(s));
    guikit::LoadLanguage(guikit::kSpanish);
    QApplication::processEvents();
}
BENCHMARK(BM_ProcedureInCatalan)->Arg(1000)->Arg(2147483647)->Unit(benchmark::kMicrosecond);

// A language chosen with the Procedimiento (for a busy board) and Practicar (an exercise with its
// verdict, steps and solution) open, until every window shows it.
void BM_SwitchLanguage(benchmark::State& state) {
    guikit::InstallCoreTranslator();
    workbench::Application app;
    app.FPrin->show();
    app.FPrin->OpProcedClick();
    app.FPrin->OpPracticaClick();
    app.FPrin->Procedimiento()->Follow(Busy(1000));
    TFPractica* practica = app.FPrin->Practica();
    practica->Form().BtNuevo->click();
    practica->Form().BtComprobar->click();
    practica->Form().BtPista->click();
    practica->Form().BtSolucion->click();
    QApplication::processEvents();
    int language = guikit::kCatalan;
    for (auto _ : state) {
        guikit::LoadLanguage(language);
        QApplication::processEvents();  // the windows told, and the working made again
        QApplication::processEvents();
        language = language == guikit::kCatalan ? guikit::kEnglish : guikit::kCatalan;
    }
    guikit::LoadLanguage(guikit::kSpanish);
    QApplication::processEvents();
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMillisecond);

// The window updated for a new N, as the user sees it.
void BM_ProcedimientoUpdate(benchmark::State& state) {
    workbench::Application app;
    app.FPrin->show();
    app.FPrin->OpProcedClick();
    TFProced* w = app.FPrin->Procedimiento();
    QApplication::processEvents();
    std::int32_t n = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        w->Follow(Busy(n));
        w->Update();
        w->Form().Texto->document()->documentLayout();  // laid out
        n ^= 1;                                         // another N each time
    }
}
BENCHMARK(BM_ProcedimientoUpdate)->Arg(1000)->Arg(1073741824)->Unit(benchmark::kMillisecond);

// The sheets drawn, their document made and written as a PDF, as "Guardar..." does.
void BM_SheetPdfSixVersionsWithWorkedKeys(benchmark::State& state) {
    learn::SheetRequest r;
    for (const learn::KindInfo& k : learn::Kinds()) r.kinds.push_back(k.kind);
    r.count = 25;
    r.versions = 6;
    r.worked_key = true;
    r.level = static_cast<int>(state.range(0));
    const QString file = QDir::temp().filePath(QStringLiteral("enteros-bench-hoja.pdf"));
    for (auto _ : state) {
        r.seed = static_cast<std::uint32_t>(state.iterations() + 1);  // other sheets each time
        learn::SavePdf(learn::SheetDocument(r, learn::MakeSheets(r)), file, QStringLiteral("Hoja de ejercicios"));
    }
    QFile::remove(file);
}
BENCHMARK(BM_SheetPdfSixVersionsWithWorkedKeys)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace

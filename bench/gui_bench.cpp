// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in process, offscreen: adding a number, writing a report, evaluating.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "util/notices.h"
#include "workbench/app.h"
#include "workbench/prin.h"

namespace {

class SilentSink final : public util::NoticeSink {
public:
    void ShowNotice(const std::string&, const std::string&) override {}
    int AskYesNo(const std::string&, const std::string&, std::uint16_t) override { return util::kAnswerYes; }
    void ShowInformation(const std::string&) override {}
    void ReportError(const std::string&) override {}
};

// From the N field's text to the filled panel for the worst factorisation (a prime).
void BM_IncorporaNumPrime(benchmark::State& state) {
    workbench::Application app;
    TFprin* w = app.FPrin;
    for (auto _ : state) {
        w->Form().IdN->setText(QStringLiteral("2147483647"));
        w->IncorporaNum();
        state.PauseTiming();
        w->ReiniciaSerie();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IncorporaNumPrime)->Unit(benchmark::kMicrosecond);

// The report of a full series of 20 numbers, appended to a file.
void BM_WriteReport20(benchmark::State& state) {
    workbench::Application app;
    TFprin* w = app.FPrin;
    for (int n = 1; n <= 20; ++n) {
        w->Form().IdN->setText(QString::number(n * 1000003));
        w->IncorporaNum();
    }
    const std::string file = (std::filesystem::temp_directory_path() / "enteros-bench-report.txt").string();
    for (auto _ : state) {
        w->WriteReport(file);
        state.PauseTiming();
        std::remove(file.c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WriteReport20)->Unit(benchmark::kMicrosecond);

// Enter in the expression field to the result, for a 255-character expression.
void BM_EvaluateFromEnter(benchmark::State& state) {
    workbench::Application app;
    TFprin* w = app.FPrin;
    w->Form().IdN->setText(QStringLiteral("12"));
    w->IncorporaNum();
    QString e;
    while (e.size() + 25 < 250) e += QStringLiteral("(a*3-4/2)^2+7!/(b+1)-2.5*");
    e += QStringLiteral("1.5*2");
    w->Form().EdOp->setText(e.left(255));
    for (auto _ : state) QTest::keyClick(w->Form().EdOp, Qt::Key_Return);
}
BENCHMARK(BM_EvaluateFromEnter)->Unit(benchmark::kMicrosecond);

// A key typed into the expression with a series of 20 numbers: the field's change and the lesson
// handed to its keeper, whose writer thread writes it (typing never waits for the disk).
void BM_TypeAKeyWithTheLessonKept(benchmark::State& state) {
    workbench::Application app;
    TFprin* w = app.FPrin;
    for (int n = 1; n <= 20; ++n) {
        w->Form().IdN->setText(QString::number(n));
        w->IncorporaNum();
    }
    QLineEdit* field = w->Form().EdOp;
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_A);
        state.PauseTiming();
        if (field->text().size() > 200) field->clear();
        state.ResumeTiming();
    }
    w->LessonKept().Flush();
}
BENCHMARK(BM_TypeAKeyWithTheLessonKept)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // the lessons typed here are kept in a test folder
    SilentSink sink;
    util::SetNoticeSink(&sink);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

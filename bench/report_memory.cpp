// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory over many saved reports: "Guardar" with the program's real save dialog, answered as a
// user would (a file name, then Save), the report written. Prints the resident memory and the
// heap in use every 100 reports. Run it on the platform to measure (xvfb-run for X11, or offscreen):
//   enteros_report_memory [REPORTS]
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "guikit/platform.h"
#include "util/documents.h"
#include "workbench/app.h"
#include "workbench/prin.h"

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bytes of the heap in use, in megabytes.
double HeapMegabytes() { return static_cast<double>(::mallinfo2().uordblks) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int reports = argc > 1 ? std::stoi(argv[1]) : 1000;
    guikit::InstallQtPlatform();
    util::SetDocumentLauncher(nullptr);  // the report is not opened
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "enteros-report-memory";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    const QString file = QString::fromStdString((dir / "report.txt").string());

    workbench::Application windows;
    TFprin* w = windows.FPrin;
    w->show();
    for (const char* n : {"12", "18", "25", "360", "1000003"}) {
        w->Form().IdN->setText(QString::fromLatin1(n));
        w->IncorporaNum();
    }
    // Answers every save dialog that opens: the file name, then Save.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&file] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(top);
            if (dialog == nullptr || !dialog->isVisible()) continue;
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    answer.start(1);
    std::printf("reports  resident MB  heap in use MB\n%7d  %11.1f  %14.2f\n", 0, ResidentMegabytes(), HeapMegabytes());
    std::fflush(stdout);
    for (int k = 1; k <= reports; ++k) {
        w->OpGuardClick();
        if (k % 100 == 0) {
            std::filesystem::remove(dir / "report.txt");
            std::printf("%7d  %11.1f  %14.2f\n", k, ResidentMegabytes(), HeapMegabytes());
            std::fflush(stdout);
        }
    }
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir);
    return 0;
}

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/documents.h"

#include <utility>

namespace util {

namespace {
// Keeps two process-wide functions, one to open documents and one to start tools, and forwards
// each request to the one installed. Both begin empty; installing one hands back the previous, so
// a caller can restore it.
DocumentLauncher& Launcher() {
    static DocumentLauncher launcher;
    return launcher;
}
ToolStarter& Starter() {
    static ToolStarter starter;
    return starter;
}
}  // namespace

DocumentLauncher SetDocumentLauncher(DocumentLauncher launcher) {
    return std::exchange(Launcher(), std::move(launcher));
}

void OpenDocument(const std::string& file) {
    // Calling an empty std::function throws, hence the test.
    if (Launcher()) Launcher()(file);
}

ToolStarter SetToolStarter(ToolStarter starter) { return std::exchange(Starter(), std::move(starter)); }

std::string StartTool(const ToolLaunch& launch) { return Starter() ? Starter()(launch) : std::string(); }

}  // namespace util

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/documents.h"

#include <utility>

namespace util {

namespace {
DocumentLauncher& Launcher() {
    static DocumentLauncher launcher;
    return launcher;
}
}  // namespace

DocumentLauncher SetDocumentLauncher(DocumentLauncher launcher) {
    return std::exchange(Launcher(), std::move(launcher));
}

void OpenDocument(const std::string& file) {
    if (Launcher()) Launcher()(file);
}

}  // namespace util

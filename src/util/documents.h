// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a document with its program, or starting a program. The launch is a replaceable
// function so that tests never start anything.
#pragma once

#include <functional>
#include <string>

namespace util {

using DocumentLauncher = std::function<void(const std::string& file)>;

// Installs the launcher and returns the previous one; an empty one does nothing.
DocumentLauncher SetDocumentLauncher(DocumentLauncher launcher);

// Hands the file to the installed launcher. Failures are silent.
void OpenDocument(const std::string& file);

}  // namespace util

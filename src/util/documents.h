// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a document with its program, or starting a program. The launches are replaceable
// functions so that tests never start anything.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace util {

using DocumentLauncher = std::function<void(const std::string& file)>;

// Installs the launcher and returns the previous one; an empty one does nothing.
DocumentLauncher SetDocumentLauncher(DocumentLauncher launcher);

// Hands the file to the installed launcher. Failures are silent.
void OpenDocument(const std::string& file);

// A tool to start: a program with its arguments and working directory, or a document.
struct ToolLaunch {
    std::string file;      // found: a path from the current directory, or absolute
    std::string work_dir;  // empty: the current directory
    std::vector<std::string> arguments;
    bool operator==(const ToolLaunch&) const = default;
};

// Starts a tool; answers an empty text when it started, the reason otherwise.
using ToolStarter = std::function<std::string(const ToolLaunch& launch)>;

// Installs the starter and returns the previous one; without one nothing starts.
ToolStarter SetToolStarter(ToolStarter starter);
std::string StartTool(const ToolLaunch& launch);

}  // namespace util

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running a tool of the list: its file found, its parameters split into arguments, its working
// directory checked, then handed to the installed starter (util::StartTool). Never through a
// shell.
#pragma once

#include <string>
#include <variant>

#include "tools/toollist.h"
#include "util/documents.h"

namespace tools {

// What starting the tool needs, or the reason (in Spanish) why it cannot be started. The file
// is looked up from the current directory, then in the tool's working directory; a bare name
// that is found in neither is looked up along PATH as a program.
std::variant<util::ToolLaunch, std::string> PrepareLaunch(const TTool& tool);

// Prepares and starts the tool; an empty text when it started, the reason otherwise.
std::string RunTool(const TTool& tool);

}  // namespace tools

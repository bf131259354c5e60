// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file of the program's own atomically: the file is replaced only once the new one is
// complete, so that a crash or a full disk never leaves a broken file in place of the old one.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace guikit {

// Writes `bytes` to `file`, in a folder that exists. Every write is seen to land
// before the new file takes the old one's place (a full disk is caught there, not after). Empty
// when it is saved; otherwise why not, in the system's words.
std::string SaveAtomically(const QString& file, std::string_view bytes);

}  // namespace guikit

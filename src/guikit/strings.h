// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program keeps its texts in UTF-8 std::string; widgets take QString.
#pragma once

#include <QString>

#include <string>

namespace guikit {

inline QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace guikit

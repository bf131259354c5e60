// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a line of parameters into words as a POSIX shell splits them, without running one:
// blanks and tabs separate words; 'single quotes' keep everything literally; "double quotes"
// keep blanks, with \ escaping ", \, $ and ` inside; a \ outside quotes keeps the next
// character. Nothing is expanded: no variables, no wildcards, no ~.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace util {

// The words, or nothing when a quote is left open or the line ends in a lone \.
std::optional<std::vector<std::string>> SplitWords(const std::string& line);

}  // namespace util

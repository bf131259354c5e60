// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paths, the year of a file, and the running program's own file.
#pragma once

#include <string>

namespace util {

// Splits after the last "/": the directory keeps its trailing "/". Without a "/" the
// directory is empty and the name is the whole path.
void SplitPath(const std::string& path, std::string& dir, std::string& name);

// The file that a path names once its symbolic links are followed: the path itself when it is
// no link, the link's target otherwise (also when that target does not exist yet; a relative
// target counts from the link's directory). 0, or ELOOP after 40 links, or the error of
// reading a link.
int ResolveLinks(const std::string& path, std::string& target);

// The year of the file's last change in local time; empty for a missing file.
std::string FileYear(const std::string& file);

struct ModuleInfo {
    std::string FileName;  // the program file's name without its directory
    std::string Year;      // the year of its last change
};

void GetModuleInfo(ModuleInfo& info);

// The program file's full path.
std::string ModulePath();

// The application's title: the program file's name cut before its first dot, every letter
// after the first in lower case.
std::string ApplicationTitle();

}  // namespace util

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "util/translation.h"
#include "util/words.h"

namespace tools {

namespace {

// A name holding a NUL names nothing: the system would read only the part before it.
bool Stat(const std::string& path, struct stat& st) {
    return path.find('\0') == std::string::npos && ::stat(path.c_str(), &st) == 0;
}

// A stat that fails for whatever reason, a folder without access included, counts as a missing
// file.
bool Exists(const std::string& path) {
    struct stat st {};
    return Stat(path, st);
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return Stat(path, st) && S_ISDIR(st.st_mode);
}

// Directories can carry the execute permission too, hence the test for a regular file.
bool IsProgram(const std::string& path) {
    struct stat st {};
    return Stat(path, st) && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string Joined(const std::string& dir, const std::string& name) {
    // A directory ending in "/" gets no second one, and an empty one leaves the name relative.
    return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The file from the current directory, in the working directory, or a program along PATH.
std::string Find(const std::string& file, const std::string& work_dir) {
    // The name must not be empty, as front() needs a character; PrepareLaunch rejects that case
    // first. An absolute path that does not exist ends the search here.
    if (file.front() == '/' || Exists(file)) return Exists(file) ? file : std::string();
    if (!work_dir.empty() && Exists(Joined(work_dir, file))) return Joined(work_dir, file);
    if (file.find('/') != std::string::npos) return {};
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    // With "/bin:/usr/bin" (13 characters) from goes 0, 5, 14, and 14 ends the loop.
    for (std::size_t from = 0; from <= dirs.size();) {
        std::size_t to = dirs.find(':', from);
        if (to == std::string::npos) to = dirs.size();
        const std::string candidate = Joined(dirs.substr(from, to - from), file);
        // An empty entry is skipped: it would mean the current directory, already tried above.
        if (to > from && IsProgram(candidate)) return candidate;
        from = to + 1;
    }
    return {};
}

}  // namespace

std::variant<util::ToolLaunch, std::string> PrepareLaunch(const TTool& tool) {
    if (tool.File.empty()) return util::Fill(util::Tr("Tools", "La utilidad «%1» no tiene fichero."), {tool.Title});
    // No value comes back when a quote is left open, which differs from a list without arguments.
    const auto arguments = util::SplitWords(tool.Params);
    if (!arguments) return util::Tr("Tools", "Los parámetros tienen unas comillas sin cerrar.");
    // An empty working directory means that none was chosen, so it is not checked.
    if (!tool.WorkDir.empty() && !IsDirectory(tool.WorkDir))
        return util::Fill(util::Tr("Tools", "No existe el directorio de trabajo %1."), {tool.WorkDir});
    const std::string found = Find(tool.File, tool.WorkDir);
    if (found.empty()) return util::Tr("Tools", "No se encuentra el fichero.");
    return util::ToolLaunch{found, tool.WorkDir, *arguments};
}

std::string RunTool(const TTool& tool) {
    auto prepared = PrepareLaunch(tool);
    // The variant holds either a reason or a launch, so past this line std::get finds the launch
    // and cannot throw.
    if (auto* reason = std::get_if<std::string>(&prepared)) return *reason;
    return util::StartTool(std::get<util::ToolLaunch>(prepared));
}

}  // namespace tools

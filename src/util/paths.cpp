// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>

namespace util {

// Works on paths as text and asks the system about links, file times and the running program.
// ModulePath feeds GetModuleInfo, which feeds ApplicationTitle; when the program's path can't be
// read, name, year and title all come out empty.
void SplitPath(const std::string& path, std::string& dir, std::string& name) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        dir.clear();
        name = path;
    } else {
        dir = path.substr(0, slash + 1);
        name = path.substr(slash + 1);
    }
}

int ResolveLinks(const std::string& path, std::string& target) {
    target = path;
    // A chain of 40 links still resolves; a 41st, or links that form a circle, ends in ELOOP.
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st {};
        // lstat looks at the link itself, where stat would follow it. A path that does not exist
        // also ends here with 0, so the name of a file yet to be created is a valid result.
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::string link(4096, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        // readlink writes no terminating zero; its count is the only mark of the end.
        link.resize(static_cast<std::size_t>(n));
        if (link.empty()) return ENOENT;
        if (link.front() != '/') {
            std::string dir, name;
            SplitPath(target, dir, name);
            // From "/a/b/link", the target "../c" becomes "/a/b/../c".
            link = dir + link;
        }
        target = link;
    }
    return ELOOP;
}

std::string FileYear(const std::string& file) {
    struct stat st {};
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return {};
    std::tm local{};
    const std::time_t t = st.st_mtime;
    if (::localtime_r(&t, &local) == nullptr) return {};
    // tm_year counts from 1900: 126 is 2026.
    return std::to_string(local.tm_year + 1900);
}

std::string ModulePath() {
    std::string buf(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0) return {};
    buf.resize(static_cast<std::size_t>(n));
    return buf;
}

void GetModuleInfo(ModuleInfo& info) {
    const std::string path = ModulePath();
    std::string dir;
    SplitPath(path, dir, info.FileName);
    info.Year = FileYear(path);
}

std::string ApplicationTitle() {
    ModuleInfo info;
    GetModuleInfo(info);
    // Without a dot, find gives npos and the whole name is kept. "ENTEROS.bin" ends up as
    // "Enteros".
    std::string title = info.FileName.substr(0, info.FileName.find('.'));
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

}  // namespace util

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/toollist.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "util/errors.h"
#include "util/paths.h"
#include "util/textfile.h"
#include "util/utf8.h"

namespace tools {

namespace {

bool ReadTool(TTool& tool, util::TextFile& file) {
    for (std::string* field : {&tool.Title, &tool.File, &tool.WorkDir, &tool.Params}) *field = file.ReadLine(kFieldMax);
    return file.IOResult() == 0;
}

bool WriteTool(const TTool& tool, util::TextFile& file) {
    for (const std::string* field : {&tool.Title, &tool.File, &tool.WorkDir, &tool.Params}) file.WriteLine(*field);
    return file.IOResult() == 0;
}

// A new, empty file beside `target` whose name no other file has.
std::string MakeTemporaryBeside(const std::string& target) {
    std::string dir, name;
    util::SplitPath(target, dir, name);
    std::string pattern = dir + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return {};
    // mkstemp makes the file private: give it the old file's mode, or the usual one.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    ::close(fd);
    return pattern;
}

}  // namespace

TTool& ToolList::AddToolRecord() { return items_.emplace_back(); }

void ToolList::Remove(std::size_t position) {
    if (position >= 1 && position <= items_.size())
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position - 1));
}

void SetTool(TTool& tool, const std::string& title, const std::string& file, const std::string& work_dir,
             const std::string& params) {
    tool.Title = util::LeftChars(title, kFieldMax);
    tool.File = util::LeftChars(file, kFieldMax);
    tool.WorkDir = util::LeftChars(work_dir, kFieldMax);
    tool.Params = util::LeftChars(params, kFieldMax);
}

bool LoadTools(ToolList& list, const std::string& file_name) {
    list.Clear();
    util::TextFile file;
    if (!util::OpenForReading(file, file_name)) return false;
    while (!file.Eof()) {
        if (!ReadTool(list.AddToolRecord(), file)) return false;
    }
    util::CheckIO(file.Close());
    return true;
}

bool SaveTools(const ToolList& list, const std::string& file_name) {
    const std::string temp = MakeTemporaryBeside(file_name);
    if (temp.empty()) return false;
    util::TextFile file;
    if (!util::CreateTextFile(file, temp)) {
        std::remove(temp.c_str());
        return false;
    }
    for (std::size_t p = 1; p <= list.Count(); ++p) {
        if (!WriteTool(list[p], file)) {
            file.Close();
            std::remove(temp.c_str());
            return false;
        }
    }
    int error = file.Sync();
    const int close_error = file.Close();
    if (error == 0) error = close_error;
    if (error == 0 && std::rename(temp.c_str(), file_name.c_str()) != 0) error = errno;
    if (error != 0) {
        std::remove(temp.c_str());
        util::CheckIO(error);
    }
    return true;
}

}  // namespace tools

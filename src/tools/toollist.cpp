// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/toollist.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "util/codec.h"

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

// The file's bytes: four lines a tool, each field then CR LF, in Windows-1252. A CR or a Ctrl-Z
// in a field would end its line or the whole list when read back: each is written as "?", like
// a character that Windows-1252 lacks.
std::string FileBytes(const ToolList& list) {
    std::string text;
    for (std::size_t p = 1; p <= list.Count(); ++p) {
        const TTool& tool = list[p];
        for (const std::string* field : {&tool.Title, &tool.File, &tool.WorkDir, &tool.Params}) {
            for (char c : *field) text += c == '\r' || c == '\x1A' ? '?' : c;
            text += "\r\n";
        }
    }
    return util::Utf8ToCp1252(text);
}

// Writes the new content to a temporary file beside the target, puts it on disk and renames it
// over the target: the target has the old content or the new, never a mixture.
int ReplaceFile(const std::string& target, const std::string& bytes) {
    std::string dir, name;
    util::SplitPath(target, dir, name);
    std::string temp = dir + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return errno;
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
    int error = util::WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temp.c_str());
    return error;
}

// A file with other names (hard links) is written where it is, so that every name shows the
// new content. Space for the new content is taken first; when a write fails all the same, the
// old content is written back.
int OverwriteFile(const std::string& target, const std::string& bytes) {
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return errno;
    std::string old;
    int error = 0;
    for (char buf[65536];;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0)
            old.append(buf, static_cast<std::size_t>(n));
        else if (n == 0)
            break;
        else if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    if (error == 0 && bytes.size() > old.size()) {
        error = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
        if (error == EOPNOTSUPP || error == ENOSYS) error = 0;  // no reservation on this file system
        if (error != 0 && ::ftruncate(fd, static_cast<off_t>(old.size())) != 0) error = errno;
    }
    const auto put = [fd](const std::string& content) {
        if (::lseek(fd, 0, SEEK_SET) < 0) return errno;
        if (const int e = util::WriteAll(fd, content); e != 0) return e;
        if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0) return errno;
        return ::fsync(fd) != 0 ? errno : 0;
    };
    if (error == 0) {
        error = put(bytes);
        if (error != 0) put(old);
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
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

void SaveTools(const ToolList& list, const std::string& file_name) {
    std::string target;
    util::CheckIO(util::ResolveLinks(file_name, target));
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) util::CheckIO(EISDIR);
    if (exists && !S_ISREG(st.st_mode)) throw util::InOutError("Not a regular file");
    // A read-only list stays as it is, although its folder would let it be replaced.
    if (exists && ::access(target.c_str(), W_OK) != 0) util::CheckIO(errno);
    const std::string bytes = FileBytes(list);
    util::CheckIO(exists && st.st_nlink > 1 ? OverwriteFile(target, bytes) : ReplaceFile(target, bytes));
}

}  // namespace tools

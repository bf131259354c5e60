// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A tool's four fields (title, file, working folder, parameters) from the input through
// tools::PrepareLaunch, in a scratch folder holding a document, programs, folders and a
// dangling link, with PATH set to a few of them; nothing is started. The answer is the reason of
// the first fault (no file, open quotes, no such working folder, file not found), each in its
// exact Spanish words, or a launch of the first existing file among the current folder, the
// working folder and (for a bare name) the programs along PATH, with the working folder as given
// and util::SplitWords' words. A name holding a NUL names no file.
// util::SplitWords on the parameters: the words are those of a plain reading of the quotes (so
// no word holds an unquoted blank), an open quote or a final lone \ gives no words, and the
// words quoted again (in single quotes, in double quotes, with backslashes) split back into
// themselves.
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "scratch_file.h"
#include "tools/launch.h"
#include "util/words.h"

namespace {

using Words = std::vector<std::string>;

std::vector<std::string> path_dirs;    // PATH, as set for the run
int scratch_dir = -1, start_dir = -1;  // the current folder during a lookup, and the fuzzer's

// The kind of file the name names; 0 when it names none (as when it holds a NUL).
mode_t Kind(const std::string& path) {
    struct stat st {};
    if (path.find('\0') != std::string::npos || ::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & S_IFMT;
}

bool Names(const std::string& path) { return Kind(path) != 0; }

bool IsProgram(const std::string& path) { return Kind(path) == S_IFREG && ::access(path.c_str(), X_OK) == 0; }

std::string Joined(const std::string& dir, const std::string& name) {
    return !dir.empty() && dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The file as the lookup must find it: empty when it is nowhere.
std::string FirstFound(const tools::TTool& t) {
    if (t.File.front() == '/' || Names(t.File)) return Names(t.File) ? t.File : std::string();
    if (!t.WorkDir.empty() && Names(Joined(t.WorkDir, t.File))) return Joined(t.WorkDir, t.File);
    if (t.File.find('/') != std::string::npos) return {};
    for (const std::string& dir : path_dirs)
        if (IsProgram(Joined(dir, t.File))) return Joined(dir, t.File);
    return {};
}

// The words of a line read plainly: each byte is a separator (an unquoted blank), quoting (a
// quote or an escaping \) or part of a word. Nothing when a quote or a \ is left open.
std::optional<Words> PlainWords(const std::string& line) {
    Words words;
    bool in_word = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const bool separator = quote == 0 && (c == ' ' || c == '\t');
        if (separator) {
            in_word = false;
            continue;
        }
        if (!in_word) words.emplace_back();
        in_word = true;
        if (quote == 0 && (c == '\'' || c == '"')) {
            quote = c;
        } else if (quote != 0 && c == quote) {
            quote = 0;
        } else if (quote == 0 && c == '\\') {
            if (++i == line.size()) return std::nullopt;
            words.back() += line[i];
        } else if (quote == '"' && c == '\\' && i + 1 < line.size() &&
                   std::string_view("\"\\$`").find(line[i + 1]) != std::string_view::npos) {
            words.back() += line[++i];
        } else {
            words.back() += c;
        }
    }
    if (quote != 0) return std::nullopt;
    return words;
}

std::string Quoted(const std::string& word, int way) {
    std::string out;
    if (way == 0) {
        for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return "'" + out + "'";
    }
    if (way == 1) {
        for (char c : word) {
            if (c == '"' || c == '\\' || c == '$' || c == '`') out += '\\';
            out += c;
        }
        return "\"" + out + "\"";
    }
    for (char c : word) out += std::string("\\") + c;
    return word.empty() ? "''" : out;
}

void CheckWords(const std::string& line, const std::optional<Words>& words) {
    if (words != PlainWords(line)) __builtin_trap();
    if (!words) return;
    for (int way = 0; way < 3; ++way) {
        std::string again = " ";
        for (const std::string& w : *words) again += Quoted(w, way) + (way == 1 ? "\t" : " ");
        if (util::SplitWords(again) != words) __builtin_trap();
    }
}

void MakeFile(const std::string& name, mode_t mode) {
    WriteScratchFile(name, reinterpret_cast<const std::uint8_t*>("#!/bin/sh\n"), 10);
    ::chmod(name.c_str(), mode);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dir = ScratchName("launch");
    ::mkdir(dir.c_str(), 0755);
    start_dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    scratch_dir = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (start_dir < 0 || scratch_dir < 0 || ::fchdir(scratch_dir) != 0) std::abort();
    for (const char* folder : {"sub", "bin", "bin/dir"}) ::mkdir(folder, 0755);
    MakeFile("doc.txt", 0644);
    MakeFile("prog", 0755);
    MakeFile("sub/prog", 0755);
    MakeFile("sub/only.txt", 0644);
    MakeFile("bin/tool", 0755);
    MakeFile("bin/notes", 0644);
    ::symlink("nowhere", "broken");
    path_dirs = {"/no/such", dir + "/bin", "sub"};
    ::setenv("PATH", ("/no/such:" + dir + "/bin:sub").c_str(), 1);
    return ::fchdir(start_dir);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    tools::TTool tool;
    for (std::string* field : {&tool.Title, &tool.File, &tool.WorkDir, &tool.Params})
        *field = in.ConsumeRandomLengthString();
    const std::optional<Words> words = util::SplitWords(tool.Params);
    CheckWords(tool.Params, words);

    // In the scratch folder for the lookups only: the fuzzer's own files are relative to its folder.
    if (::fchdir(scratch_dir) != 0) std::abort();
    std::variant<util::ToolLaunch, std::string> expected;
    std::string found;
    if (tool.File.empty())
        expected = "La utilidad \u00AB" + tool.Title + "\u00BB no tiene fichero.";
    else if (!words)
        expected = std::string("Los par\u00E1metros tienen unas comillas sin cerrar.");
    else if (!tool.WorkDir.empty() && Kind(tool.WorkDir) != S_IFDIR)
        expected = "No existe el directorio de trabajo " + tool.WorkDir + ".";
    else if ((found = FirstFound(tool)).empty())
        expected = std::string("No se encuentra el fichero.");
    else
        expected = util::ToolLaunch{found, tool.WorkDir, *words};
    const bool same = tools::PrepareLaunch(tool) == expected;
    if (::fchdir(start_dir) != 0 || !same) __builtin_trap();
    return 0;
}

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's external tools and their file "Tools.rel": four lines a tool (title, file, working
// directory, parameters), Windows-1252 with CR LF, read by the rules of util::TextFile.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tools {

inline constexpr const char* kToolsFile = "Tools.rel";
inline constexpr std::size_t kFieldMax = 255;  // characters a field keeps

struct TTool {
    std::string Title, File, WorkDir, Params;
    bool operator==(const TTool&) const = default;
};

// Tools by position 1..Count(). The list grows as needed: no tool is ever dropped.
class ToolList {
public:
    std::size_t Count() const { return items_.size(); }
    TTool& operator[](std::size_t position) { return items_.at(position - 1); }
    const TTool& operator[](std::size_t position) const { return items_.at(position - 1); }
    TTool& AddToolRecord();             // appends an empty tool and returns it
    void Remove(std::size_t position);  // the tools after it move up
    void Clear() { items_.clear(); }
    bool operator==(const ToolList&) const = default;

private:
    std::vector<TTool> items_;
};

// Stores the four texts, each cut to 255 characters.
void SetTool(TTool& tool, const std::string& title, const std::string& file, const std::string& work_dir,
             const std::string& params);

// Replaces the list by the file's tools. False when the file is missing or unreadable (the
// list then holds what was read). Throws util::InOutError when closing fails.
bool LoadTools(ToolList& list, const std::string& file_name = kToolsFile);

// Writes the list to the file, a CR or a Ctrl-Z in a field as "?" (they would end the line or
// the list), following symbolic links to their target (which is created when missing). The new
// content goes to a temporary file beside the target, which replaces it once it is on disk; a
// file with several hard links is overwritten where it is instead, so that every name shows the
// new list. Either way a failed save leaves the old content byte for byte. A failure throws
// util::InOutError with the system's reason: a read-only or unreadable list, a folder that takes
// no new file, a full disk, a target that is not a regular file.
void SaveTools(const ToolList& list, const std::string& file_name = kToolsFile);

}  // namespace tools

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tools editor's fields: texts of any length and bytes (UTF-8 or not) set with
// tools::SetTool on a list of one to four tools, saved with tools::SaveTools to a scratch
// "Tools.rel" and loaded back with tools::LoadTools. SetTool keeps each text's first 255
// characters without splitting one; the file is each field in Windows-1252 (a character without
// a byte there, and a CR or a Ctrl-Z, which would end the line or the list, as "?") followed by
// CR LF, and nothing else; the list loads back with every field in its place as the file keeps
// it; and saving what was loaded writes the same bytes.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "scratch_file.h"
#include "tools/toollist.h"
#include "util/utf8.h"
#include "windows1252.h"

namespace {

// SetTool's cut: a beginning of the text, of up to 255 whole characters.
void CheckCut(const std::string& text, const std::string& kept) {
    const std::size_t chars = util::CharCount(text);
    if (text.compare(0, kept.size(), kept) != 0 || util::CharCount(kept) != std::min<std::size_t>(chars, 255) ||
        util::CharCount(kept) + util::CharCount(text.substr(kept.size())) != chars)
        __builtin_trap();
}

// The field as a line of the file can hold it.
std::string InLine(std::string field) {
    for (char& c : field)
        if (c == '\r' || c == '\x1A') c = '?';
    return field;
}

void Save(const tools::ToolList& list, const std::string& file) {
    try {
        tools::SaveTools(list, file);
    } catch (...) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string dir = MemoryScratchName("toolsedit");
    static const std::string file = dir + "/Tools.rel", again_file = dir + "/Again.rel";
    ::mkdir(dir.c_str(), 0755);
    FuzzedDataProvider in(data, size);
    const int count = in.ConsumeIntegralInRange(1, 4);
    tools::ToolList list;
    std::string bytes;
    for (int t = 0; t < count; ++t) {
        std::string text[4];
        for (std::string& field : text) field = in.ConsumeRandomLengthString(1200);
        tools::TTool& tool = list.AddToolRecord();
        tools::SetTool(tool, text[0], text[1], text[2], text[3]);
        int k = 0;
        for (const std::string* field : {&tool.Title, &tool.File, &tool.WorkDir, &tool.Params}) {
            CheckCut(text[k++], *field);
            bytes += ExpectedBytes(InLine(*field)) + "\r\n";
        }
    }
    Save(list, file);
    if (ReadScratchFile(file) != bytes) __builtin_trap();

    tools::ToolList loaded;
    if (!tools::LoadTools(loaded, file) || loaded.Count() != list.Count()) __builtin_trap();
    for (std::size_t p = 1; p <= list.Count(); ++p) {
        const tools::TTool& set = list[p];
        const tools::TTool expected{ExpectedText(InLine(set.Title)), ExpectedText(InLine(set.File)),
                                    ExpectedText(InLine(set.WorkDir)), ExpectedText(InLine(set.Params))};
        if (!(loaded[p] == expected)) __builtin_trap();
    }
    Save(loaded, again_file);
    if (ReadScratchFile(again_file) != bytes) __builtin_trap();
    return 0;
}

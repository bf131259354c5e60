// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "Tools.rel": the list loads, saves and loads again as the same list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "scratch_file.h"
#include "tools/toollist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = ScratchName("tools");
    if (!WriteScratchFile(file, data, size)) return 0;
    tools::ToolList list, again;
    if (!tools::LoadTools(list, file)) __builtin_trap();
    try {
        tools::SaveTools(list, file);
    } catch (...) {
        __builtin_trap();
    }
    if (!tools::LoadTools(again, file)) __builtin_trap();
    // A field that ends in a CR cannot come back; fields never hold one.
    if (!(again == list)) __builtin_trap();
    return 0;
}

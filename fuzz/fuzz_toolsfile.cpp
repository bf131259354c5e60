// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "Tools.rel": the list loads, saves and loads again as the same list.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/toollist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = "/tmp/enteros-fuzz-tools-" + std::to_string(::getpid()) + ".rel";
    FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    tools::ToolList list, again;
    if (!tools::LoadTools(list, file)) __builtin_trap();
    if (!tools::SaveTools(list, file)) __builtin_trap();
    if (!tools::LoadTools(again, file)) __builtin_trap();
    // A field that ends in a CR cannot come back; fields never hold one.
    if (!(again == list)) __builtin_trap();
    return 0;
}

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through the text-file reader: every line has at most 255 characters and no CR,
// and reading ends.
#include <cstddef>
#include <cstdint>
#include <string>

#include "scratch_file.h"
#include "util/codec.h"
#include "util/textfile.h"
#include "util/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string name = ScratchName("text");
    if (!WriteScratchFile(name, data, size)) return 0;
    util::TextFile file;
    if (!util::OpenForReading(file, name)) __builtin_trap();
    std::size_t lines = 0;
    while (!file.Eof()) {
        const std::string line = file.ReadLine();
        if (util::CharCount(line) > 255 || line.find('\r') != std::string::npos ||
            line.find('\x1A') != std::string::npos)
            __builtin_trap();
        if (++lines > size + 1) __builtin_trap();  // every line consumes at least one byte
    }
    if (file.IOResult() != 0 || file.Close() != 0) __builtin_trap();
    return 0;
}

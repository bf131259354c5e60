// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through the text-file reader: every line has at most 255 characters and no CR,
// and reading ends.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "util/codec.h"
#include "util/textfile.h"
#include "util/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string name = "/tmp/enteros-fuzz-text-" + std::to_string(::getpid()) + ".txt";
    FILE* f = std::fopen(name.c_str(), "wb");
    if (f == nullptr) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    util::TextFile file;
    if (!util::OpenForReading(file, name)) __builtin_trap();
    std::size_t lines = 0;
    while (!file.Eof()) {
        const std::string line = file.ReadLine();
        if (util::CharCount(line) > 255 || line.find('\r') != std::string::npos || line.find('\x1A') != std::string::npos)
            __builtin_trap();
        if (++lines > size + 1) __builtin_trap();  // every line consumes at least one byte
    }
    if (file.IOResult() != 0 || file.Close() != 0) __builtin_trap();
    return 0;
}

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The work report's append: a scratch file holding any bytes (or missing), opened with
// util::OpenForAppending, lines of any bytes written with WriteLine, then Close, without an
// error. The file is then its old bytes up to the first Ctrl-Z among the last 128 (all of them
// when there is none), then each line in Windows-1252 (a character without a byte there as "?")
// and CR LF, and nothing else. The same lines for a FIFO or a file in a missing folder: the
// opening fails with an error code at once, the writes and the closing report one too.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scratch_file.h"
#include "util/textfile.h"
#include "windows1252.h"

namespace {

void CheckRefused(const std::string& name, const std::vector<std::string>& lines) {
    util::TextFile file;
    if (util::OpenForAppending(file, name) || file.OpenError() == 0) __builtin_trap();
    for (const std::string& line : lines) file.WriteLine(line);
    if ((file.IOResult() == 0) != lines.empty() || file.Close() == 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string name = MemoryScratchName("report"), fifo = name + ".fifo";
    static const bool fifo_made = ::mkfifo(fifo.c_str(), 0600) == 0;
    if (!fifo_made) __builtin_trap();
    FuzzedDataProvider in(data, size);
    const bool exists = in.ConsumeBool();
    std::string expected = in.ConsumeRandomLengthString(4000);
    std::vector<std::string> lines;
    while (in.remaining_bytes() > 0) lines.push_back(in.ConsumeRandomLengthString(2000));

    ::unlink(name.c_str());
    if (exists) {
        if (!WriteScratchFile(name, reinterpret_cast<const std::uint8_t*>(expected.data()), expected.size())) return 0;
        const std::size_t z = expected.find('\x1A', expected.size() > 128 ? expected.size() - 128 : 0);
        if (z != std::string::npos) expected.resize(z);
    } else {
        expected.clear();
    }
    util::TextFile file;
    if (!util::OpenForAppending(file, name)) __builtin_trap();
    for (const std::string& line : lines) {
        file.WriteLine(line);
        expected += ExpectedBytes(line) + "\r\n";
    }
    if (file.IOResult() != 0 || file.Close() != 0) __builtin_trap();
    if (ReadScratchFile(name) != expected) __builtin_trap();

    CheckRefused(fifo, lines);
    CheckRefused(name + ".missing/report.txt", lines);
    return 0;
}

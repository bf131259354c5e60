// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text pasted into a field. util::ReadPasted with a kind of field, the room left in it and any
// bytes: a paste taken is text of the keyboard's printable characters only, without a blank at
// either end, within the room, and reads as itself when pasted again; a paste refused takes
// nothing and says why. Nothing crashes or hangs.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "util/pasted.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto field = static_cast<util::PasteField>(in.ConsumeIntegralInRange<int>(0, 2));
    const std::size_t room = in.ConsumeIntegralInRange<std::size_t>(0, 300);
    const std::string pasted = in.ConsumeRemainingBytesAsString();
    const util::PasteReading reading = util::ReadPasted(pasted, field, room);
    if (!reading.Taken()) {
        if (!reading.text.empty() || reading.caption.empty()) __builtin_trap();
        return 0;
    }
    const std::string& text = reading.text;
    if (text.size() > room) __builtin_trap();
    for (const char c : text)
        if (c < 0x20 || c > 0x7E) __builtin_trap();
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) __builtin_trap();
    const util::PasteReading again = util::ReadPasted(text, field, room);
    if (!again.Taken() || again.text != text) __builtin_trap();
    return 0;
}

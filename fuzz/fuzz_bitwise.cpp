// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through the bitwise evaluator and the integer conversion: a value or a conversion
// error, and a converted value reads back from its decimal text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/eval.h"
#include "util/errors.h"
#include "util/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        calc::EvaluateBitwise(text);
    } catch (const util::ConversionError&) {}
    try {
        const std::int32_t v = util::StrToInt(text);
        if (util::StrToInt(std::to_string(v)) != v) __builtin_trap();
    } catch (const util::ConversionError& e) {
        // what() is a C string: compare up to the first NUL of the text.
        const std::string expected = "'" + text + "' is not a valid integer value";
        if (std::string(e.what()) != expected.substr(0, expected.find('\0'))) __builtin_trap();
    }
    return 0;
}

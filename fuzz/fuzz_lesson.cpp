// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept lesson's file. workbench::ReadLesson of any bytes: what it reads is written back
// byte for byte by WriteLesson, and its series is one the series takes (distinct, not negative,
// at most 20, lcm within the limit). A lesson made from the input and written is read back equal
// whenever its series is one the series takes and its expression
// is UTF-8 of at most 255 characters, and only then. Nothing crashes or hangs.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "util/utf8.h"
#include "workbench/lesson.h"
#include "workbench/serie.h"

namespace {

bool SeriesTakes(const std::vector<std::int32_t>& numbers) {
    workbench::Serie serie;
    for (const std::int32_t n : numbers)
        if (serie.CheckAdd(n) != workbench::AddCheck::Accept || !serie.Append(n)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const auto read = workbench::ReadLesson(bytes)) {
        if (workbench::WriteLesson(*read) != bytes || !SeriesTakes(read->series)) __builtin_trap();
        if (read->n && *read->n < 0) __builtin_trap();
    }

    FuzzedDataProvider in(data, size);
    workbench::Lesson made;
    made.series.resize(in.ConsumeIntegralInRange<std::size_t>(0, 20));
    for (std::int32_t& n : made.series) n = in.ConsumeIntegralInRange<std::int32_t>(0, 400);
    if (in.ConsumeBool()) made.n = in.ConsumeIntegralInRange<std::int32_t>(0, 2147483647);
    made.expression = in.ConsumeRandomLengthString(255);
    const auto back = workbench::ReadLesson(workbench::WriteLesson(made));
    const bool readable = SeriesTakes(made.series) && util::ToUtf8(util::ToUtf32(made.expression)) == made.expression &&
                          util::CharCount(made.expression) <= workbench::kLongestExpression;
    if (readable != back.has_value() || (back && !(*back == made))) __builtin_trap();
    return 0;
}

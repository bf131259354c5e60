// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a pupil's answer to every kind of exercise: a verdict each time, never a crash or
// a hang; a wrong answer always has its hint and its message, a right one has none.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "learn/practice.h"

namespace {
void Expect(const learn::Verdict& v) {
    if (v.correct != (v.hint == learn::Hint::None) || v.message.empty()) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    Expect(learn::CheckFactorisation(360, answer));
    Expect(learn::CheckFactorisation(2147483647, answer));
    Expect(learn::CheckGcd({63, 42}, answer));
    Expect(learn::CheckLcm({12, 18, 25}, answer));
    Expect(learn::CheckToBase(25, 3, answer));
    Expect(learn::CheckToBase(2147483647, 16, answer));
    Expect(learn::CheckFromBase("7FFFFFFF", 16, answer));
    return 0;
}

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The operation panel's letters. calc::SubstituteLetter with a letter, a number's text and an
// expression from the input: each character that is the letter in either case (only a..z fold)
// becomes the number's text (in parentheses when it starts with "-"), every other character is
// copied, in order, and nothing else is written. Then a series of up to 20 numbers whose letters
// A, B... are put in as the panel puts them: no letter of the series is left, and the syntax
// check of the text as typed, then the evaluation of the numbers with a cancel flag that is
// raised after half a second, end with a value, util::FloatError or util::Cancelled: nothing
// else is thrown, and nothing crashes or hangs.
#include <fuzzer/FuzzedDataProvider.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "calc/check.h"
#include "calc/eval.h"
#include "util/errors.h"
#include "util/text.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> cancel{false};
std::atomic<Clock::rep> deadline{0};  // when to raise the cancel flag; 0: no evaluation runs

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool SameLetter(char c, char letter) {
    return c == letter || (IsLetter(c) && IsLetter(letter) && (c ^ 0x20) == letter);
}

void CheckSubstitution(char letter, const std::string& number, const std::string& expression) {
    const std::string out = calc::SubstituteLetter(letter, number, expression);
    const std::string put = !number.empty() && number[0] == '-' ? "(" + number + ")" : number;
    std::size_t at = 0;
    for (char c : expression) {
        if (!SameLetter(c, letter)) {
            if (at >= out.size() || out[at++] != c) __builtin_trap();
        } else {
            if (out.size() - at < put.size() || out.compare(at, put.size(), put) != 0) __builtin_trap();
            at += put.size();
        }
    }
    if (at != out.size()) __builtin_trap();
}

void Evaluate(const std::string& expression) {
    cancel = false;
    deadline = (Clock::now() + std::chrono::milliseconds(500)).time_since_epoch().count();
    std::vector<calc::Fault> faults;
    try {
        calc::Evaluate(expression, faults, &cancel);
    } catch (const util::FloatError&) {
    } catch (const util::Cancelled&) {}
    deadline = 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const Clock::rep d = deadline;
            if (d != 0 && Clock::now().time_since_epoch().count() > d) cancel = true;
        }
    }).detach();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const char letter = in.ConsumeIntegral<char>();
    std::vector<std::int32_t> series(in.ConsumeIntegralInRange<std::size_t>(0, 20));
    for (std::int32_t& n : series) n = in.ConsumeIntegralInRange<std::int32_t>(0, 2147483647);
    const std::string number = in.ConsumeRandomLengthString(40);
    const std::string typed = in.ConsumeRemainingBytesAsString();
    CheckSubstitution(letter, number, typed);

    const std::string spaceless = util::RemoveSpaces(typed);
    std::string expression = spaceless;
    for (std::size_t k = 1; k <= series.size(); ++k)
        expression = calc::SubstituteLetter(static_cast<char>('A' + k - 1), std::to_string(series[k - 1]), expression);
    for (char c : expression)
        if (IsLetter(c) && static_cast<std::size_t>((c & ~0x20) - 'A') < series.size()) __builtin_trap();
    std::vector<calc::Fault> faults;
    if (calc::CheckSyntax(spaceless, faults)) Evaluate(expression);
    return 0;
}

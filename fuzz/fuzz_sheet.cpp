// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any values of the sheet dialog (seed, count, range, kinds, level, numbers of an m.c.d.,
// versions, worked key) made into sheets and their document: never a crash or a hang; each
// version has at most the exercises asked for, none twice, each answered right by its own key
// and within the program's range (below 0 only for the kinds with integers); a sheet shorter than
// asked has a notice that says so.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>

#include "learn/exercises.h"
#include "numbers/arith.h"
#include "util/limits.h"

namespace {

template <class T>
T Take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    const std::size_t n = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    learn::SheetRequest r;
    r.seed = Take<std::uint32_t>(data, size);
    r.count = Take<std::uint8_t>(data, size) % 101;  // 0 is taken as 1
    r.range = {Take<std::int32_t>(data, size), Take<std::int32_t>(data, size)};
    const auto kinds = Take<std::uint32_t>(data, size);
    const auto options = Take<std::uint8_t>(data, size);
    r.level = options % 4;
    r.group = (options >> 2) % 4;
    r.worked_key = (options & 0x10) != 0;
    r.versions = Take<std::uint8_t>(data, size) % 8;  // 0 and 7 are taken as 1 and 6
    for (const learn::KindInfo& k : learn::Kinds())
        if ((kinds >> static_cast<int>(k.kind)) & 1) r.kinds.push_back(k.kind);
    if (r.kinds.empty()) return 0;
    const std::vector<std::vector<learn::Exercise>> versions = learn::MakeSheets(r);
    if (versions.empty() || versions.size() > 6) __builtin_trap();
    const std::size_t asked = static_cast<std::size_t>(r.count < 1 ? 1 : r.count);
    bool short_sheet = false;
    for (const auto& sheet : versions) {
        if (sheet.size() > asked) __builtin_trap();
        short_sheet = short_sheet || sheet.size() < asked;
        std::set<std::string> seen;
        for (const learn::Exercise& e : sheet) {
            if (!seen.insert(e.Identity()).second) __builtin_trap();
            if (!e.Check(e.Answer()).correct) __builtin_trap();
            if (!learn::IsIntegerKind(e.kind))  // the kinds with integers may go below 0
                for (std::int32_t n : e.numbers)
                    if (n < 0) __builtin_trap();
            if (e.kind == learn::Kind::Lcm && numbers::LcmOf(e.numbers).value_or(-1) > util::kMaxInteger)
                __builtin_trap();
        }
    }
    if (short_sheet && learn::ShortSheetNotice(r, versions).empty()) __builtin_trap();
    const learn::Document d = learn::SheetDocument(r, versions);
    if (learn::PlainText(d).empty()) __builtin_trap();
    return 0;
}

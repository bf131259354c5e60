// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as what the main window can show: a series built only through its own rules (each
// number checked and appended as the window does), an optional N, a chosen base or none. The
// "Procedimiento" of that board and its text, and for every kind of exercise taken from the board
// its solution, its answer and the check of that answer: never a crash, a throw or a key that
// its own check refuses.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "learn/document.h"
#include "learn/exercises.h"
#include "learn/procedure.h"
#include "workbench/serie.h"

namespace {

// Four bytes as a number the window can hold. An even value is any number (its upper 31 bits);
// an odd one chooses by its next two bits a small number, one near the top, a tiny one or a
// power of two, so that each comes up often.
std::int32_t NumberFrom(const std::uint8_t* bytes) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, bytes, 4);
    if ((raw & 1u) == 0) return static_cast<std::int32_t>(raw >> 1);
    const std::uint32_t v = raw >> 3;
    switch ((raw >> 1) & 3u) {
    case 0: return static_cast<std::int32_t>(v & 0xFFFu);
    case 1: return static_cast<std::int32_t>(0x7FFFFFFFu - (v & 0xFFFFu));
    case 2: return static_cast<std::int32_t>(v & 0x3Fu);
    default: return static_cast<std::int32_t>(1u << (v % 31));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 1 + 4 * 40) return 0;
    // The first byte: bits 0-3 the chosen base (0 for none, else 1 + the value), bit 4 an N of its
    // own (the next four bytes), bit 5 the last number added shown as N.
    const std::uint8_t flags = data[0];
    std::size_t at = 1;
    learn::Board board;
    board.bases = {16, 2, 8};
    if ((flags & 15u) != 0) board.chosen_base = 1 + (flags & 15u);
    if ((flags & 16u) != 0 && size >= at + 4) {
        board.n = NumberFrom(data + at);
        at += 4;
    }
    workbench::Serie serie;
    for (; at + 4 <= size; at += 4) {
        const std::int32_t n = NumberFrom(data + at);
        if (serie.CheckAdd(n) == workbench::AddCheck::Accept) serie.Append(n);
    }
    const auto numbers = serie.Numbers();
    board.series.assign(numbers.begin(), numbers.end());
    if ((flags & 32u) != 0 && !board.series.empty()) board.n = board.series.back();
    try {
        if (learn::PlainText(learn::Procedure(board)).empty()) __builtin_trap();
        for (const learn::KindInfo& info : learn::Kinds()) {
            const learn::Exercise e = learn::FromBoard(info.kind, board);
            if (e.numbers.empty()) continue;
            if (learn::PlainText(e.Solution()).empty()) __builtin_trap();
            if (!e.Check(e.Answer()).correct) __builtin_trap();
        }
    } catch (...) {
        __builtin_trap();
    }
    return 0;
}

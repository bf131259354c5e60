// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz input as a file of its own for this process, rewritten for each input.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

inline bool WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(name.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

inline std::string ScratchName(const char* tag) {
    return "/tmp/enteros-fuzz-" + std::string(tag) + "-" + std::to_string(::getpid());
}

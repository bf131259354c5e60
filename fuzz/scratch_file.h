// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz input as a file of its own for this process, rewritten for each input, and the
// bytes a harness's file holds.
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

inline std::string ReadScratchFile(const std::string& name) {
    std::string bytes;
    if (FILE* f = std::fopen(name.c_str(), "rb")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
        std::fclose(f);
    }
    return bytes;
}

inline std::string ScratchName(const char* tag) {
    return "/tmp/enteros-fuzz-" + std::string(tag) + "-" + std::to_string(::getpid());
}

// In memory where the system offers it, for a harness whose saves flush to disk.
inline std::string MemoryScratchName(const char* tag) {
    const std::string name = ScratchName(tag);
    return ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" + name.substr(4) : name;
}

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fault injection for text files: while alive, every write succeeds except the n-th and all
// after it, which fail with ENOSPC as on a full disk. With n = 0 nothing fails; `calls` counts.
#pragma once

#include <unistd.h>

#include <cerrno>

#include "util/textfile.h"

namespace testing_support {

class FailingWrites {
public:
    explicit FailingWrites(int fail_from) : fail_from_(fail_from) {
        util::TextFile::SetWriteFunction([this](int fd, const void* data, std::size_t size) -> long {
            ++calls;
            if (fail_from_ > 0 && calls >= fail_from_) {
                errno = ENOSPC;
                return -1;
            }
            return static_cast<long>(::write(fd, data, size));
        });
    }
    ~FailingWrites() { util::TextFile::SetWriteFunction(nullptr); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    int calls = 0;

private:
    int fail_from_;
};

}  // namespace testing_support

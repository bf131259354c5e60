// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fault injection for text files: while alive, the n-th write fails with ENOSPC as on a full
// disk, and with kFromThenOn every write after it fails too. With n = 0 nothing fails; `calls`
// counts the writes.
#pragma once

#include <unistd.h>

#include <cerrno>

#include "util/textfile.h"

namespace testing_support {

class FailingWrites {
public:
    enum Mode { kFromThenOn, kOnlyThatOne };

    explicit FailingWrites(int fail_at, Mode mode = kFromThenOn) : fail_at_(fail_at), mode_(mode) {
        util::TextFile::SetWriteFunction([this](int fd, const void* data, std::size_t size) -> long {
            ++calls;
            const bool fail = fail_at_ > 0 && (mode_ == kFromThenOn ? calls >= fail_at_ : calls == fail_at_);
            if (fail) {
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
    int fail_at_;
    Mode mode_;
};

}  // namespace testing_support

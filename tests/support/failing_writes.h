// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fault injection for text files: while alive, the n-th write fails with ENOSPC as on a full
// disk, and with kFromThenOn every write after it fails too. With n = 0 nothing fails; `calls`
// counts the writes.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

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

// While alive, a file may grow to no more than `bytes`: a write past it fails with EFBIG, as on a
// full disk, in every writer of the process (a thread's or a QSaveFile's too).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &old_limit_);
        rlimit small = old_limit_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_limit_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*old_handler_)(int);
    rlimit old_limit_{};
};

}  // namespace testing_support

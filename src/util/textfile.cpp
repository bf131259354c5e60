// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "util/codec.h"
#include "util/errors.h"

namespace util {

namespace {

// Reads and writes text files through POSIX descriptors, converting between Windows-1252 on disk
// and UTF-8 in memory. For reading, Reset loads the file into data_ and ReadLine moves pos_ along
// it; for writing, Rewrite or Append opens it, Write gathers converted bytes in out_ and Flush
// hands them to WriteAll. Assign comes before an opening, and Flush or Close before the object
// goes, since the destructor only releases the descriptor. Openings, Flush and Close return their
// error code, while Write and ReadLine leave theirs pending for IOResult.
constexpr char kCtrlZ = 0x1A;
constexpr std::size_t kBufferSize = 4096;

// A static inside the function is built at the first call, so the hook can be set or used whatever
// the order of static initialization.
TextFile::WriteFunction& WriteFn() {
    static TextFile::WriteFunction fn;
    return fn;
}

// A hook has to keep write(2)'s convention, a negative result with errno set, because WriteAll
// reads errno after it.
long SystemWrite(int fd, const void* data, std::size_t size) {
    if (WriteFn()) return WriteFn()(fd, data, size);
    return static_cast<long>(::write(fd, data, size));
}

}  // namespace

void TextFile::SetWriteFunction(WriteFunction fn) { WriteFn() = std::move(fn); }

TextFile::~TextFile() {
    if (fd_ >= 0) ::close(fd_);
}

void TextFile::Assign(const std::string& name) { name_ = name; }

// The first error stays until IOResult takes it; later ones are dropped, and a code of 0 changes
// nothing.
void TextFile::SetError(int code) {
    if (pending_ == 0) pending_ = code;
}

int TextFile::Open(int flags, bool reading) {
    // The old descriptor is still the target of this flush, even when Assign has already changed
    // name_.
    if (fd_ >= 0) Close();
    reading_ = reading;
    data_.clear();
    pos_ = 0;
    out_.clear();
    // Only the opening's own error is reset; a pending one from earlier work still waits for
    // IOResult.
    open_error_ = 0;
    fd_ = ::open(name_.c_str(), flags | O_CLOEXEC, 0666);
    if (fd_ < 0) open_error_ = errno;
    return open_error_;
}

int TextFile::Reset() {
    // Non-blocking, so that a FIFO answers at once; only a regular file is read, and only as
    // far as its size when opened, so that a device or a growing file cannot keep the read going.
    if (Open(O_RDONLY | O_NONBLOCK, true) != 0) return open_error_;
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        open_error_ = errno;
    else if (!S_ISREG(st.st_mode))
        open_error_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    const auto size = static_cast<std::size_t>(st.st_size);
    if (open_error_ == 0) data_.resize(size);
    std::size_t got = 0;
    // read may deliver less than asked or be interrupted by a signal, so it is repeated until
    // `size` bytes are in.
    while (open_error_ == 0 && got < size) {
        const ssize_t n = ::read(fd_, data_.data() + got, size - got);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (n == 0)
            break;  // shorter than it was: read what there is
        else if (errno != EINTR)
            open_error_ = errno;
    }
    if (open_error_ != 0) {
        ::close(fd_);
        fd_ = -1;
        data_.clear();
        return open_error_;
    }
    data_.resize(got);
    return 0;
}

int TextFile::Rewrite() { return Open(O_WRONLY | O_CREAT | O_TRUNC, false); }

int TextFile::Append() {
    // Reading is needed too, for the look at the tail. Without O_CREAT a missing file is an error
    // here, which is why OpenTextFile creates it first.
    if (Open(O_RDWR, false) != 0) return open_error_;
    // A Ctrl-Z near the end marks the end of the text: writing starts there.
    struct stat st {};
    off_t end = 0;
    if (::fstat(fd_, &st) == 0) end = st.st_size;
    // With 1000 bytes the tail starts at 872; a Ctrl-Z at index 100 of it makes the new end 972,
    // and the file is cut there.
    const off_t tail_start = end > 128 ? end - 128 : 0;
    char tail[128];
    ssize_t got = ::pread(fd_, tail, static_cast<std::size_t>(end - tail_start), tail_start);
    if (got > 0) {
        const void* z = std::memchr(tail, kCtrlZ, static_cast<std::size_t>(got));
        if (z != nullptr) {
            end = tail_start + (static_cast<const char*>(z) - tail);
            if (::ftruncate(fd_, end) != 0) open_error_ = errno;
        }
    }
    // pread does not move the file position, which is still 0 after opening: without this seek the
    // new text would overwrite the beginning.
    if (open_error_ == 0 && ::lseek(fd_, end, SEEK_SET) < 0) open_error_ = errno;
    if (open_error_ != 0) {
        ::close(fd_);
        fd_ = -1;
    }
    return open_error_;
}

bool TextFile::Eof() const {
    if (!reading_ || fd_ < 0) return true;
    // ReadLine never steps over a Ctrl-Z, so once this is true it stays true until the file is
    // opened again.
    return pos_ >= data_.size() || data_[pos_] == kCtrlZ;
}

std::string TextFile::ReadLine(std::size_t max_chars) {
    if (!reading_ || fd_ < 0) {
        SetError(EBADF);
        return {};
    }
    // The limit counts bytes on disk, one per character in this code page, so the cut is made
    // before the conversion. "abc", CR, LF, "xy" read with a limit of 2 gives "ab" and leaves pos_
    // at 5, on the "x".
    const std::size_t start = pos_;
    while (pos_ < data_.size() && pos_ - start < max_chars && data_[pos_] != '\r' && data_[pos_] != kCtrlZ) ++pos_;
    std::string line = Cp1252ToUtf8(std::string_view(data_).substr(start, pos_ - start));
    // Skip what is left of the line, and its end.
    while (pos_ < data_.size() && data_[pos_] != '\r' && data_[pos_] != kCtrlZ) ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    }
    return line;
}

void TextFile::Write(const std::string& text) {
    if (reading_ || fd_ < 0) {
        SetError(EBADF);
        return;
    }
    out_ += Utf8ToCp1252(text);
    // A failed flush in the middle of writing shows only as the pending error, as Write returns
    // nothing.
    if (out_.size() >= kBufferSize) SetError(Flush());
}

void TextFile::WriteLine(const std::string& text) { Write(text + "\r\n"); }

int TextFile::Flush() {
    if (fd_ < 0 || reading_) return 0;
    const int error = WriteAll(fd_, out_);
    // Bytes that could not be written are dropped, like a failed write on a full disk.
    out_.clear();
    return error;
}

int TextFile::Close() {
    if (fd_ < 0) return EBADF;
    int error = Flush();
    // The flush error came first and is the one reported. The descriptor is forgotten even when
    // close fails, so it is not closed twice.
    if (::close(fd_) != 0 && error == 0) error = errno;
    fd_ = -1;
    data_.clear();
    pos_ = 0;
    return error;
}

int TextFile::IOResult() {
    const int code = pending_;
    pending_ = 0;
    return code;
}

int WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A short write only moves `done` forward, and the next turn sends the rest.
        const long n = SystemWrite(fd, bytes.data() + done, std::min(bytes.size() - done, kBufferSize));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // Without progress the loop would never end, so zero bytes written counts as an error.
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

std::string IOMessage(int code) { return std::strerror(code); }

void CheckIO(int code) {
    if (code != 0) throw InOutError(IOMessage(code));
}

bool FileExists(const std::string& name) {
    struct stat st {};
    return !name.empty() && ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool CreateTextFile(TextFile& file, const std::string& name) {
    file.Assign(name);
    return file.Rewrite() == 0;
}

bool OpenTextFile(TextFile& file, const std::string& name, bool append) {
    if (!FileExists(name)) {
        if (!append) return false;
        // Rewrite opens for writing only, so the new empty file is closed and opened again by
        // Append, which also reads.
        if (!CreateTextFile(file, name)) return false;
        if (file.Close() != 0) return false;
    }
    file.Assign(name);
    return (append ? file.Append() : file.Reset()) == 0;
}

bool OpenForReading(TextFile& file, const std::string& name) { return OpenTextFile(file, name, false); }

bool OpenForAppending(TextFile& file, const std::string& name) { return OpenTextFile(file, name, true); }

}  // namespace util

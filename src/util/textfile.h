// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text files as the program's files expect them: Windows-1252 on disk, UTF-8 in memory.
// A line ends at CR, and a LF right after it belongs to the line end; a lone LF is an ordinary
// character; Ctrl-Z (0x1A) is the end of the file. A read takes at most 255 characters of a
// line and skips the rest. Appending starts at the first Ctrl-Z among the last 128 bytes.
//
// Errors are kept as a pending error code (errno) that IOResult() takes and clears, so a caller
// can check after one call or after several.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace util {

class TextFile {
public:
    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile();  // releases the handle, ignoring errors

    void Assign(const std::string& name);
    const std::string& Name() const { return name_; }

    // Opens for reading from the first line; 0 or the error code. Only a regular file is read
    // (a FIFO or a device gives EINVAL without waiting), and no further than its size.
    int Reset();
    int Rewrite();  // create or empty, then open for writing
    int Append();   // open for writing after the end of the text

    bool IsOpen() const { return fd_ >= 0; }
    bool Eof() const;  // physical end, or Ctrl-Z at the reading position
    std::string ReadLine(std::size_t max_chars = 255);

    void Write(const std::string& text);
    void WriteLine(const std::string& text);  // the text, then CR LF
    int Flush();
    int Close();  // flush and release; 0 or the error code

    int IOResult();                                // takes the pending error and clears it
    int OpenError() const { return open_error_; }  // the error of the last opening, 0 if none

    // Test hook: replaces the system's write(2); null restores it.
    using WriteFunction = std::function<long(int fd, const void* data, std::size_t size)>;
    static void SetWriteFunction(WriteFunction fn);

private:
    void SetError(int code);
    // Closes what is open and opens the file anew for reading or writing: 0 or the error code,
    // also kept as the opening's error.
    int Open(int flags, bool reading);

    std::string name_;
    int fd_ = -1;
    bool reading_ = false;
    std::string data_;     // the whole file when reading
    std::size_t pos_ = 0;  // reading position in data_
    std::string out_;      // bytes not yet written
    int pending_ = 0;
    int open_error_ = 0;
};

// Writes every byte, in pieces of at most 4096, through the system's write(2) or the test
// hook; 0 or the error code of the first failed write.
int WriteAll(int fd, std::string_view bytes);

// Throws InOutError with the system's message for a non-zero error code.
void CheckIO(int code);
std::string IOMessage(int code);

bool FileExists(const std::string& name);  // a file, not a directory

bool OpenTextFile(TextFile& file, const std::string& name, bool append);
bool OpenForReading(TextFile& file, const std::string& name);
bool OpenForAppending(TextFile& file, const std::string& name);
bool CreateTextFile(TextFile& file, const std::string& name);

}  // namespace util

// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "support/temp_dir.h"
#include "util/errors.h"
#include "util/textfile.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Checks util::TextFile against real files, comparing exact bytes or decoded lines. Reading cases
// go through ReadAllLines, which opens a file, takes lines until Eof, then expects both IOResult
// and Close to give 0, so a pending read error fails the test as well. The appending tests write
// through a TextFile, close it, and only then look at the raw bytes. The error tests use a full
// device and a missing directory to make writing and opening fail.
std::vector<std::string> ReadAllLines(const std::string& name, std::size_t max = 255) {
    util::TextFile f;
    EXPECT_TRUE(util::OpenForReading(f, name));
    std::vector<std::string> lines;
    while (!f.Eof()) lines.push_back(f.ReadLine(max));
    EXPECT_EQ(f.IOResult(), 0);
    EXPECT_EQ(f.Close(), 0);
    return lines;
}

TEST(TextFile, ReadingRules) {
    TempDir dir;
    const std::string name = dir.File("t.txt");
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Input is raw Windows-1252 while the expected lines are UTF-8. In the long case the limit is
    // 255, so 45 of the 300 characters are dropped and the next read starts after the CR LF.
    const std::vector<Case> cases = {
        {"CR LF ends a line", "one\r\ntwo\r\n", {"one", "two"}},
        {"CR alone ends a line", "one\rtwo", {"one", "two"}},
        {"lone LF is a character", "a\nb\r\nc", {"a\nb", "c"}},
        {"Ctrl-Z ends the file", "one\r\ntw\x1Ao\r\nthree\r\n", {"one", "tw"}},
        {"empty lines", "\r\n\r\n", {"", ""}},
        {"Windows-1252 decoded", "N\xFAmeros \xB7\r\n", {"N\u00FAmeros \u00B7"}},
        {"long line cut, rest skipped", std::string(300, 'x') + "\r\nnext\r\n", {std::string(255, 'x'), "next"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        WriteBytes(name, c.bytes);
        EXPECT_EQ(ReadAllLines(name), c.lines) << c.what;
    }
}

TEST(TextFile, OpeningForReadingAMissingFileFailsWithoutCreatingIt) {
    TempDir dir;
    util::TextFile f;
    EXPECT_FALSE(util::OpenForReading(f, dir.File("missing")));
    EXPECT_FALSE(util::FileExists(dir.File("missing")));
    EXPECT_FALSE(util::OpenForReading(f, dir.Path().string()));  // a directory is no file
}

TEST(TextFile, AppendCreatesKeepsAndWritesCp1252WithCrLf) {
    TempDir dir;
    const std::string name = dir.File("r.txt");
    {
        util::TextFile f;
        ASSERT_TRUE(util::OpenForAppending(f, name));
        f.WriteLine("N\u00FAmeros");
        EXPECT_EQ(f.Close(), 0);
    }
    // The two UTF-8 bytes of the accented letter become the single byte FA.
    EXPECT_EQ(ReadBytes(name), "N\xFAmeros\r\n");
    {
        util::TextFile f;
        ASSERT_TRUE(util::OpenForAppending(f, name));
        f.WriteLine("2");
        EXPECT_EQ(f.Close(), 0);
    }
    EXPECT_EQ(ReadBytes(name), "N\xFAmeros\r\n2\r\n");
    {
        // Unlike appending, creating empties a file that already has content.
        util::TextFile f;
        ASSERT_TRUE(util::CreateTextFile(f, name));
        EXPECT_EQ(f.Close(), 0);
    }
    EXPECT_EQ(ReadBytes(name), "");
}

TEST(TextFile, AppendStartsAtTheFirstCtrlZOfTheLast128Bytes) {
    TempDir dir;
    const std::string name = dir.File("z.txt");
    const auto append = [&](const std::string& before) {
        WriteBytes(name, before);
        util::TextFile f;
        EXPECT_TRUE(util::OpenForAppending(f, name));
        f.Write("new");
        EXPECT_EQ(f.Close(), 0);
        return ReadBytes(name);
    };
    // The literal is split because a hex escape takes every hex digit after it, and "def" are hex
    // digits. The Ctrl-Z at offset 3 wins over the final one.
    EXPECT_EQ(append("abc\x1A"
                     "def\x1A"),
              "abcnew");
    const std::string head(200, 'h');
    // A Ctrl-Z before the last 128 bytes is kept.
    EXPECT_EQ(append("\x1A" + head), "\x1A" + head + "new");
    // The boundary: of 328 bytes the last 128 start at offset 200, exactly the Ctrl-Z, so it and
    // the 127 letters after it go.
    EXPECT_EQ(append(head + "\x1A" + std::string(127, 't')), head + "new");
}

TEST(TextFile, WriteErrorsArePendingAndCheckIOThrowsTheSystemMessage) {
    util::TextFile f;
    // This Linux device opens normally and refuses every write with ENOSPC, so the error appears
    // only at Close.
    f.Assign("/dev/full");
    ASSERT_EQ(f.Rewrite(), 0);
    f.WriteLine("x");
    EXPECT_EQ(f.Close(), ENOSPC);
    try {
        util::CheckIO(ENOSPC);
        ADD_FAILURE();
    } catch (const util::InOutError& e) {
        EXPECT_EQ(std::string(e.what()), util::IOMessage(ENOSPC));
    }
    EXPECT_NO_THROW(util::CheckIO(0));
}

TEST(TextFile, AppendWhereNoFileCanBeMadeFails) {
    TempDir dir;
    util::TextFile f;
    EXPECT_FALSE(util::OpenForAppending(f, dir.File("missing/r.txt")));
    EXPECT_EQ(f.OpenError(), ENOENT);
    EXPECT_FALSE(f.IsOpen());
}

}  // namespace

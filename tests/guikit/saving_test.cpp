// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of the program's own files: a file is replaced whole or not at all.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "guikit/saving.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, like an empty file.
std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

TEST(SaveAtomically, ReplacesAFileWholeAndLeavesNothingBeside) {
    testing_support::TempDir dir;
    const std::string file = dir.File("progreso.txt");
    EXPECT_EQ(guikit::SaveAtomically(Q(file), "uno\n"), "");
    // Far longer than the text saved after it, so a write over the old bytes without cutting the
    // file would leave a tail of x.
    const std::string longer(100000, 'x');
    EXPECT_EQ(guikit::SaveAtomically(Q(file), longer), "");
    EXPECT_EQ(Read(file), longer);
    EXPECT_EQ(guikit::SaveAtomically(Q(file), "dos\n"), "");
    EXPECT_EQ(Read(file), "dos\n") << "a shorter text leaves nothing of the longer one";
    // Counts the entries of the folder: the one expected is progreso.txt itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "no temporary file left";
}

TEST(SaveAtomically, AFileThatCannotBeWrittenSaysWhyAndKeepsTheOld) {
    testing_support::TempDir dir;
    EXPECT_NE(guikit::SaveAtomically(Q(dir.File("no-such-folder/a.txt")), "x"), "");
    EXPECT_FALSE(std::filesystem::exists(dir.File("no-such-folder")));
    const std::string file = dir.File("kept.txt");
    ASSERT_EQ(guikit::SaveAtomically(Q(file), "antes\n"), "");
    // Mode 0555 takes away writing in the folder, not in the file, so what is refused is putting a
    // new file in the old one's place.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    // The superuser is not held back by mode bits, so the attempt goes through RunUnprivileged.
    // The folder gets its mode back before the checks, so that it can be cleared away even when
    // they fail.
    const std::string answer = testing_support::RunUnprivileged(
        [&file] { return guikit::SaveAtomically(Q(file), "después\n").empty() ? "saved" : "refused"; });
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(answer, "refused") << "a folder the user may not write into";
    EXPECT_EQ(Read(file), "antes\n");
}

}  // namespace

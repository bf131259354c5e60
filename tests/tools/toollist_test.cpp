// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/failing_writes.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"
#include "tools/toollist.h"
#include "util/errors.h"
#include "util/textfile.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
using tools::ToolList;
using tools::TTool;

// Checks how a tool list is read from and saved to disk, as four CR LF lines per tool in
// Windows-1252, and what a failed save leaves behind. The tests put raw bytes in the file or save
// a list, then compare the loaded records or the bytes on disk. Failures come from a replaced
// write function, which is shared by the whole process and must be put back, or from real
// permissions met in a child process.
class ToolFile : public testing::Test {
protected:
    ToolList Load(const std::string& bytes, bool expect_ok = true) {
        WriteBytes(file, bytes);
        ToolList list;
        EXPECT_EQ(tools::LoadTools(list, file), expect_ok);
        return list;
    }
    TempDir dir;
    // Built from dir, so it has to be declared after it.
    std::string file = dir.File("Tools.rel");
};

TEST_F(ToolFile, ReadingRules) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<TTool> tools;
    };
    // Lines are taken in groups of four and a short last group is filled with empty fields. In the
    // third case the fifth CR LF ends an empty fifth line, which is enough to start a second tool.
    // A lone LF does not end a line, so the LF-only text is all one title.
    const std::vector<Case> cases = {
        {"8 lines, 2 tools", "A\r\na\r\n\r\n\r\nB\r\nb\r\nd\r\np\r\n", {{"A", "a", "", ""}, {"B", "b", "d", "p"}}},
        {"5 lines, a short last group", "A\r\na\r\n\r\n\r\nB\r\n", {{"A", "a", "", ""}, {"B", "", "", ""}}},
        {"a trailing CR LF makes an empty tool", "A\r\na\r\n\r\n\r\n\r\n", {{"A", "a", "", ""}, {"", "", "", ""}}},
        {"300 characters keep 255",
         std::string(300, 't') + "\r\nf\r\n\r\n\r\n",
         {{std::string(255, 't'), "f", "", ""}}},
        {"LF only: one tool", "one\ntwo\nthree\n", {{"one\ntwo\nthree\n", "", "", ""}}},
        {"Ctrl-Z ends the list",
         "A\r\na\r\n\r\n\r\n\x1A"
         "B\r\nb\r\n\r\n\r\n",
         {{"A", "a", "", ""}}},
        {"empty file", "", {}},
        {"Windows-1252", "C\xE1lculo\r\nc\r\n\r\n\r\n", {{"C\u00E1lculo", "c", "", ""}}},
    };
    for (const Case& c : cases) {
        const ToolList list = Load(c.bytes);
        // Stops here on a wrong count, because the loop below would index past the expected tools.
        // The list counts from 1 and the vector from 0.
        ASSERT_EQ(list.Count(), c.tools.size()) << c.what;
        for (std::size_t p = 1; p <= list.Count(); ++p) EXPECT_EQ(list[p], c.tools[p - 1]) << c.what;
    }
}

TEST_F(ToolFile, LoadingTwiceGivesTheSameListAndAMissingFileAnEmptyOne) {
    ToolList list;
    WriteBytes(file, "A\r\na\r\n\r\n\r\n");
    ASSERT_TRUE(tools::LoadTools(list, file));
    // The second load must replace the tools of the first: appending would give 2.
    ASSERT_TRUE(tools::LoadTools(list, file));
    EXPECT_EQ(list.Count(), 1u);
    // The list still holds a tool at this point, so the count of 0 shows that a failed load
    // empties it.
    EXPECT_FALSE(tools::LoadTools(list, dir.File("missing")));
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(ToolFile, SaveWritesFourCrLfLinesPerTool) {
    ToolList list;
    tools::SetTool(list.AddToolRecord(), "Notas", "notepad", "", "");
    tools::SetTool(list.AddToolRecord(), "C\u00E1lculo", "calc", "/usr/bin/", "-x");
    ASSERT_NO_THROW(tools::SaveTools(list, file));
    // The accented letter is the single byte E1 on disk, though it is two bytes of UTF-8 in
    // memory. Empty fields still take a line each, which keeps the groups of four aligned.
    EXPECT_EQ(ReadBytes(file), "Notas\r\nnotepad\r\n\r\n\r\nC\xE1lculo\r\ncalc\r\n/usr/bin/\r\n-x\r\n");
    ToolList again;
    ASSERT_TRUE(tools::LoadTools(again, file));
    EXPECT_EQ(again, list);

    ASSERT_NO_THROW(tools::SaveTools(ToolList{}, file));
    EXPECT_EQ(ReadBytes(file), "");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // 0044 is the read permission of group and others; either bit is enough to pass.
    EXPECT_NE(st.st_mode & 0044, 0u) << "saved file must not become private";
}

TEST_F(ToolFile, EveryByteAFieldCanHoldSurvivesLoadAndSave) {
    std::string field;
    // CR and Ctrl-Z have a meaning in the file, so a field cannot carry them. That leaves 253
    // values: the first field gets NUL and 200 of them, the second the other 53, and the third all
    // 253. LF is among them, since alone it does not end a line.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != 0x1A) field.push_back(static_cast<char>(b));
    // Four fields of up to 255 bytes each, built from every byte but CR and Ctrl-Z (and NUL first).
    const std::string bytes = std::string(1, '\0') + field.substr(0, 200) + "\r\n" + field.substr(200) + "\r\n" +
                              field.substr(0, 255) + "\r\n" + "\r\n";
    const ToolList list = Load(bytes);
    ASSERT_EQ(list.Count(), 1u);
    ASSERT_NO_THROW(tools::SaveTools(list, file));
    EXPECT_EQ(ReadBytes(file), bytes);
}

TEST_F(ToolFile, ACrOrACtrlZInAFieldIsSavedAsAQuestionMarkAndNoToolMoves) {
    ToolList list;
    tools::SetTool(list.AddToolRecord(), "a\rb", "c\r\nd", "e\x1A", "\x1A\nf");
    tools::SetTool(list.AddToolRecord(), "B", "b", "", "");
    ASSERT_NO_THROW(tools::SaveTools(list, file));
    // One byte is replaced by one question mark, and the LF after a CR stays: "c\r\nd" becomes
    // "c?\nd". Written as it was, that CR LF would end the field early and shift every later line
    // by one; a Ctrl-Z would cut off tool B.
    EXPECT_EQ(ReadBytes(file), "a?b\r\nc?\nd\r\ne?\r\n?\nf\r\nB\r\nb\r\n\r\n\r\n");
    ToolList again;
    ASSERT_TRUE(tools::LoadTools(again, file));
    ASSERT_EQ(again.Count(), 2u);
    EXPECT_EQ(again[1], (TTool{"a?b", "c?\nd", "e?", "?\nf"}));
    EXPECT_EQ(again[2], list[2]);
}

TEST_F(ToolFile, AHundredToolsAllLoad) {
    ToolList list;
    for (int i = 1; i <= 100; ++i)
        tools::SetTool(list.AddToolRecord(), std::string("T").append(std::to_string(i)), "f", "", "");
    ASSERT_NO_THROW(tools::SaveTools(list, file));
    ToolList again;
    ASSERT_TRUE(tools::LoadTools(again, file));
    ASSERT_EQ(again.Count(), 100u);
    EXPECT_EQ(again[100].Title, "T100");
}

TEST_F(ToolFile, SetToolCutsEachFieldTo255Characters) {
    TTool tool;
    tools::SetTool(tool, std::string(300, 'a'), std::string(300, '\xC3') /* invalid UTF-8 */, std::string(300, 'x'),
                   "\u00E9" + std::string(300, 'y'));
    EXPECT_EQ(tool.Title.size(), 255u);
    EXPECT_EQ(tool.WorkDir.size(), 255u);
    // The limit counts characters, not bytes: the accented letter and 254 y's make 255 characters
    // but 256 bytes of UTF-8.
    EXPECT_EQ(tool.Params, "\u00E9" + std::string(254, 'y'));
}

TEST_F(ToolFile, RemoveMovesTheRestUp) {
    ToolList list;
    for (const char* t : {"1", "2", "3"}) tools::SetTool(list.AddToolRecord(), t, "", "", "");
    // Positions start at 1, so this removes the middle tool and the third becomes number 2.
    list.Remove(2);
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list[1].Title, "1");
    EXPECT_EQ(list[2].Title, "3");
    list.Remove(7);  // no such tool
    EXPECT_EQ(list.Count(), 2u);
}

TEST_F(ToolFile, AFailedSaveLeavesTheOldFileByteForByte) {
    const std::string old = "Old\r\nold\r\n\r\n\r\n";
    WriteBytes(file, old);
    ToolList list;
    for (int i = 0; i < 200; ++i) tools::SetTool(list.AddToolRecord(), std::string(200, 'n'), "new", "", "");
    // Fails every write until it is taken away, for the long list (200 tools of 211 bytes) and for
    // the one of a single short tool alike.
    util::TextFile::SetWriteFunction([](int, const void*, std::size_t) -> long {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_THROW(tools::SaveTools(list, file), util::InOutError);  // the first write fails
    ToolList one;
    tools::SetTool(one.AddToolRecord(), "New", "new", "", "");
    EXPECT_THROW(tools::SaveTools(one, file), util::InOutError);
    // Taken away before the last check, whose exception should come from the missing folder and
    // not from this function.
    util::TextFile::SetWriteFunction(nullptr);
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "temporary files left";
    // A directory that cannot take the temporary file.
    EXPECT_THROW(tools::SaveTools(one, dir.File("missing/Tools.rel")), util::InOutError);
}

TEST_F(ToolFile, SavingThatFailsAtAnyWriteNeverDamagesTheOldFile) {
    std::string old;
    for (int i = 0; i < 30; ++i) old += "Old " + std::to_string(i) + "\r\nold\r\n\r\n\r\n";
    WriteBytes(file, old);
    ToolList list;  // large enough for several writes
    // 218 bytes a tool with the line ends, 32700 in all.
    for (int i = 0; i < 150; ++i) tools::SetTool(list.AddToolRecord(), std::string(200, 'n'), "new", "/dir/", "-p");
    int writes = 0;
    {
        const std::string copy = dir.File("copy.rel");
        // With 0 nothing fails and the writes are only counted; the count then sets how far the
        // loop below goes.
        testing_support::FailingWrites count(0);
        ASSERT_NO_THROW(tools::SaveTools(list, copy));
        writes = count.calls;
        // The loop expects a single entry in the folder, so the copy has to go.
        std::remove(copy.c_str());
    }
    ASSERT_GT(writes, 3);
    for (int k = 1; k <= writes; ++k) {
        // The writes after the k-th fail as well, so nothing written later can complete the new
        // file.
        testing_support::FailingWrites fail(k);
        EXPECT_THROW(tools::SaveTools(list, file), util::InOutError) << "write " << k;
        ASSERT_EQ(ReadBytes(file), old) << "write " << k;
        ASSERT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "write " << k;
    }
}

}  // namespace

// The save over real files: links are kept and written through, failures name their reason and
// leave every name as it was. Each case runs as a user to whom the permissions apply.
TEST(ToolSave, LinksAreKeptAndFailuresLeaveEveryNameAsItWas) {
    namespace fs = std::filesystem;
    const std::string kOld = "Old\r\nold.sh\r\n\r\n\r\n";
    const std::string kNew = "New\r\nnew.sh\r\n/tmp/\r\n-v\r\n";
    ToolList list;
    tools::SetTool(list.AddToolRecord(), "New", "new.sh", "/tmp/", "-v");
    struct Case {
        const char* name;
        std::function<void()> setup;                             // runs in the case's folder, as the user
        std::string error;                                       // empty when the save succeeds
        std::vector<std::pair<std::string, std::string>> bytes;  // every name and its content after
        // Whether Tools.rel must still be a symbolic link after the save, and not a regular file
        // put in its place.
        bool link_kept = false;
    };
    // The permissions come after the bytes, as a read-only file could not be opened for writing.
    // Names are relative because the child has moved into the case's folder.
    const auto old_file = [&](const char* name, fs::perms perms = fs::perms(0644)) {
        WriteBytes(name, kOld);
        fs::permissions(name, perms);
    };
    const std::vector<Case> cases = {
        {"plain file", [&] { old_file("Tools.rel"); }, "", {{"Tools.rel", kNew}}},
        {"missing file", [] {}, "", {{"Tools.rel", kNew}}},
        {"symbolic link",
         [&] {
             fs::create_directory("lists");
             old_file("lists/mine.rel");
             fs::create_symlink("lists/mine.rel", "Tools.rel");
         },
         "",
         {{"lists/mine.rel", kNew}},
         true},
        {"dangling link creates its target",
         [&] {
             fs::create_directory("lists");
             fs::create_symlink("lists/new.rel", "Tools.rel");
         },
         "",
         {{"lists/new.rel", kNew}},
         true},
        {"chain of links",
         [&] {
             old_file("target.rel");
             fs::create_symlink("target.rel", "middle.rel");
             fs::create_symlink("middle.rel", "Tools.rel");
         },
         "",
         {{"target.rel", kNew}},
         true},
        {"hard link",
         [&] {
             old_file("Tools.rel");
             // Putting a new file in place of Tools.rel would leave other.rel with the old bytes,
             // so expecting the new ones under both names asks for a write in place.
             fs::create_hard_link("Tools.rel", "other.rel");
         },
         "",
         {{"Tools.rel", kNew}, {"other.rel", kNew}}},
        {"read-only file", [&] { old_file("Tools.rel", fs::perms(0444)); }, "Permission denied", {{"Tools.rel", kOld}}},
        {"unreadable file", [&] { old_file("Tools.rel", fs::perms(0)); }, "Permission denied", {{"Tools.rel", kOld}}},
        {"read-only hard link",
         [&] {
             old_file("Tools.rel", fs::perms(0444));
             fs::create_hard_link("Tools.rel", "other.rel");
         },
         "Permission denied",
         {{"Tools.rel", kOld}, {"other.rel", kOld}}},
        {"read-only folder",
         [&] {
             old_file("Tools.rel");
             // The file itself stays writable; what is refused here is creating or renaming
             // anything beside it.
             fs::permissions(".", fs::perms(0555));
         },
         "Permission denied",
         {{"Tools.rel", kOld}}},
        {"link into a missing folder",
         [] { fs::create_symlink("nowhere/list.rel", "Tools.rel"); },
         "No such file or directory",
         {}},
        {"a folder", [] { fs::create_directory("Tools.rel"); }, "Is a directory", {}},
        {"a FIFO", [] { ::mkfifo("Tools.rel", 0644); }, "Not a regular file", {}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The child may run as another user than the one who made this folder, and it has to
        // create the case's folder inside.
        fs::permissions(dir.Path(), fs::perms::all);
        const fs::path folder = dir.Path() / "case";
        // The change of folder and of user stays in the child. An exception cannot cross to the
        // parent, so its message comes back as text, empty when the save succeeded.
        const std::string answer = testing_support::RunUnprivileged([&]() -> std::string {
            fs::create_directory(folder);
            fs::current_path(folder);
            c.setup();
            try {
                tools::SaveTools(list, (folder / "Tools.rel").string());
            } catch (const util::InOutError& e) {
                return e.what();
            }
            return "";
        });
        EXPECT_EQ(answer, c.error) << c.name;
        for (const auto& [name, bytes] : c.bytes) EXPECT_EQ(ReadBytes((folder / name).string()), bytes) << c.name;
        if (c.link_kept) {
            EXPECT_TRUE(fs::is_symlink(folder / "Tools.rel")) << c.name;
        }
        std::size_t entries = 0;
        // Counts the names that begin with a dot; no case's setup makes one.
        for (const auto& e : fs::directory_iterator(folder)) entries += e.path().filename().string()[0] == '.';
        EXPECT_EQ(entries, 0u) << c.name << ": temporary files left";
        // TempDir restores the permissions of its own folder only, so a read-only folder inside it
        // would resist removal.
        fs::permissions(folder, fs::perms(0755));
    }
}

// A hard-linked list is written in place; a write that fails on the way is undone, whichever
// write it is.
TEST_F(ToolFile, AFailedWriteOverAHardLinkedListIsUndone) {
    std::string old;
    for (int i = 0; i < 30; ++i) old += "Old " + std::to_string(i) + "\r\nold\r\n\r\n\r\n";
    WriteBytes(file, old);
    const std::string other = dir.File("other.rel");
    std::filesystem::create_hard_link(file, other);
    ToolList list;
    for (int i = 0; i < 150; ++i) tools::SetTool(list.AddToolRecord(), std::string(200, 'n'), "new", "/dir/", "-p");
    // Only the k-th write fails, which leaves later writes free to put the old bytes back. The
    // throw expected at k = 8 needs a save of at least eight writes.
    for (int k = 1; k <= 8; ++k) {
        testing_support::FailingWrites fail(k, testing_support::FailingWrites::kOnlyThatOne);
        EXPECT_THROW(tools::SaveTools(list, file), util::InOutError) << "write " << k;
        ASSERT_EQ(ReadBytes(file), old) << "write " << k;
        ASSERT_EQ(ReadBytes(other), old) << "write " << k;
    }
    ASSERT_NO_THROW(tools::SaveTools(list, file));
    ToolList again;
    // Read through the other name, which shows that the two still share one file after the save.
    ASSERT_TRUE(tools::LoadTools(again, other));
    EXPECT_EQ(again, list);
}

// Only a regular file is a tool list: a FIFO or a device counts as none, without waiting and
// without reading on (the test's time limit catches a hang).
TEST_F(ToolFile, AnythingButARegularFileCountsAsNoList) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    ToolList list;
    // Gives the list something to lose, so the count of 0 below means it was emptied.
    tools::SetTool(list.AddToolRecord(), "kept?", "", "", "");
    EXPECT_FALSE(tools::LoadTools(list, file));
    EXPECT_EQ(list.Count(), 0u);
    std::filesystem::remove(file);
    // /dev/zero never comes to an end and /dev/null ends at once; neither may pass for an empty
    // list. Removing the name afterwards deletes the link, not the device.
    for (const char* device : {"/dev/zero", "/dev/null"}) {
        std::filesystem::create_symlink(device, file);
        EXPECT_FALSE(tools::LoadTools(list, file)) << device;
        EXPECT_EQ(list.Count(), 0u) << device;
        std::filesystem::remove(file);
    }
}

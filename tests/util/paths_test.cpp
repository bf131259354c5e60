// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>

#include "support/temp_dir.h"
#include "util/paths.h"

namespace {

// Checks path splitting, the year of a file's last change and the name of the running program. The
// year depends on the time zone, so its test changes TZ for the whole process and puts it back
// before it ends.
TEST(SplitPath, SplitsAfterTheLastSlash) {
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
    };
    for (const Case& c :
         {Case{"/work/tool", "/work/", "tool"}, Case{"tool", "", "tool"}, Case{"", "", ""},
          Case{"/work/", "/work/", ""}, Case{"C:tool.exe", "", "C:tool.exe"}, Case{"a/b/c.d", "a/b/", "c.d"}}) {
        // Filled beforehand so that a part left unwritten shows up: an empty path must clear both.
        std::string dir = "junk", name = "junk";
        util::SplitPath(c.path, dir, name);
        EXPECT_EQ(dir, c.dir) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

TEST(FileYear, IsTheLocalYearOfTheLastChange) {
    testing_support::TempDir dir;
    const std::string name = dir.File("y");
    testing_support::WriteBytes(name, "");
    // 31 December 1997 23:30 UTC: 1998 one hour east of Greenwich, 1997 in UTC.
    const utimbuf times{883611000, 883611000};
    ASSERT_EQ(::utime(name.c_str(), &times), 0);
    const char* old_tz = std::getenv("TZ");
    // Copied now because setenv may invalidate the pointer from getenv. Afterwards old_tz only
    // tells whether TZ was set at all.
    const std::string saved = old_tz ? old_tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(util::FileYear(name), "1997");
    ::setenv("TZ", "CET-1", 1);
    ::tzset();
    // POSIX offsets count westwards, so "CET-1" is one hour east: 23:30 becomes 00:30 on 1 January
    // 1998.
    EXPECT_EQ(util::FileYear(name), "1998");
    if (old_tz)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(util::FileYear(dir.File("missing")), "");
}

TEST(ModuleInfo, NamesTheRunningProgram) {
    util::ModuleInfo info;
    util::GetModuleInfo(info);
    // Tied to the name of the test executable; renaming that target breaks this test.
    EXPECT_EQ(info.FileName, "enteros_core_tests");
    EXPECT_EQ(info.Year.size(), 4u);
    EXPECT_EQ(util::ApplicationTitle(), "enteros_core_tests");
}

}  // namespace

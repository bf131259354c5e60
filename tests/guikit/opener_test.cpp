// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Documents go to the desktop's opener as one argument, whatever their names hold.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "guikit/platform.h"
#include "support/temp_dir.h"
#include "util/documents.h"

namespace {

namespace fs = std::filesystem;

// A stand-in for xdg-open, first on PATH, that writes the arguments it gets, each ended by a
// NUL byte, to the file "opened" beside it.
class RecordingOpener : public testing::Test {
protected:
    RecordingOpener() : old_path_(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "") {
        fs::create_directory(bin_.File("bin"));
        const std::string opener = bin_.File("bin/xdg-open");
        testing_support::WriteBytes(opener,
                                    "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$(dirname \"$0\")/opened.part\"\n"
                                    "mv \"$(dirname \"$0\")/opened.part\" \"$(dirname \"$0\")/opened\"\n");
        fs::permissions(opener, fs::perms::owner_all);
        ::setenv("PATH", (bin_.File("bin") + ":" + old_path_).c_str(), 1);
    }
    ~RecordingOpener() override { ::setenv("PATH", old_path_.c_str(), 1); }

    // The arguments the opener got, once it has run.
    std::string Opened() {
        const std::string record = bin_.File("bin/opened");
        EXPECT_TRUE(QTest::qWaitFor([&record] { return fs::exists(record); }, 10000)) << "the opener did not run";
        std::string got = fs::exists(record) ? testing_support::ReadBytes(record) : std::string();
        fs::remove(record);
        return got;
    }

    testing_support::TempDir bin_, docs_;
    std::string old_path_;
};

TEST_F(RecordingOpener, EveryNameIsOneArgumentByteForByte) {
    for (const char* name :
         {"l'examen.pdf", "a'b\"c|d&e>x", "con espacios.txt", "a;b.txt", "$(touch hecho).txt", "`id`.txt",
          "-empieza-con-guion.pdf", "\u00F1and\u00FA \u00ABx\u00BB.htm", "tab\there.txt"}) {
        const std::string file = docs_.File(name);
        testing_support::WriteBytes(file, "x");
        EXPECT_EQ(guikit::OpenWithDesktop(QFileInfo(QString::fromStdString(file))), "") << name;
        EXPECT_EQ(Opened(), file + '\0') << name;
        // The same through a tool and through the documents seam, as the menus open them.
        EXPECT_EQ(guikit::StartToolWithQt({file, "", {}}), "") << name;
        EXPECT_EQ(Opened(), file + '\0') << name;
        const fs::path here = fs::current_path();
        fs::current_path(docs_.Path());
        guikit::LaunchDocument(name);  // a bare name, from the current folder
        fs::current_path(here);
        EXPECT_EQ(Opened(), file + '\0') << name;
    }
    EXPECT_FALSE(fs::exists(docs_.File("hecho"))) << "nothing in a name ran";
}

TEST_F(RecordingOpener, WithoutAnOpenerSaysSo) {
    ::setenv("PATH", bin_.File("nowhere").c_str(), 1);
    EXPECT_EQ(guikit::OpenWithDesktop(QFileInfo(QString::fromStdString(docs_.File("x.pdf")))),
              "No hay ninguna aplicación para abrir este fichero.");
}

}  // namespace

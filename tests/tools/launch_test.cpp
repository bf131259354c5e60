// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <variant>

#include "support/temp_dir.h"
#include "tools/launch.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

// Runs a table of tool records through PrepareLaunch and compares each result with the launch it
// should give or the Spanish message it should refuse with. The lookup depends on two settings of
// the whole process, the current folder and PATH, so the test changes both before the calls and
// puts them back after them.
TEST(PrepareLaunch, FindsTheFileSplitsTheParametersAndChecksTheFolder) {
    TempDir dir;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    std::filesystem::create_directory("bin");
    WriteBytes("here.txt", "");
    WriteBytes("bin/tool.sh", "#!/bin/sh\n");
    ::chmod("bin/tool.sh", 0755);
    struct Row {
        const char* what;
        tools::TTool tool;
        std::variant<util::ToolLaunch, std::string> expected;
    };
    // Ends in a slash, so bin + "tool.sh" is a full path and bin alone serves as a working folder.
    const std::string bin = dir.File("bin/");
    const Row rows[] = {
        {"a file in the current folder", {"T", "here.txt", "", ""}, util::ToolLaunch{"here.txt", "", {}}},
        {"a bare name in its working folder, as the browse button leaves it",
         {"T", "tool.sh", bin, "-v \"a b\""},
         util::ToolLaunch{bin + "tool.sh", bin, {"-v", "a b"}}},
        {"the current folder first", {"T", "here.txt", bin, ""}, util::ToolLaunch{"here.txt", bin, {}}},
        {"a program along PATH",
         {"T", "tool.sh", "", "-c 'exit 0'"},
         util::ToolLaunch{bin + "tool.sh", "", {"-c", "exit 0"}}},
        {"a document is not looked for along PATH",
         {"T", "notes.txt", "", ""},
         std::string("No se encuentra el fichero.")},
        {"an absolute path", {"T", bin + "tool.sh", "", ""}, util::ToolLaunch{bin + "tool.sh", "", {}}},
        {"missing", {"T", "nowhere.sh", bin, ""}, std::string("No se encuentra el fichero.")},
        {"missing with a folder", {"T", "sub/here.txt", "", ""}, std::string("No se encuentra el fichero.")},
        {"no file", {"Vac\u00EDo", "", "", ""}, std::string("La utilidad \u00ABVac\u00EDo\u00BB no tiene fichero.")},
        {"no file, the title as written",
         {" Mi &prueba \u00ABuno\u00BB ", "", "", "x"},
         std::string("La utilidad \u00AB Mi &prueba \u00ABuno\u00BB \u00BB no tiene fichero.")},
        {"no file and no title", {"", "", "", ""}, std::string("La utilidad \u00AB\u00BB no tiene fichero.")},
        {"an open quote",
         {"T", "here.txt", "", "\"x"},
         std::string("Los par\u00E1metros tienen unas comillas sin cerrar.")},
        {"a missing working folder",
         {"T", "here.txt", "/no/such/dir/", ""},
         std::string("No existe el directorio de trabajo /no/such/dir/.")},
    };
    // Puts the document in the very folder PATH will name, so the refusal of notes.txt cannot come
    // from the file being absent there.
    WriteBytes("bin/notes.txt", "");
    // Copied into a string, since the setenv below may invalidate the pointer getenv returned.
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    ::setenv("PATH", ("/no/such/dir:" + bin).c_str(), 1);
    // EXPECT and not ASSERT: a failing row must not return before PATH and the current folder are
    // restored.
    for (const Row& r : rows) EXPECT_EQ(tools::PrepareLaunch(r.tool), r.expected) << r.what;
    ::setenv("PATH", path.c_str(), 1);
    std::filesystem::current_path(previous);
}

}  // namespace

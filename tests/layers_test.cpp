// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layers of the program, as src/CMakeLists.txt declares them: every source file belongs to
// exactly one library, includes only headers of the folders that its library may include, and
// includes Qt only in a library of the windows; a file of a core library includes only headers
// of core libraries, so that a folder holding a feature's core and its windows is kept apart as
// strictly as two folders would be. The build enforces the folder rule for the files it
// compiles; this also covers headers that only other libraries include.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string name;
    bool qt = false;
    std::set<std::string> folders;
};

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, sep);)
        if (!part.empty()) out.push_back(part);
    return out;
}

// Source file (relative to src/) -> its layer.
std::map<std::string, Layer> ReadLayers() {
    std::map<std::string, Layer> owner;
    std::ifstream in(ENTEROS_LAYERS_FILE);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> fields = Split(line, ' ');
        if (fields.size() != 4) continue;
        Layer layer{fields[0], fields[1] == "qt", {}};
        for (const std::string& f : Split(fields[2], ',')) layer.folders.insert(f);
        for (const std::string& file : Split(fields[3], ',')) {
            EXPECT_FALSE(owner.contains(file)) << file << " is in two libraries";
            owner[file] = layer;
        }
    }
    return owner;
}

TEST(Layers, EverySourceIncludesOnlyWhatItsLibraryMay) {
    const std::map<std::string, Layer> owner = ReadLayers();
    ASSERT_FALSE(owner.empty()) << "no layers in " << ENTEROS_LAYERS_FILE;
    // Without the GUI the windows are not configured, and only the core is checked.
    const bool windows_configured = std::any_of(owner.begin(), owner.end(), [](const auto& o) { return o.second.qt; });
    const fs::path src(ENTEROS_SOURCE_DIR);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        const auto found = owner.find(file);
        if (found == owner.end()) {
            if (windows_configured) ADD_FAILURE() << file << " belongs to no library";
            continue;
        }
        ++files;
        const Layer& layer = found->second;
        const auto in_core = [&owner](const std::string& header) {
            const auto h = owner.find(header);
            return h != owner.end() && !h->second.qt;
        };
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("#include ", 0) != 0) continue;
            const std::string target = line.substr(9);
            if (target.front() == '"') {
                const std::string header = target.substr(1, target.find('"', 1) - 1);
                if (header.ends_with(".moc")) continue;  // made by moc from this very file
                const std::string folder = header.substr(0, header.find('/'));
                EXPECT_TRUE(layer.folders.contains(folder)) << file << " (" << layer.name << ") includes " << header;
                if (!layer.qt) {
                    EXPECT_TRUE(in_core(header)) << file << " (" << layer.name << ", core) includes " << header
                                                 << ", which is not in a core library";
                }
            } else if (target.size() > 2 && target[0] == '<' && target[1] == 'Q') {
                EXPECT_TRUE(layer.qt) << file << " (" << layer.name << ", no Qt) includes " << target;
            }
        }
    }
    EXPECT_GT(files, 20);
}

// "Aprender" keeps its rooms in layers, from the bottom up: maths (the numbers of each working,
// no words), school (how school writes and reads numbers and sentences, and the document),
// wording (sentences from the working), practice (exercises, checks, score, progress) and
// windows (every Qt file). A room includes only its own headers and those of the rooms below; a
// public header at the top of learn/ stands at the level of the room that implements it.
int LearnLevel(const std::string& file) {
    static const std::vector<std::string> rooms = {"maths", "school", "wording", "practice", "windows"};
    static const std::map<std::string, int> interface = {{"learn/working.h", 0},   {"learn/document.h", 1},
                                                         {"learn/procedure.h", 2}, {"learn/combined.h", 2},
                                                         {"learn/practice.h", 2},  {"learn/exercises.h", 3}};
    if (const auto found = interface.find(file); found != interface.end()) return found->second;
    for (std::size_t r = 0; r < rooms.size(); ++r)
        if (file.rfind("learn/" + rooms[r] + "/", 0) == 0) return static_cast<int>(r);
    return -1;
}

TEST(Layers, LearnRoomsIncludeOnlyDownward) {
    const fs::path src(ENTEROS_SOURCE_DIR);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src / "learn")) {
        if (!entry.is_regular_file()) continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        const int level = LearnLevel(file);
        if (entry.path().parent_path() == src / "learn" && file != "learn/README.md") {
            EXPECT_GE(level, 0) << file << ": only the public headers stand at the top of learn/";
        }
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        EXPECT_GE(level, 0) << file << " is in no room of learn/";
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("#include ", 0) != 0) continue;
            const std::string target = line.substr(9);
            if (target.size() > 2 && target[0] == '<' && target[1] == 'Q') {
                EXPECT_EQ(level, 4) << file << " includes " << target << ": Qt only in learn/windows/";
            }
            if (target.front() != '"' || target.rfind("\"learn/", 0) != 0) continue;
            const std::string header = target.substr(1, target.find('"', 1) - 1);
            EXPECT_LE(LearnLevel(header), level) << file << " includes " << header << ", a room above its own";
        }
    }
    EXPECT_GT(files, 20);
}

}  // namespace

// The source tree itself: no file that a merge or a patch leaves behind
// (*.orig, *.rej) lies among the sources, where it would be mistaken for
// code or shipped with it. Build folders and the version-control folder are
// not part of the sources. The folders of the engine include one another in
// one direction only, from run control down to what every folder shares.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool Is_Left_Over(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".orig" || ext == ".rej";
}

bool Is_Outside_Sources(const fs::path& dir) {
    const std::string name = dir.filename().string();
    return name.rfind("build", 0) == 0 || name == ".git";
}

TEST(SourceTree, HoldsNoMergeOrPatchLeftovers) {
    std::vector<std::string> found;
    const fs::path root(ZOLVA_SOURCE_DIR);
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && Is_Outside_Sources(it->path())) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && Is_Left_Over(it->path())) found.push_back(fs::relative(it->path(), root).string());
    }
    EXPECT_TRUE(found.empty()) << "left over: " << ::testing::PrintToString(found);
}

// The engine's folders, each allowed to include only those before it.
const std::vector<std::string> Folder_Order = {"common", "soil", "section", "input", "report", "engine"};

// Top-level folders named by the #include "folder/..." lines of a file.
std::set<std::string> Included_Folders(const fs::path& file) {
    std::set<std::string> found;
    std::ifstream in(file);
    std::string line;
    const std::string mark = "#include \"";
    while (std::getline(in, line)) {
        if (line.rfind(mark, 0) != 0) continue;
        const std::size_t slash = line.find('/', mark.size());
        if (slash != std::string::npos) found.insert(line.substr(mark.size(), slash - mark.size()));
    }
    return found;
}

TEST(SourceTree, FoldersIncludeOnlyTheFoldersBelowThem) {
    const fs::path root(ZOLVA_SOURCE_DIR);
    std::map<std::string, std::size_t> rank;
    for (std::size_t i = 0; i < Folder_Order.size(); ++i) rank[Folder_Order[i]] = i;
    std::vector<std::string> upward;
    std::size_t files = 0;
    for (const auto& folder : Folder_Order) {
        ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            for (const auto& used : Included_Folders(entry.path())) {
                auto r = rank.find(used);
                if (r != rank.end() && r->second > rank[folder])
                    upward.push_back(fs::relative(entry.path(), root).string() + " -> " + used);
            }
        }
    }
    EXPECT_GT(files, 0u);
    EXPECT_TRUE(upward.empty()) << "includes that point up: " << ::testing::PrintToString(upward);
}

}  // namespace

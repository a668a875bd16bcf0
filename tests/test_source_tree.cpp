// The source tree itself: no file that a merge or a patch leaves behind
// (*.orig, *.rej) lies among the sources, where it would be mistaken for
// code or shipped with it. Build folders and the version-control folder are
// not part of the sources.
#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace

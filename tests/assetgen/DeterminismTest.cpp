// Two runs of the generator, on different numbers of threads, write the same bytes.

#include "GeneratedFiles.h"

#include <gtest/gtest.h>

#include <map>

namespace qv::assetgen_test {
namespace {

// Keys are paths relative to the root, so files of two different output folders can be matched by
// name.
std::map<std::string, std::vector<unsigned char>> everyFile(const std::filesystem::path& root) {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[std::filesystem::relative(entry.path(), root).string()] = readBytes(entry.path());
    return files;
}

TEST(Determinism, TwoRunsGiveIdenticalBytes) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const auto base = std::filesystem::temp_directory_path() / ("assetgen-determinism-" + std::to_string(::getpid()));
    // The thread counts differ so that output depending on the order in which work finishes can
    // show up as a difference.
    ASSERT_EQ(runGenerator(base / "first", 3), 0);
    ASSERT_EQ(runGenerator(base / "second", 8), 0);
    const auto first = everyFile(base / "first"), second = everyFile(base / "second");
    EXPECT_GT(first.size(), 300u);
    // Equal counts, together with every first name being found in the second run, prove that both
    // runs wrote the same set of files.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        const auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
    }
    std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace qv::assetgen_test

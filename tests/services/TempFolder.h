/*
 * Gives a test a folder named after its suite and test, emptied on construction so that leftovers
 * of an aborted run cannot leak in. The helpers take names relative to it. Outside a running test
 * the folder is called scratch.
 */
#pragma once
// A fresh folder under the build tree for one test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace qv::test {

class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "scratch";
        // Parameterized tests have slashes in their names, which would make nested folders.
        for (char& c : name) if (c == '/') c = '_';
        // Two instances alive in one test share this path, and the second empties it.
        path_ = std::filesystem::path(QUORVANE_BINARY_DIR) / "test-scratch" / "services" / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error_code a failed removal is reported instead of thrown out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

}  // namespace qv::test

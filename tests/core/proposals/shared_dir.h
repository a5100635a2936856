// A fresh shared directory for one test, removed with everything in it afterwards, with the
// proposals file's bytes at hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace proposals::testing {

class SharedDir {
public:
    SharedDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vx-proposals-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        path_ = pattern;
    }
    ~SharedDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SharedDir(const SharedDir&) = delete;
    SharedDir& operator=(const SharedDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file() const { return path_ / "proposals.json"; }

    bool exists() const { return std::filesystem::exists(file()); }

    std::string bytes() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream out;
        out << in.rdbuf();
        return out.str();
    }

    void write(const std::string& text) const {
        std::ofstream out(file(), std::ios::binary | std::ios::trunc);
        out << text;
    }

private:
    std::filesystem::path path_;
};

}  // namespace proposals::testing

// A fresh directory per test, removed afterwards, for the readers of Velmora's files.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace testing_files {

// Owns one directory under the system's temporary directory: the constructor creates it empty,
// write and remove work on names inside it, and the destructor deletes the tree.
class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        // The process id separates test processes running at once, the counter the objects within
        // one: process 4242 gets vx-test-4242-0, then vx-test-4242-1.
        path_ = std::filesystem::temp_directory_path() /
                ("vx-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids recur, so a killed run may have left files under this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would terminate the program.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the directory while the original still uses it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void write(std::string_view name, std::string_view text) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    // A name that doesn't exist is no error.
    void remove(std::string_view name) const { std::filesystem::remove(path_ / name); }

private:
    std::filesystem::path path_;
};

}  // namespace testing_files

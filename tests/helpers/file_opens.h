// Counts the opens of one file in a directory, by this process or any other, so a test can tell
// how often a file was read without asking the code that reads it (Linux inotify).
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

namespace testing_files {

class FileOpens {
public:
    FileOpens(const std::filesystem::path& dir, std::string name) : name_(std::move(name)) {
        descriptor_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (descriptor_ >= 0) ::inotify_add_watch(descriptor_, dir.c_str(), IN_OPEN);
    }
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;
    ~FileOpens() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    bool ok() const { return descriptor_ >= 0; }

    // The opens of the file since the last call (an open is queued before the opening call returns).
    int take() {
        int count = 0;
        alignas(inotify_event) std::array<char, 65536> events{};
        for (;;) {
            const ssize_t got = ::read(descriptor_, events.data(), events.size());
            if (got <= 0) return count;
            for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
                inotify_event event{};
                std::memcpy(&event, events.data() + at, sizeof event);
                const char* name = events.data() + at + sizeof event;
                if (event.len > 0 && name_ == name) ++count;
                at += sizeof event + event.len;
            }
        }
    }

private:
    std::string name_;
    int descriptor_ = -1;
};

}  // namespace testing_files

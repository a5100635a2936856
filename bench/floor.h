// The floor every cache benchmark is measured against: cache.json read the way the fast reader
// reads it, then simdjson's DOM parse, with the parser and the buffer reused between runs.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include <simdjson.h>

namespace bench_data {

class Floor {
public:
    bool run(const std::filesystem::path& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
        if (buffer_.size() < size + simdjson::SIMDJSON_PADDING) buffer_.resize(size + simdjson::SIMDJSON_PADDING);
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, buffer_.data() + got, size - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        simdjson::dom::element root;
        return parser_.parse(reinterpret_cast<const std::uint8_t*>(buffer_.data()), got, false).get(root) == simdjson::SUCCESS;
    }

private:
    std::vector<char> buffer_;
    simdjson::dom::parser parser_;
};

}  // namespace bench_data

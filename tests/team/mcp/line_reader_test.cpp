// Lines from the carried input and then a real pipe, and what a self-update would hand over.
#include "team/mcp/line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

namespace team_mcp_line_reader_test {

// A pipe whose write end is filled (and closed) up front, so reads never block.
struct Pipe {
    int read_end = -1;
    explicit Pipe(std::string_view bytes) {
        int ends[2];
        if (::pipe(ends) != 0) return;
        read_end = ends[0];
        while (!bytes.empty()) {
            const ssize_t count = ::write(ends[1], bytes.data(), bytes.size());
            if (count <= 0) break;
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        ::close(ends[1]);
    }
    ~Pipe() { ::close(read_end); }
    std::string rest() const {
        std::string out;
        char chunk[4096];
        ssize_t count = 0;
        while ((count = ::read(read_end, chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<std::size_t>(count));
        return out;
    }
};

std::vector<std::string> all_lines(mcp::LineReader& reader) {
    std::vector<std::string> lines;
    std::string line;
    for (;;) {
        auto more = reader.read_line(line);
        EXPECT_TRUE(more);
        if (!more || !*more) return lines;
        lines.push_back(line);
    }
}

TEST(LineReader, ReadsCarriedInputThenTheDescriptor) {
    const std::string long_line = std::string(20000, 'x') + "\n";
    struct Case {
        std::string carried;
        std::string input;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"", "", {}},
        {"A\nB\n", "C\n", {"A\n", "B\n", "C\n"}},
        {"A\n{\"id\":", "1}\nD", {"A\n", "{\"id\":1}\n", "D"}},  // a carried half line goes on in the input
        {"", "a\r\n\n  \n", {"a\r\n", "\n", "  \n"}},
        {"", long_line + "z\n", {long_line, "z\n"}},
        {long_line, "", {long_line}},
        {"\xFF\xFE\n", "", {"\xFF\xFE\n"}},  // bytes pass as they are; the handler judges them
    };
    for (const Case& c : cases) {
        Pipe pipe(c.input);
        mcp::LineReader reader(c.carried, pipe.read_end);
        EXPECT_EQ(all_lines(reader), c.expected) << c.carried.substr(0, 20) << " | " << c.input.substr(0, 20);
    }
}

TEST(LineReader, PendingIsEveryUnhandledByteInOrder) {
    // Carried input longer than the buffer: part of it is buffered, the rest not yet touched.
    const std::string first = "{\"id\":1}\n";
    const std::string second = std::string(9000, 'b') + "\n";
    const std::string third = "c\n";
    Pipe pipe("d\n");
    mcp::LineReader reader(first + second + third, pipe.read_end);
    std::string line;
    ASSERT_TRUE(*reader.read_line(line));
    EXPECT_EQ(line, first);
    EXPECT_EQ(reader.pending(line), first + second + third);
    ASSERT_TRUE(*reader.read_line(line));
    EXPECT_EQ(reader.pending(line), second + third);
    EXPECT_EQ(pipe.rest(), "d\n");  // the descriptor was not read while carried input was left
}

TEST(LineReader, NeverTakesMoreFromTheDescriptorThanItHolds) {
    const std::string input = "first\n" + std::string(10000, 'r') + "\nlast\n";
    Pipe pipe(input);
    mcp::LineReader reader("", pipe.read_end);
    std::string line;
    ASSERT_TRUE(*reader.read_line(line));
    const std::string pending = reader.pending(line);
    EXPECT_EQ(pending.size(), mcp::LineReader::kBufferSize);
    EXPECT_EQ(pending + pipe.rest(), input);  // what is not pending is still in the pipe
}

TEST(LineReader, ReadFailureIsThePlatformsText) {
    mcp::LineReader reader("", -1);
    std::string line;
    const auto read = reader.read_line(line);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "Bad file descriptor");

    mcp::LineReader carried_first("ok\n", -1);
    ASSERT_TRUE(*carried_first.read_line(line));
    EXPECT_EQ(line, "ok\n");
    EXPECT_FALSE(carried_first.read_line(line));
}

}  // namespace

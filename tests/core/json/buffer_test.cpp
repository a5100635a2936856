// Reading a whole file from a descriptor into a padded buffer.
#include "core/json/buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include <unistd.h>

namespace core_json_buffer_test {

TEST(Buffer, ReadsAllThereIsWhateverWasExpected) {
    // A pipe has no size: whatever is expected, the text read is all there was.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string text(100000, 'z');
    std::thread writer([&] {
        EXPECT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(ends[1]);
    });
    json::Buffer buffer;
    EXPECT_TRUE(buffer.read(ends[0], 10));
    writer.join();
    ::close(ends[0]);
    EXPECT_EQ(buffer.text(), text);
}

}  // namespace

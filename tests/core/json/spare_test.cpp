// The spare: a dropped text buffer serves the next load of no greater size, and giving the spare
// back leaves nothing kept.
#include "core/json/spare.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json/buffer.h"

namespace core_json_spare_test {

TEST(Spare, ADroppedBufferServesTheNextLoad) {
    json::spare::give_back();
    const char* pages = nullptr;
    {
        const json::Buffer first = json::Buffer::of(std::string(3 << 20, 'x'));
        pages = first.text().data();
    }
    const json::Buffer second = json::Buffer::of(std::string(1 << 20, 'y'));
    EXPECT_EQ(second.text().data(), pages);
    EXPECT_EQ(second.text(), std::string(1 << 20, 'y'));
    json::spare::give_back();
}

}  // namespace

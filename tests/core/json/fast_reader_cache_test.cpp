// The one-pass reader must accept exactly the caches our own reader accepts and read the same
// values. Checked on a generated cache and on texts made to trip a reader that skims: escapes in
// member names and ids, brackets and quotes inside texts, deep skipped values, faults anywhere.
#include <gtest/gtest.h>

#include <string>

#include "../bench/cache_generator.h"
#include "core/json/fast_reader.h"
#include "core/model/cache.h"
#include "support/read_both.h"
#include "support/tickets.h"

namespace core_json_fast_reader_cache_test {

using model::Cache;
using support::read_both;

TEST(FastReaderCache, AGeneratedCacheReadsTheSameEveryWay) {
    bench_data::Shape shape;
    shape.tickets = 300;
    const std::string text = bench_data::generate_cache(shape);
    const auto read = read_both<Cache>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->issues.size(), 300u);
    EXPECT_EQ(read->on_demand.size(), 40u);

    // Read by the one pass alone, without falling back to the strict reader (which would be
    // right, but slow).
    json::FastReader reader;
    reader.load_text(text);
    Cache cache;
    EXPECT_TRUE(reader.read_one_pass(cache));
    EXPECT_EQ(cache, *read);
}

TEST(FastReaderCache, UnusualTextsReadAlike) {
    const std::string ticket = support::ticket_json(7);
    struct Case {
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {R"({"issu\u0065s":{"7":)" + ticket + "}}", true},   // an escaped member name
        {R"({"issues":{"\u0037":)" + ticket + "}}", true},   // an escaped id
        {R"({"issues":{"7":)" + ticket + R"(},"x":-0})", true},
        {R"({"issues":{"7":)" + ticket + R"(},"x":"a\\"})", true},
        {R"({"issues":{"7":)" + ticket + R"(},"x":"\"}"})", true},
        {R"({"x":"}","issues":{"7":)" + ticket + "}}", true},
        {R"({"x":)" + std::string(300, '[') + std::string(300, ']') + "}", true},
        {R"({"myHours":{"7":1,"7":2.5}})", true},
        {R"({"myHours":{"7":1,}})", false},
        {R"({"myHours":{"7":1 "8":2}})", false},
        {R"({"myHours":{"7" 1}})", false},
        {R"({"myHours":{"7":1}}})", false},
        {R"({"myHours":{"7":[1}})", false},
        {R"({"myHours":{"7":"1)", false},
        {R"({"issues":{},})", false},
        {R"({"issues":{}"lookups":{}})", false},
        {R"({"x":tru})", false},
        {R"({"x":1.})", false},
        {"{\"x\":\"a\x01\"}", false},
        {"{\"\x01\":1}", false},
        {"{\"x\xff\":1}", false},
        {R"({"x":"\ud800"})", false},
        {" {} ", true},
        {R"({ "fetchedAt" : "2024-05-06T10:00:00Z" , "issues" : { } })", true},
    };
    for (const Case& c : cases) EXPECT_EQ(read_both<Cache>(c.text).has_value(), c.accepted) << c.text;
}

}  // namespace

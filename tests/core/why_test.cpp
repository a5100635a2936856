// The fewest facts that explain a row, and how facts are written.
#include "core/why.h"

#include <gtest/gtest.h>

#include "core/json/writer.h"

namespace core_why_test {

using Paths = std::vector<std::vector<std::size_t>>;
using Indices = std::vector<std::size_t>;

TEST(Why, SmallestSetMeetsEveryPath) {
    struct Case {
        const char* what;
        Paths paths;
        Indices expected;
    };
    const Case cases[] = {
        {"one shared index", {{0, 1}, {0, 1}}, {0}},
        {"two separate paths", {{0}, {2}}, {0, 2}},
        {"no paths", {}, {}},
        {"empty paths only", {{}, {}}, {}},
        {"the lexicographically first of equal size", {{1, 3}, {2, 3}, {1, 2}}, {1, 2}},
        {"one index covering both beats two", {{0, 5}, {1, 5}}, {5}},
    };
    for (const Case& c : cases) EXPECT_EQ(why::smallest(c.paths), c.expected) << c.what;
}

TEST(Why, ThirteenCandidatesTakeTheGreedyChoice) {
    // Indices 0..12: the best pair is {11, 12}, but greedily 0 (in most paths) comes first.
    Paths paths;
    for (std::size_t i = 1; i <= 10; ++i) paths.push_back({0, i, i % 2 == 0 ? std::size_t{11} : std::size_t{12}});
    paths.push_back({11});
    paths.push_back({12});
    EXPECT_EQ(why::smallest(paths), (Indices{0, 11, 12}));
    // With twelve candidates the search is exhaustive and finds the pair.
    Paths twelve;
    for (std::size_t i = 1; i <= 9; ++i) twelve.push_back({0, i, i % 2 == 0 ? std::size_t{10} : std::size_t{11}});
    twelve.push_back({10});
    twelve.push_back({11});
    EXPECT_EQ(why::smallest(twelve), (Indices{10, 11}));
}

TEST(Why, FactsAreWrittenByKindWithWhatHoldsThemUp) {
    using namespace why::facts;
    const why::Why why{{BlockedBy{201, 7, "In review"}},
                       {{{InStatus{7, "In review", 9, 6}}, {}}, {{BlockedBy{7, 8, ""}}, {}}}};
    EXPECT_EQ(json::dump(json::encode(why)),
              R"({"fact":{"kind":"blockedBy","issue":201,"by":7,"status":"In review"},"then":[)"
              R"({"fact":{"kind":"inStatus","issue":7,"status":"In review","days":9,"usual":6},"then":[]},)"
              R"({"fact":{"kind":"blockedBy","issue":7,"by":8,"status":""},"then":[]}]})");
    struct Case {
        why::Fact fact;
        const char* json;
    };
    const Case cases[] = {
        {{Quiet{1, 7}}, R"({"kind":"quiet","issue":1,"days":7})"},
        {{AwaitingReply{1, 2}}, R"({"kind":"awaitingReply","issue":1,"days":2})"},
        {{Overdue{1, "2025-06-02", 3}}, R"({"kind":"overdue","issue":1,"due":"2025-06-02","days":3})"},
        {{DueSoon{1, "2025-06-06"}}, R"({"kind":"dueSoon","issue":1,"due":"2025-06-06"})"},
        {{DueRisk{1, "2025-06-06", 8}}, R"({"kind":"dueRisk","issue":1,"due":"2025-06-06","usual":8})"},
    };
    for (const Case& c : cases) EXPECT_EQ(json::dump(json::encode(c.fact)), c.json);
}

}  // namespace

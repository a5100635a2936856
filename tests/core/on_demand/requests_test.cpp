// The on-demand fetch files: which requests stay valid, which answers count, how a request is
// added or reused, and what the requests file looks like on disk (real files and locks).
#include "core/on_demand/requests.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/json/writer.h"
#include "helpers/file_text.h"
#include "helpers/temp_dir.h"

namespace core_on_demand_requests_test {

using namespace std::chrono;
using on_demand::Answer;
using on_demand::Kind;
using on_demand::Time;

// The fraction uses all nine digits, so a step that rounds to microseconds or milliseconds yields
// another instant and the exact comparisons below fail.
const Time kNow = sys_days(year(2026) / 3 / 2) + hours(9) + nanoseconds(123456789);

std::string stamp(Time time) { return model::rfc3339_exact(time); }

// The key order counts: a dump of this object is compared with what request wrote, so it has to
// stay id, requestedAt, kind. It is built as raw JSON because Queue holds its requests in that
// form.
json::Value raw_request(std::uint64_t id, Time at, std::string_view kind = "ticket") {
    return json::object({{"id", id}, {"requestedAt", stamp(at)}, {"kind", kind}});
}

// A file that cannot be read yields a marker, so a failed comparison shows the absence instead of
// looking like an empty file.
std::string read_text(const std::filesystem::path& path) {
    auto bytes = shared::read_file(path);
    return bytes ? *bytes : std::string("<missing>");
}

TEST(OnDemandTimes, RequestTimesAreWrittenWithAsFewFractionDigitsAsHoldThem) {
    const Time second = sys_days(year(2026) / 3 / 2) + hours(9);
    struct Case {
        nanoseconds fraction;
        std::string text;
    };
    // The fraction grows in steps of three digits: 250 ms is .250, not .25, and 1000 ns needs six
    // digits, .000001. Reading the text back has to give the same instant.
    const Case cases[] = {
        {nanoseconds(0), "2026-03-02T09:00:00Z"},
        {milliseconds(250), "2026-03-02T09:00:00.250Z"},
        {microseconds(250001), "2026-03-02T09:00:00.250001Z"},
        {nanoseconds(250000001), "2026-03-02T09:00:00.250000001Z"},
        {nanoseconds(1000), "2026-03-02T09:00:00.000001Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stamp(second + c.fraction), c.text);
        EXPECT_EQ(workdays::parse_nanoseconds(c.text), second + c.fraction) << c.text;
    }
    // Reading is laxer than writing: a single fraction digit and an offset are accepted.
    // 11:00:00.5 at +02:00 is 09:00:00.5 UTC.
    EXPECT_EQ(workdays::parse_nanoseconds("2026-03-02T11:00:00.5+02:00"), second + milliseconds(500));
}

TEST(OnDemandRequests, ValidWithinLifetimeAndSkew) {
    struct Case {
        nanoseconds age;
        bool valid;
    };
    // Both ends of the window belong to it: 30 s old and 5 s ahead are valid, one nanosecond
    // further is not. A negative age is a request stamped in the future, as kNow - (-5 s) is kNow
    // + 5 s.
    const Case cases[] = {
        {seconds(30), true}, {seconds(30) + nanoseconds(1), false}, {seconds(-5), true},
        {seconds(-5) - nanoseconds(1), false}, {seconds(0), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(on_demand::valid(raw_request(7, kNow - c.age), kNow).has_value(), c.valid) << c.age.count();
    }
    // A request without a kind counts as one for the ticket, while an unknown kind such as "both"
    // below makes it invalid.
    const json::Value no_kind = json::object({{"id", 7}, {"requestedAt", stamp(kNow)}});
    ASSERT_TRUE(on_demand::valid(no_kind, kNow));
    EXPECT_EQ(on_demand::valid(no_kind, kNow)->kind, Kind::Ticket);
    // The time passed in equals the one in the texts, so their age is zero and it is the shape
    // that gets them refused.
    for (const char* bad : {R"({"id":"7","requestedAt":"2026-03-02T09:00:00Z"})", R"({"id":7})", "7", "null",
                            R"({"id":7,"requestedAt":"2026-03-02T09:00:00Z","kind":"both"})"}) {
        EXPECT_FALSE(on_demand::valid(*json::parse(bad), sys_days(year(2026) / 3 / 2) + hours(9))) << bad;
    }
}

TEST(OnDemandRequests, EnqueueReusesDropsAndAppends) {
    json::Value extra = raw_request(7, kNow - seconds(29));
    extra.set("by", "velmora");
    // At 31 s the first request is one second past its lifetime, the second is not an object, and
    // the third is live and carries a key of its own.
    on_demand::Queue queue{{raw_request(5, kNow - seconds(31)), json::Value("junk"), extra}};

    // The same ticket and kind: its time, even 29 s old; the stale and malformed ones go.
    EXPECT_EQ(on_demand::enqueue(queue, 7, Kind::Ticket, kNow), kNow - seconds(29));
    // Comparing with the whole of extra shows that a reused request stays as it was, its unknown
    // key "by" included. The call returned the old request's time, not kNow.
    EXPECT_EQ(queue.requests, std::vector<json::Value>{extra});

    // The other kind is a request of its own.
    EXPECT_EQ(on_demand::enqueue(queue, 7, Kind::Subtasks, kNow), kNow);
    ASSERT_EQ(queue.requests.size(), 2u);
    EXPECT_EQ(json::dump(queue.requests[1]),
              R"({"id":7,"requestedAt":"2026-03-02T09:00:00.123456789Z","kind":"subtasks"})");
}

TEST(OnDemandResults, RefusalsBlockAnyKindForAnHourAndNotFromTheFuture) {
    struct Case {
        std::string answer;
        std::string kind;
        seconds age;
        bool blocks;
    };
    // The hour is open at its end: a refusal 59 minutes old blocks, one of exactly 60 does not. Up
    // to 5 s in the future still blocks, the same skew that requests are allowed. The first case
    // holds a refusal for subtasks, and refused takes no kind to tell it apart.
    const Case cases[] = {
        {"refused", "subtasks", minutes(59), true},
        {"refused", "ticket", minutes(60), false},
        {"refused", "ticket", seconds(-5), true},
        {"refused", "ticket", seconds(-6), false},
        {"failed", "ticket", seconds(1), false},
        {"limited", "ticket", seconds(1), false},
        {"key", "ticket", seconds(1), false},
    };
    for (const Case& c : cases) {
        const auto results = on_demand::read_results(fmt::format(R"({{"answers":[{{"id":7,"at":"{}","answer":"{}","kind":"{}"}}]}})",
                                                                 stamp(kNow - c.age), c.answer, c.kind));
        // The answer must have been read before refused is asked. Otherwise an entry dropped in
        // reading would pass for one that does not block.
        ASSERT_EQ(results.answers.size(), 1u) << c.answer;
        EXPECT_EQ(on_demand::refused(results, 7, kNow), c.blocks) << c.answer << " " << c.age.count();
        EXPECT_FALSE(on_demand::refused(results, 8, kNow));
    }
}

TEST(OnDemandResults, EachAnswerIsReadOnItsOwn) {
    const std::string good = fmt::format(R"({{"id":7,"at":"{}","answer":"limited"}})", stamp(kNow));
    const auto read = on_demand::read_results(fmt::format(
        R"({{"answers":[{{"id":7,"at":"{}","answer":"maybe"}},{{"id":"7"}},3,{{}},{},{{"id":7,"at":"{}","answer":"failed"}}],"x":1}})",
        stamp(kNow), good, stamp(kNow - seconds(1))));
    // Of the six entries, the unknown answer, the text id, the number and the empty object are
    // dropped one by one. The two good ones around and after them survive.
    ASSERT_EQ(read.answers.size(), 2u);
    // An answer given at the very instant of the request counts. The "failed" one is a second
    // older and is passed over.
    EXPECT_EQ(read.since(7, Kind::Ticket, kNow), Answer::Limited);
    EXPECT_EQ(read.since(7, Kind::Ticket, kNow - seconds(1)), Answer::Limited);  // the first in file order
    // The entries name no kind, so they answer requests for the ticket and not those for its
    // subtasks.
    EXPECT_EQ(read.since(7, Kind::Subtasks, kNow - seconds(1)), std::nullopt);
    EXPECT_EQ(read.since(7, Kind::Ticket, kNow + nanoseconds(1)), std::nullopt);  // older than the request

    // An empty, cut-off or wrongly shaped file reads as no answers rather than as an error.
    for (const char* nothing : {"", "[]", R"({"answers":{}})", R"({"answers":null})", "{"}) {
        EXPECT_TRUE(on_demand::read_results(nothing).answers.empty()) << nothing;
    }
}

class OnDemandFiles : public ::testing::Test {
protected:
    std::filesystem::path requests() const { return shared_ / "fetch-requests.json"; }
    // An error from request fails the test here and comes back as an empty Asked. So an empty
    // result without a failure means that no request was made because of a refusal.
    on_demand::Asked ask(std::uint64_t id, Kind kind = Kind::Ticket, Time now = kNow) {
        auto asked = on_demand::request(shared_.path(), id, kind, now);
        EXPECT_TRUE(asked) << (asked ? "" : asked.error().message);
        return asked ? *asked : on_demand::Asked{};
    }
    testing_files::TempDir shared_;
};

TEST_F(OnDemandFiles, ANewRequestIsWrittenPrettyAndASecondCallChangesNothing) {
    EXPECT_EQ(ask(42), kNow);
    const std::string first = read_text(requests());
    EXPECT_EQ(first, "{\n  \"requests\": [\n    {\n      \"id\": 42,\n      \"requestedAt\": \"2026-03-02T09:00:00.123456789Z\",\n"
                     "      \"kind\": \"ticket\"\n    }\n  ]\n}");
    const auto written = std::filesystem::last_write_time(requests());
    // At 29 s the first request is still within its 30 s, so its time comes back. The unchanged
    // write time shows that the file was not rewritten with the same text.
    EXPECT_EQ(ask(42, Kind::Ticket, kNow + seconds(29)), kNow);
    EXPECT_EQ(read_text(requests()), first);
    EXPECT_EQ(std::filesystem::last_write_time(requests()), written);
    // The lock file stays behind after both calls have returned, so its presence does not mean
    // that the lock is held.
    EXPECT_TRUE(std::filesystem::exists(shared_ / "fetch-requests.lock"));
}

TEST_F(OnDemandFiles, ARecentRefusalWritesNothing) {
    testing_files::write_text(shared_ / "fetch-results.json",
                              fmt::format(R"({{"answers":[{{"id":42,"at":"{}","answer":"refused"}}]}})", stamp(kNow - minutes(10))));
    EXPECT_EQ(ask(42), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(requests()));
    // The refusal was 600 s old at kNow. 3591 s later it is 4191 s old, past the hour, and the
    // request goes through with its own time.
    EXPECT_EQ(ask(42, Kind::Ticket, kNow + seconds(3591)), kNow + seconds(3591));
}

TEST_F(OnDemandFiles, OversizedFilesAreReplacedAndTheLimitItselfKept) {
    for (const std::uintmax_t size : {on_demand::kSizeLimit, on_demand::kSizeLimit + 1}) {
        std::string text = fmt::format(R"({{"requests":[{}]}})", json::dump(raw_request(9, kNow)));
        // Trailing spaces keep the JSON valid, so size alone decides. The subtraction is unsigned
        // and needs the text to be shorter than the limit.
        text.append(size - text.size(), ' ');
        testing_files::write_text(requests(), text);
        EXPECT_EQ(*on_demand::oversized(shared_.path()), size > on_demand::kSizeLimit);
        EXPECT_EQ(on_demand::pending(shared_.path(), kNow)->size(), size > on_demand::kSizeLimit ? 0u : 1u);
        ask(42);
        const auto queue = json::read<on_demand::Queue>(read_text(requests()));
        ASSERT_TRUE(queue);
        // At the limit, ticket 9 is kept and 42 joins it, which makes two. One byte more and the
        // old content is dropped unread, which leaves 42 alone.
        EXPECT_EQ(queue->requests.size(), size > on_demand::kSizeLimit ? 1u : 2u) << size;
    }
}

TEST_F(OnDemandFiles, AnUnparseableFileIsSetAsideAndUnknownKeysKept) {
    testing_files::write_text(requests(), "{\"requests\": [");
    ask(42);
    // The broken text is moved to the .bad file unchanged, and the new queue starts from nothing.
    EXPECT_EQ(read_text(shared_ / "fetch-requests.json.bad"), "{\"requests\": [");
    EXPECT_EQ(json::read<on_demand::Queue>(read_text(requests()))->requests.size(), 1u);

    testing_files::write_text(requests(), fmt::format(R"({{"requests":[{{"id":5,"requestedAt":"{}","taken":true}},1],"other":2}})",
                                                      stamp(kNow)));
    ask(42);
    // Unknown keys survive inside a request, here "taken", and no kind is added to it. The
    // top-level "other" and the malformed entry 1 are gone. Parsing and dumping removes the pretty
    // layout before the comparison.
    EXPECT_EQ(json::dump(*json::parse(read_text(requests()))),
              fmt::format(R"({{"requests":[{{"id":5,"requestedAt":"{}","taken":true}},{}]}})", stamp(kNow),
                          json::dump(raw_request(42, kNow))));
}

TEST_F(OnDemandFiles, StillQueuedLooksForTheVeryRequestWhateverItsAge) {
    ask(42);
    const std::filesystem::path dir = shared_.path();
    EXPECT_TRUE(*on_demand::still_queued(dir, 42, Kind::Ticket, kNow));
    EXPECT_FALSE(*on_demand::still_queued(dir, 42, Kind::Subtasks, kNow));
    // Id, kind and time must match exactly; one nanosecond off is a different request.
    EXPECT_FALSE(*on_demand::still_queued(dir, 42, Kind::Ticket, kNow + nanoseconds(1)));
    // At 31 s pending no longer lists the request, yet the next line still finds it: looking does
    // not remove anything from the file.
    EXPECT_EQ(on_demand::pending(dir, kNow + seconds(31))->size(), 0u);
    EXPECT_TRUE(*on_demand::still_queued(dir, 42, Kind::Ticket, kNow));
}

}  // namespace

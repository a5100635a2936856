// Reading the whole cache file: every key optional, strict values, id keys in plain decimal with
// the later duplicate winning, and the two questions tools ask of a loaded cache.
#include "core/model/cache.h"

#include <gtest/gtest.h>

#include "core/json/fast_reader.h"
#include "support/read_both.h"
#include "support/tickets.h"

namespace core_model_cache_test {

using model::Cache;
using support::read_both;
using namespace std::chrono;

// One fault at any depth must refuse the whole text. Null passes only for members that may be
// absent as values, such as me or serverDate, and not for collections such as issues. Unknown
// members are skipped whatever they hold, but a known member given twice in one record is a fault,
// even when both values are equal.
TEST(Cache, AcceptsOnlyAWellFormedWhole) {
    struct Case {
        std::string text;
        bool accepted;
    };
    const std::string times = R"("fetchedAt":"2024-05-06T12:00:00Z","lastUsed":"2024-05-06T12:00:00Z")";
    // Several rows come in pairs around a limit. February 29 exists in 2024 and February 30 does
    // not; shared is an unsigned 32-bit count, so 4294967295 passes and 4294967296 fails. The
    // cache may also be written as an array of its values in order: it may stop early, as [] does,
    // and 20 elements are accepted while 21 are too many. After the value only white space may
    // follow.
    const Case cases[] = {
        {"{}", true},
        {"[]", true},
        {"null", false},
        {"7", false},
        {R"({"issues":null})", false},
        {R"({"lookups":null})", false},
        {R"({"openStatusIds":null})", false},
        {R"({"fetches":null})", false},
        {R"({"me":null,"fetchedAt":null,"baseUrl":null,"serverDate":null,"timesheetPlugin":null})", true},
        {R"({"issues":{},"issues":{}})", false},
        {R"({"norms":{"x":1},"absences":[1],"logins":null})", true},
        {R"({"myHours":{"07":1}})", false},
        {R"({"myHours":{"7.0":1}})", false},
        {R"({"myHours":{"+7":1}})", false},
        {R"({"myHours":{" 7":1}})", false},
        {R"({"myHours":{"7 ":1}})", false},
        {R"({"myHours":{"-3":1}})", false},
        {R"({"myHours":{"abc":1}})", false},
        {R"({"myHours":{"7":"1"}})", false},
        {R"({"serverDate":"2024-02-30"})", false},
        {R"({"serverDate":"2024-02-29"})", true},
        {R"({"timesheetPlugin":["2024-05-06"]})", false},
        {R"({"timesheetPlugin":["2024-05-06",true,1]})", false},
        {R"({"timesheetPlugin":[true,"2024-05-06"]})", false},
        {R"({"myDays":{"7":{"2024-5-6":1}}})", false},
        {R"({"myWeeks":{"7":["2024-05-06",null]}})", false},
        {R"({"me":{"id":1,"login":"anna"}})", false},
        {"{\"issues\":{\"1\":" + support::ticket_json(1) + "}}", true},
        {"{\"issues\":{\"1\":" + support::ticket_json(1, R"("attachments":[{"id":1,"filename":"a","filesize":-1}],)") + "}}", false},
        {"{\"backlog\":{\"3\":[" + support::ticket_json(1) + ",{\"id\":2}]}}", false},
        {R"({"onDemand":{"42":{"issue":)" + support::ticket_json(42) + "," + times + "}}}", true},
        {R"({"blockers":{"7":{"open":true,"open":false}}})", false},
        {R"({"blockers":{"7":{"status":null}}})", false},
        {R"({"blockers":{"7":{"status":"x","extra":null}}})", true},
        {R"({"fetches":{"failed":{"3":{"at":"2024-05-06T12:00:00Z","answer":"nope"}}}})", false},
        {R"({"members":{"a":[{"id":1,"name":"Ola","active":true,"projects":[1]}]}})", false},
        {R"({"members":{"a":[{"id":1,"name":"Ola","active":true,"projects":[1],"shared":4294967296}]}})", false},
        {R"({"members":{"a":[{"id":1,"name":"Ola","active":true,"projects":[1],"shared":-1}]}})", false},
        {R"({"members":{"a":[{"id":1,"name":"Ola","active":true,"projects":[1],"shared":4294967295}]}})", true},
        {"[{},{},[],null,{},null,{},{},{},null,{},{},{},{},{},null,{},null,null,{},{}]", false},
        {"[{},{},[],null,{},null,{},{},{},null,{},{},{},{},{},null,{},null,null,{}]", true},
        {R"({"issues":{}} x)", false},
        {"{\"issues\":{}}\n\t ", true},
    };
    for (const Case& c : cases) EXPECT_EQ(read_both<Cache>(c.text).has_value(), c.accepted) << c.text;
}

TEST(Cache, MemberNamesOfIdMapsArePlainDecimalIds) {
    // The same well-formed entry goes under every key, so a refusal below can only come from the
    // key.
    const std::string entry = R"({"issue":)" + support::ticket_json(1) +
                              R"(,"fetchedAt":"2024-05-06T12:00:00Z","lastUsed":"2024-05-06T12:00:00Z"})";
    for (const char* key : {"042", "4.2", "4e1", "-1", " 42", "42a", "", "18446744073709551616"}) {
        // Doubled braces are literal ones for fmt, so the key 042 gives {"onDemand":{"042":...}}.
        EXPECT_FALSE(read_both<Cache>(fmt::format(R"({{"onDemand":{{"{}":{}}}}})", key, entry))) << key;
    }
    // This shows that the entry itself is accepted, and that a lone 0 is a plain id although
    // leading zeros are not. The ticket inside is made with 1, so a key need not match the ticket
    // it holds.
    const auto read = read_both<Cache>(fmt::format(R"({{"onDemand":{{"42":{},"0":{}}}}})", entry, entry));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->on_demand.size(), 2u);
    EXPECT_TRUE(read->on_demand.contains(42));
}

TEST(Cache, ReadsEveryKeyAndTheLaterDuplicateWins) {
    const auto read = read_both<Cache>(R"({
        "issues": {"9": )" + support::ticket_json(9) + R"(, "3": )" + support::ticket_json(3) + R"(},
        "openStatusIds": [3, 1, 3],
        "fetchedAt": "2024-05-06T10:00:00+02:00",
        "myHours": {"7": 1.5, "7": 2},
        "myLast": {"7": {"hours": 2, "spentOn": "2024-05-06"}},
        "myWeeks": {"7": ["2024-05-06", "2024-04-29", "2024-05-06"]},
        "myDays": {"7": {"2024-05-06": 1.25}},
        "me": {"id": 5, "login": "anna", "name": "Anna Kowalska", "email": "x"},
        "dropped": {"4": "moved"},
        "blockers": {"7": {"status": "New", "open": true}, "7": {}},
        "timesheetPlugin": ["2024-05-06", true],
        "baseUrl": "https://redmine.example.com",
        "serverDate": "2024-05-06",
        "members": {"zespół": [{"id": 1, "name": "Ola", "active": true, "projects": [1, 2], "shared": 3}]}
    })");
    ASSERT_TRUE(read);
    // The file gives ticket 9 before ticket 3, yet iteration starts at the smallest id.
    EXPECT_EQ(read->issues.begin()->first, 3u);
    // Repeated values in a list read into a set collapse: three ids become two here, and three
    // dates become two for my_weeks below.
    EXPECT_EQ(read->open_status_ids, (std::set<model::Id>{1, 3}));
    EXPECT_EQ(read->fetched_at, "2024-05-06T10:00:00+02:00");  // kept as text
    EXPECT_EQ(read->my_hours.at(7), 2.0);
    EXPECT_EQ(read->my_weeks.at(7).size(), 2u);
    EXPECT_EQ(read->my_days.at(7).at(year(2024) / 5 / 6), 1.25);
    EXPECT_EQ(read->me, (model::Me{5, "anna", "Anna Kowalska"}));
    // The later entry is an empty object, so the result is a default blocker without the earlier
    // status New.
    EXPECT_EQ(read->blockers.at(7), model::Blocker{});
    EXPECT_EQ(read->timesheet_plugin, (model::TimesheetPlugin{year(2024) / 5 / 6, true}));
    EXPECT_EQ(read->members.at("zespół").at(0).shared, 3u);
    EXPECT_EQ(read->fetches, on_demand::Ledger{});

    // In the array form the first element is issues; the members after the end of the array take
    // their defaults.
    const auto only_issues = read_both<Cache>("[{\"5\":" + support::ticket_json(5) + "}]");
    ASSERT_TRUE(only_issues);
    EXPECT_EQ(only_issues->issues.size(), 1u);
    EXPECT_FALSE(only_issues->fetched_at);
}

// A repeated id replaces the earlier entry whole: nothing of the earlier value shows through.
TEST(Cache, ALaterEntryReplacesTheEarlierWhole) {
    // The earlier ticket carries hours and a journal that the later one lacks, so a reader that
    // reused the first object without clearing it would leave them visible.
    const std::string earlier = support::ticket_json(3, R"("estimated_hours":2,"journals":[{"id":1,"user":{"id":5},"created_on":"x"}],)");
    const auto read = read_both<Cache>(R"({
        "issues": {"3": )" + earlier + R"(, "3": )" + support::ticket_json(3) + R"(},
        "backlog": {"1": [)" + support::ticket_json(4) + R"(], "1": []},
        "myDays": {"7": {"2024-05-06": 1, "2024-05-06": 2}, "7": {"2024-05-07": 3}},
        "myLast": {"7": {"hours": 1, "spentOn": "2024-05-06", "comments": "x"}, "7": {"hours": 2, "spentOn": "2024-05-07"}}
    })");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->issues.size(), 1u);
    EXPECT_FALSE(read->issues.at(3).estimated_hours);
    EXPECT_TRUE(read->issues.at(3).journals.empty());
    EXPECT_TRUE(read->backlog.at(1).empty());
    // Replacement works at the outer id: the second object for 7 discards both entries for
    // 2024-05-06, and the dates of the two objects are not merged.
    EXPECT_EQ(read->my_days.at(7), (std::map<model::Date, double>{{year(2024) / 5 / 7, 3.0}}));
    EXPECT_EQ(read->my_last.at(7), (model::LastEntry{2.0, "2024-05-07", std::nullopt}));

    // Every entry is still read: a malformed earlier one fails the file.
    EXPECT_FALSE(read_both<Cache>(R"({"issues":{"3":{"id":3},"3":)" + support::ticket_json(3) + "}}"));
}

TEST(Cache, OnlyASyncTimeIsAnEmptyCacheThatCountsAsSynced) {
    const auto read = read_both<Cache>(R"({"fetchedAt":"2024-05-06T12:00:00Z"})");
    ASSERT_TRUE(read);
    Cache expected;
    expected.fetched_at = "2024-05-06T12:00:00Z";
    // Comparing whole caches also catches a default that the reading would set differently from a
    // freshly constructed Cache.
    EXPECT_EQ(*read, expected);
}

TEST(Cache, ClosedStatusesComeFromTheLookupsOrFromTheStatusesNotOpen) {
    struct Case {
        const char* text;
        std::set<model::Id> closed;
    };
    // A closed_status_ids list in the lookups is decisive, even when empty: the second row gives
    // no closed statuses although 2 and 5 are not open, and the third keeps 5 although it is open.
    // Without the list, the open ids are taken from the known statuses: {1, 2, 5} less {1, 2, 7}
    // leaves {5}, and the unknown 7 has no effect. With no open ids, every known status counts as
    // closed.
    const Case cases[] = {
        {"{}", {}},
        {R"({"lookups":{"closed_status_ids":[],"statuses":{"1":"a","2":"b","5":"c"}},"openStatusIds":[1]})", {}},
        {R"({"lookups":{"closed_status_ids":[6,5]},"openStatusIds":[5]})", {5, 6}},
        {R"({"lookups":{"statuses":{"1":"a","2":"b","5":"c"}},"openStatusIds":[1,2,7]})", {5}},
        {R"({"lookups":{"statuses":{"1":"a","2":"b"}}})", {1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(read_both<Cache>(c.text)->closed_status_ids(), c.closed) << c.text;
}

TEST(Cache, HoursOnTicket) {
    const auto read = read_both<Cache>(R"({"myHours":{"7":0.25}})");
    EXPECT_EQ(read->hours_on(7), 0.25);
    // A ticket without an entry has zero hours; asking for it is not an error.
    EXPECT_EQ(read->hours_on(8), 0.0);
    EXPECT_EQ(Cache{}.hours_on(7), 0.0);
}

// Builds a cache with the given lookups and one ticket whose move from status 1 to 2 gives learn a
// stay to record. The norms are still empty on return, so tests can tell whether learn ran its
// calculation. The lookups must be a JSON object the reader accepts, because the result is
// dereferenced at once.
Cache with_tickets(const char* lookups) {
    Cache cache = *read_both<Cache>(std::string(R"({"lookups":)") + lookups + "}");
    model::Issue issue = support::ticket(1, 1, 2, "2024-02-05T12:00:00Z");
    support::move(issue, 1, "2024-02-07T12:00:00Z", 1, 2);
    cache.issues.emplace(1, issue);
    return cache;
}

TEST(Cache, LearnSkipsUnchangedTicketsAndSettlesTheResolvedStatus) {
    struct Case {
        const char* lookups;
        std::optional<model::Id> learned;
    };
    // A configured resolved status clears the learned one, so 4 beside 9 leaves nothing learned.
    // With 9 alone, 9 is kept.
    const Case cases[] = {
        {R"({"resolved_status_id":4,"learned_resolved_status_id":9})", std::nullopt},
        {R"({"resolved_override":6})", std::nullopt},
        {R"({"learned_resolved_status_id":9})", 9},
        {R"({})", std::nullopt},
    };
    for (const Case& c : cases) {
        Cache cache = with_tickets(c.lookups);
        // The argument is the previous snapshot. An empty one differs from a cache with a ticket,
        // which makes learn do its work.
        cache.learn(Cache{});
        EXPECT_EQ(cache.lookups.learned_resolved_status_id, c.learned) << c.lookups;
        EXPECT_FALSE(cache.norms.stays.empty());
    }

    // Equal tickets: nothing is relearned, not even empty norms, and the lookups stay as read.
    Cache cache = with_tickets(R"({"resolved_status_id":4,"learned_resolved_status_id":9})");
    // The clone is taken before any learning, so both sides hold equal tickets and learn must
    // return with everything untouched: 9 stays even though the same lookups lost it in the first
    // case above.
    const Cache previous = cache.clone();
    cache.learn(previous);
    EXPECT_TRUE(cache.norms.stays.empty());
    EXPECT_EQ(cache.lookups.learned_resolved_status_id, 9u);

    // No tickets: the same, against the empty snapshot.
    Cache empty = *read_both<Cache>(R"({"lookups":{"resolved_status_id":4,"learned_resolved_status_id":9}})");
    empty.learn(Cache{});
    EXPECT_EQ(empty.lookups.learned_resolved_status_id, 9u);
}

TEST(Cache, CloneIsEqualAndIndependent) {
    Cache cache = with_tickets("{}");
    // Learning first fills the norms; otherwise clearing them in the copy would change nothing and
    // prove nothing.
    cache.learn(Cache{});
    Cache copy = cache.clone();
    EXPECT_EQ(copy, cache);
    copy.issues.at(1).journals = {};
    copy.norms.stays.clear();
    EXPECT_NE(copy, cache);
    EXPECT_EQ(cache.issues.at(1).journals.size(), 1u);
    EXPECT_FALSE(cache.norms.stays.empty());
}

}  // namespace

namespace core_model_cache_test {

// What a caller may still read from the bytes of a cache that fails.
struct Address {
    std::optional<std::string> base_url;
};

}  // namespace

// A specialization must stand in a namespace that encloses json, which is why the test namespace
// is closed before it and opened again after it. It must also come before the first reading of an
// Address.
template <>
constexpr auto json::fields<core_model_cache_test::Address>() {
    using namespace core_model_cache_test;
    return json::record("Address", json::defaulted("baseUrl", &Address::base_url));
}

namespace core_model_cache_test {

// Tells whether part lies inside the memory of whole. It compares addresses and not characters, so
// an equal text stored elsewhere gives false.
bool within(std::string_view part, std::string_view whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

// A cache of two tickets, one subject with an escape.
std::string two_tickets() {
    std::string escaped = support::ticket_json(2);
    // The raw string leaves the backslashes in the JSON, so the subject reads back as Ticket "2"
    // with its quotes. The text Ticket 2 must occur in the ticket, since replace throws when find
    // comes back empty-handed.
    escaped.replace(escaped.find("Ticket 2"), 8, R"(Ticket \"2\")");
    return "{\"issues\":{\"1\":" + support::ticket_json(1) + ",\"2\":" + escaped + "}}";
}

TEST(CacheStorage, TextsViewTheBytesTheCacheKeepsAndOnlyEscapedOnesAreCopied) {
    json::Buffer bytes = json::Buffer::of(two_tickets());
    // Taken before decoding, because bytes gives up its text on success. The view still marks the
    // same memory afterwards, which lets the checks below compare addresses.
    const std::string_view text = bytes.text();
    std::optional<Cache> decoded = Cache::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(bytes.text().empty());  // the cache keeps them now
    const Cache cache = std::move(*decoded);
    // Moving the cache out and destroying the optional shows that the views follow the bytes to
    // the new owner.
    decoded.reset();
    EXPECT_EQ(cache.issues.at(1).subject, "Ticket 1");
    EXPECT_TRUE(within(cache.issues.at(1).subject, text));
    EXPECT_EQ(cache.issues.at(2).subject, "Ticket \"2\"");
    // An escaped text differs from its bytes in the file, so it cannot be a view of them and needs
    // storage of its own.
    EXPECT_FALSE(within(cache.issues.at(2).subject, text));
    EXPECT_EQ(cache.issues.at(2).project.name, "Portal");
}

TEST(CacheStorage, AFaultLeavesTheBytesWithTheCaller) {
    // The address comes before a ticket that has only an id, so the fault is met after part of the
    // text was already good.
    const std::string text = R"({"baseUrl":"https://example.com","issues":{"1":{"id":1}}})";
    json::Buffer bytes = json::Buffer::of(text);
    EXPECT_FALSE(Cache::decode(bytes));
    EXPECT_EQ(bytes.text(), text);
    // The untouched buffer can be read again as a smaller record. Address does not know issues, so
    // the broken ticket is skipped without being checked as one.
    const auto address = json::read_fast<Address>(bytes);
    ASSERT_TRUE(address);
    EXPECT_EQ(address->base_url, "https://example.com");
}

TEST(CacheStorage, CopiesOutliveTheCacheTheyCameFrom) {
    // Both results are declared outside the block so that they outlive the cache and the buffer
    // they are taken from.
    json::Owned<model::Issue> kept;
    std::optional<Cache> clone;
    {
        json::Buffer bytes = json::Buffer::of(two_tickets());
        const std::optional<Cache> cache = Cache::decode(bytes);
        ASSERT_TRUE(cache);
        // Ticket 2 covers both kinds of text: a subject that had to be unescaped and an author
        // name that did not.
        kept = json::copy_out(cache->issues.at(2));
        clone = cache->clone();
    }
    // The dropped cache's pages serve the next load and are written over.
    json::Buffer other = json::Buffer::of(std::string(two_tickets().size(), ' ') + "{}");
    // The leading spaces are valid JSON and make this text two bytes longer than the earlier one,
    // so it reaches over the full length of the old text.
    ASSERT_TRUE(Cache::decode(other));
    EXPECT_EQ(kept.value.subject, "Ticket \"2\"");
    EXPECT_EQ(kept.value.author.name, "Anna Kowalska");
    EXPECT_EQ(clone->issues.at(1).subject, "Ticket 1");
    EXPECT_EQ(clone->issues.size(), 2u);
}

TEST(CacheStorage, TicketsAreSortedByIdAndALaterEntryWins) {
    // Ids arrive as 9, 3, 9, 5, so the reading has both to sort and to drop the first 9; only the
    // second one carries hours.
    const auto read = read_both<Cache>("{\"issues\":{\"9\":" + support::ticket_json(9) + ",\"3\":" + support::ticket_json(3) +
                                       ",\"9\":" + support::ticket_json(9, R"("estimated_hours":2,)") + ",\"5\":" +
                                       support::ticket_json(5) + "}}");
    ASSERT_TRUE(read);
    std::vector<model::Id> ids;
    for (const auto& [id, ticket] : read->issues) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<model::Id>{3, 5, 9}));
    EXPECT_EQ(read->issues.at(9).estimated_hours, 2.0);
    EXPECT_TRUE(read->issues.contains(5));
    // The absent 4 falls between 3 and 5: find must give the end and not the next larger id.
    EXPECT_EQ(read->issues.find(4), read->issues.end());
    EXPECT_THROW((void)read->issues.at(4), std::out_of_range);
}

}  // namespace

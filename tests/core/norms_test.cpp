// Status norms: the stays learned from the tickets' history, the usual stay of one ticket against
// an injected "now", and the status learned as "resolved". Dates lie in February 2024, a month
// without holidays in the default calendar; times are at noon UTC so local dates agree.
#include "core/norms.h"

#include <gtest/gtest.h>

#include "helpers/local_clock.h"
#include "support/tickets.h"

// Readable failures instead of byte dumps.
namespace norms {
void PrintTo(const StatusNorm& norm, std::ostream* out) {
    *out << "{next:";
    for (const auto& [to, count] : norm.next) *out << " " << to << "x" << count;
    *out << ", days:";
    for (const std::uint32_t day : norm.days) *out << " " << day;
    *out << ", open: " << norm.open.size() << ", samples: " << norm.samples << "}";
}
void PrintTo(const Usual& usual, std::ostream* out) { *out << json::dump(json::encode(usual)); }
}  // namespace norms

namespace core_norms_test {

using namespace std::chrono;
using norms::Key;
using norms::Norms;
using norms::StatusNorm;
using support::move;
using support::ticket;

model::Instant noon(unsigned day_of_february) {
    return sys_days(year(2024) / 2 / day(day_of_february)) + hours(12);
}

std::string text(unsigned day_of_february) { return fmt::format("2024-02-{:02}T12:00:00Z", day_of_february); }

TEST(Norms, LearnsCompletedStaysAndRunningOnes) {
    std::map<norms::Id, model::Issue> tickets;
    // Mon 5 -> Wed 7 in status 1, Wed 7 -> Mon 12 in status 2 (Thu, Fri, Mon), then status 3.
    model::Issue moved = ticket(1, 10, 3, text(5));
    move(moved, 30, text(12), 2, 3);  // out of file order: sorted by journal id
    move(moved, 10, text(7), 1, 2);
    move(moved, 11, text(8), 2, 2);                        // the same status again
    move(moved, 12, text(8), "2", std::string());          // an empty new value
    move(moved, 13, text(8), "2", std::string("closed"));  // not an id
    tickets.emplace(1, moved);
    // Never moved: a running stay in status 2 from its creation.
    tickets.emplace(2, ticket(2, 10, 2, text(6)));
    // Another project keeps its own norms.
    model::Issue other = ticket(3, 11, 2, text(5));
    move(other, 30, text(6), 1, 2);
    tickets.emplace(3, other);

    const Norms norms = norms::compute(tickets);
    ASSERT_EQ(norms.stays.size(), 3u);
    EXPECT_EQ(norms.stays.at(Key{10, 1}), (StatusNorm{{{2, 1}}, {2}, {}, 1}));
    EXPECT_EQ(norms.stays.at(Key{10, 2}), (StatusNorm{{{3, 1}}, {3}, {noon(6)}, 1}));
    EXPECT_EQ(norms.stays.at(Key{11, 1}), (StatusNorm{{{2, 1}}, {1}, {}, 1}));
    EXPECT_FALSE(norms.stays.contains(Key{10, 3}));  // only running stays: no norm
}

TEST(Norms, EntryStatusIsTheFirstChangesOldValue) {
    // Created in status 7 by the first change's old value, although the ticket now says 9.
    model::Issue issue = ticket(1, 10, 9, text(5));
    move(issue, 1, text(6), 7, 9);
    const Norms norms = norms::compute({{1, issue}});
    EXPECT_TRUE(norms.stays.contains(Key{10, 7}));
}

TEST(Norms, AnUnreadableTimeEndsTheStayUnrecordedAndLeavesTheNextWithoutStart) {
    model::Issue broken = ticket(1, 10, 3, text(5));
    move(broken, 1, "yesterday", 1, 2);
    move(broken, 2, text(9), 2, 3);
    // A second ticket gives status 3 a completed stay, so its running stays show.
    model::Issue helper = ticket(2, 10, 4, text(5));
    move(helper, 3, text(6), 3, 4);
    const Norms norms = norms::compute({{1, broken}, {2, helper}});
    EXPECT_FALSE(norms.stays.contains(Key{10, 1}));
    EXPECT_FALSE(norms.stays.contains(Key{10, 2}));
    EXPECT_EQ(norms.stays.at(Key{10, 3}).open, (std::vector<model::Instant>{noon(9)}));

    model::Issue no_creation = ticket(3, 10, 2, "not a time");
    move(no_creation, 4, text(9), 1, 2);
    EXPECT_TRUE(norms::compute({{3, no_creation}}).stays.empty());
}

// A norm of status 2 in project 10 with the given completed stays.
Norms norm_of(std::vector<std::uint32_t> days, std::vector<model::Instant> open = {}) {
    Norms norms;
    StatusNorm norm;
    norm.samples = days.size();
    norm.days = std::move(days);
    norm.open = std::move(open);
    norm.next = {{3, norm.samples}};
    norms.stays.emplace(Key{10, 2}, norm);
    return norms;
}

TEST(Norms, UsualStayAgainstNow) {
    model::Issue issue = ticket(1, 10, 2, text(1));
    move(issue, 1, text(5), 1, 2);  // in status 2 since Monday the 5th

    struct Case {
        const char* name;
        Norms norms;
        model::Instant now;
        std::optional<norms::Usual> usual;
    };
    const std::string status = "Status 2";
    const std::vector<model::Instant> eight_long(8, noon(5));  // 10 working days before the 19th
    const Case cases[] = {
        {"seven samples", norm_of({1, 2, 2, 3, 3, 3, 5}), noon(12), std::nullopt},
        {"eight samples", norm_of({1, 2, 2, 3, 3, 3, 5, 8}), noon(12), norms::Usual{status, 8, 3, 5, 5}},
        {"survival lands on one half", norm_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), noon(12), norms::Usual{status, 10, 5, 8, 5}},
        {"long running stays keep survival above one half", norm_of({1, 1, 1, 1, 1, 1, 1, 1}, std::vector(20, noon(5))),
         noon(19), std::nullopt},
        {"one half but never one fifth: slow is the longest stay", norm_of({1, 1, 1, 1, 1, 1, 1, 1}, eight_long), noon(19),
         norms::Usual{status, 8, 1, 10, 10}},
        {"a running stay started after now counts as none", norm_of({1, 2, 2, 3, 3, 3, 5, 8}, {noon(20)}), noon(12),
         norms::Usual{status, 8, 3, 5, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.norms.usual(issue, c.now), c.usual) << c.name;

    model::Issue elsewhere = issue;
    elsewhere.project.id = 11;
    EXPECT_FALSE(norm_of({1, 2, 2, 3, 3, 3, 5, 8}).usual(elsewhere, noon(12)));
}

// Stays are counted between local dates of the team's calendar: a time just before midnight UTC
// is already the next day in Warsaw, and a holiday is no working day.
TEST(Norms, StaysCountWorkingDaysBetweenLocalDates) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({year(2024) / 2 / 14}));
    const auto at = [](const char* text) { return workdays::parse(text)->instant; };

    // Created Friday the 9th 00:30 in Warsaw (Thursday in UTC); to status 2 on Monday the 12th;
    // to status 3 on Friday the 16th 00:30 in Warsaw, over the holiday on the 14th.
    model::Issue issue = ticket(1, 10, 3, "2024-02-08T23:30:00Z");
    move(issue, 1, text(12), 1, 2);
    move(issue, 2, "2024-02-15T23:30:00Z", 2, 3);
    const Norms norms = norms::compute({{1, issue}});
    EXPECT_EQ(norms.stays.at(Key{10, 1}), (StatusNorm{{{2, 1}}, {1}, {}, 1}));
    EXPECT_EQ(norms.stays.at(Key{10, 2}), (StatusNorm{{{3, 1}}, {3}, {}, 1}));
    EXPECT_EQ(norms.stays.size(), 2u);

    // In status 2 since Tuesday the 13th 00:30 in Warsaw, "now" Saturday the 17th 00:30: the
    // 15th and 16th are working days, the 14th is not. Eight stays still running as long make
    // survival stop at one half, so slow is the longest of them.
    model::Issue waiting = ticket(2, 10, 2, text(1));
    move(waiting, 1, "2024-02-12T23:30:00Z", 1, 2);
    const Norms running = norm_of({1, 1, 1, 1, 1, 1, 1, 1}, std::vector(8, at("2024-02-12T23:30:00Z")));
    EXPECT_EQ(running.usual(waiting, at("2024-02-16T23:30:00Z")), (norms::Usual{"Status 2", 8, 1, 2, 2}));
}

TEST(Norms, NoteOnAStay) {
    const norms::Usual usual{"In progress", 8, 3, 5, 5};
    EXPECT_FALSE(usual.note(false));
    EXPECT_EQ(usual.note(true), (norms::StayNote{norms::StayNote::Kind::UpTo, usual}));
    norms::Usual longer = usual;
    longer.now = 6;
    EXPECT_EQ(longer.note(false), (norms::StayNote{norms::StayNote::Kind::Longer, longer}));
    EXPECT_EQ(json::dump(json::encode(*longer.note(false))),
              R"({"kind":"longer","status":"In progress","median":3,"slow":5,"samples":8,"now":6})");
}

TEST(Norms, StatusSince) {
    model::Issue issue = ticket(1, 10, 2, text(1));
    EXPECT_EQ(norms::status_since(issue), text(1));  // never set by a journal
    move(issue, 5, text(5), 1, 2);
    move(issue, 7, text(7), 2, 3);
    move(issue, 6, text(9), 3, 2);  // moved back; greatest id wins, not file order
    EXPECT_EQ(norms::status_since(issue), text(9));
    move(issue, 6, text(12), 3, 2);  // equal id: the later one in the list
    EXPECT_EQ(norms::status_since(issue), text(12));
}

TEST(Norms, SmallRules) {
    const std::vector<std::uint32_t> one{4};
    for (std::uint32_t p : {1u, 50u, 100u}) EXPECT_EQ(norms::nearest_rank(one, p), 4u);
    const std::vector<std::uint32_t> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(norms::nearest_rank(ten, 50), 5u);
    EXPECT_EQ(norms::nearest_rank(ten, 1), 1u);
    EXPECT_EQ(norms::nearest_rank(ten, 91), 10u);

    EXPECT_EQ(norms::ranked({{7, 2}, {3, 5}, {5, 2}}), (std::vector<std::pair<norms::Id, std::uint64_t>>{{3, 5}, {5, 2}, {7, 2}}));

    struct Case {
        const char* text;
        std::optional<norms::Id> id;
    };
    const Case ids[] = {{"12", 12}, {"+12", 12}, {"007", 7}, {"18446744073709551615", 18446744073709551615ull},
                        {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"-1", std::nullopt},
                        {"1 ", std::nullopt}, {"18446744073709551616", std::nullopt}, {"++1", std::nullopt}};
    for (const Case& c : ids) EXPECT_EQ(norms::id_of(c.text), c.id) << c.text;

    EXPECT_FALSE(norms::survival({}, {}, 0.5).found);
    const std::vector<std::uint32_t> days{1, 1, 1, 1, 2, 2, 2, 2};
    EXPECT_EQ(norms::survival(days, {}, 0.5).day, 1u);
    const std::vector<std::uint32_t> open{9, 0, 4};  // any order
    const auto censored = norms::survival(days, open, 0.5);
    EXPECT_TRUE(censored.found);
    EXPECT_EQ(censored.day, 2u);
}

// Transitions: `from` -> `to` counted `count` times in project 10.
Norms transitions(std::initializer_list<std::tuple<norms::Id, norms::Id, std::uint64_t>> moves) {
    Norms norms;
    for (const auto& [from, to, count] : moves) {
        StatusNorm& norm = norms.stays[Key{10, from}];
        norm.next.emplace_back(to, count);
        norm.samples += count;
    }
    return norms;
}

TEST(Norms, ResolvedStatusIsTheWorkedStatusThatLeadsToClosed) {
    model::Lookups lookups;
    lookups.closed_status_ids = std::set<norms::Id>{5};
    lookups.initial_status_id = 1;
    // New (1) -> In progress (2) -> Resolved (3) -> Closed (5), with one reopening.
    const Norms flow = transitions({{1, 2, 10}, {2, 3, 10}, {3, 5, 9}, {3, 2, 1}});
    EXPECT_EQ(flow.resolved_status(lookups), 3u);
    EXPECT_FALSE(flow.resolved_status(model::Lookups{}));  // no closed statuses known

    model::Lookups no_initial = lookups;
    no_initial.initial_status_id.reset();
    EXPECT_EQ(flow.resolved_status(no_initial), 3u);

    // Seven entries are too few.
    EXPECT_FALSE(transitions({{2, 3, 7}, {3, 5, 7}}).resolved_status(lookups));
    // Most stays must leave towards a closed status.
    EXPECT_FALSE(transitions({{2, 3, 10}, {3, 5, 5}, {3, 2, 5}}).resolved_status(lookups));
    // Equal share and entries: the smaller id.
    EXPECT_EQ(transitions({{2, 4, 10}, {2, 3, 10}, {3, 5, 10}, {4, 5, 10}}).resolved_status(lookups), 3u);
    // A larger share of worked entries wins over the smaller id.
    EXPECT_EQ(transitions({{2, 4, 10}, {2, 3, 8}, {1, 3, 2}, {3, 5, 10}, {4, 5, 10}}).resolved_status(lookups), 4u);
    // On an equal share, more entries win.
    EXPECT_EQ(transitions({{2, 4, 20}, {2, 3, 10}, {3, 5, 10}, {4, 5, 20}}).resolved_status(lookups), 4u);
}

TEST(Norms, LearnResolvedRespectsWhatTheServerOrVelmoraSaid) {
    model::Lookups lookups;
    lookups.closed_status_ids = std::set<norms::Id>{5};
    const Norms flow = transitions({{2, 3, 10}, {3, 5, 10}});

    model::Lookups learned = lookups;
    EXPECT_EQ(flow.learn_resolved(learned), 3u);
    EXPECT_EQ(learned.learned_resolved_status_id, 3u);

    model::Lookups kept = lookups;
    kept.learned_resolved_status_id = 9;
    EXPECT_EQ(flow.learn_resolved(kept), 9u);

    model::Lookups named = lookups;
    named.resolved_status_id = 4;
    named.learned_resolved_status_id = 9;
    EXPECT_FALSE(flow.learn_resolved(named));
    EXPECT_FALSE(named.learned_resolved_status_id);

    model::Lookups overridden = lookups;
    overridden.resolved_override = 6;
    EXPECT_FALSE(flow.learn_resolved(overridden));
}

}  // namespace

// The reference tables: reading them strictly, and the three rules other parts ask of them.
#include "core/model/lookups.h"

#include <gtest/gtest.h>

#include "core/model/me.h"

#include "support/read_both.h"

namespace core_model_lookups_test {

using model::Lookups;
using support::read_both;

Lookups lookups(const char* text) {
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void. A
    // refused text is reported and the test goes on with empty tables.
    auto read = read_both<Lookups>(text);
    EXPECT_TRUE(read) << text;
    return read ? *read : Lookups{};
}

TEST(Lookups, ReadsTablesKeyedByDecimalIds) {
    // A key repeated inside a table is allowed and the last value wins, so status 1 is "New". The
    // list `priority_order` keeps its order and its repeated 3, while the set `issue_people` folds
    // the two 5s into one. `logins` is accepted in the text but not taken over, and the unknown
    // `other` is skipped.
    const Lookups read = lookups(
        R"({"statuses":{"1":"Nowy","1":"New","10":"Done"},"other":[1,{"a":2}],"priority_order":[3,1,3],
            "issue_people":[5,5,2],"logins":{"1":"x"},"resolved_status_id":null,"tracker_initial":{"4":1}})");
    EXPECT_EQ(read.statuses, (std::map<model::Id, std::string>{{1, "New"}, {10, "Done"}}));
    EXPECT_EQ(read.priority_order, (std::vector<model::Id>{3, 1, 3}));
    EXPECT_EQ(read.issue_people, (std::set<model::Id>{2, 5}));
    EXPECT_TRUE(read.logins.empty());
    EXPECT_FALSE(read.resolved_status_id);
    EXPECT_EQ(read.tracker_initial, (std::map<model::Id, model::Id>{{4, 1}}));
    EXPECT_EQ(lookups("{}"), Lookups{});
}

TEST(Lookups, RefusesBadKeysNullTablesAndRepeatedFields) {
    // Table keys must be the plain decimal form of an unsigned 64-bit id: no sign, space,
    // exponent, fraction or leading zero. So one id cannot appear under two spellings. Unlike a
    // key inside a table, a repeated field of the record itself is refused.
    const char* refused[] = {
        R"({"statuses":null})",
        R"({"statuses":{},"statuses":{}})",
        R"({"statuses":{"01":"a"}})",
        R"({"statuses":{"+1":"a"}})",
        R"({"statuses":{" 1":"a"}})",
        R"({"statuses":{"1.0":"a"}})",
        R"({"statuses":{"1e1":"a"}})",
        R"({"statuses":{"-1":"a"}})",
        R"({"statuses":{"18446744073709551616":"a"}})",
        R"({"members":{"10":null}})",
        R"({"closed_status_ids":[1,-2]})",
        R"({"issue_people":["5"]})",
    };
    for (const char* text : refused) EXPECT_FALSE(read_both<Lookups>(text)) << text;
    // A single "0" has no leading zero to refuse, and the second key is the largest id that fits.
    EXPECT_TRUE(read_both<Lookups>(R"({"statuses":{"0":"a","18446744073709551615":"b"}})"));
}

TEST(Lookups, DoneForAssignee) {
    struct Case {
        const char* lookups;
        std::vector<model::Id> done;
        std::vector<model::Id> not_done;
    };
    // A status is done if it is closed or if it is the one resolved status. That one is the
    // override if given, else `resolved_status_id`, else the learned id: with override 7 the named
    // 3 no longer counts, and with 3 named the learned 9 does not. Status names play no part, so
    // one called "Closed" is not done while the closed ids are unknown.
    const Case cases[] = {
        {"{}", {}, {0, 1, 3}},
        {R"({"closed_status_ids":[],"resolved_status_id":3})", {3}, {5}},
        {R"({"closed_status_ids":[5,6,5],"resolved_status_id":3})", {5, 6, 3}, {4}},
        {R"({"resolved_override":7,"resolved_status_id":3})", {7}, {3}},
        {R"({"resolved_status_id":3,"learned_resolved_status_id":9})", {3}, {9}},
        {R"({"learned_resolved_status_id":9})", {9}, {1, 3}},
        {R"({"closed_status_ids":null,"statuses":{"5":"Closed"}})", {}, {5}},
    };
    for (const Case& c : cases) {
        const Lookups read = lookups(c.lookups);
        for (model::Id status : c.done) EXPECT_TRUE(read.done_for_assignee(status)) << c.lookups << " " << status;
        for (model::Id status : c.not_done) EXPECT_FALSE(read.done_for_assignee(status)) << c.lookups << " " << status;
    }
}

TEST(Lookups, BotNeedsMembershipDataAndAStranger) {
    struct Case {
        const char* lookups;
        model::Id user, project;
        bool bot;
    };
    // A user is a bot only if the project has a member list and the user is found neither in any
    // project's list nor in `issue_people`. User 4 is therefore no bot in project 10 when listed
    // under project 11, nor in project 11 when that has no list. An empty list still counts as
    // data and makes 4 a bot.
    const Case cases[] = {
        {"{}", 4, 10, false},
        {R"({"members":{"10":[1,2]},"issue_people":[3]})", 1, 10, false},
        {R"({"members":{"10":[1,2]},"issue_people":[3]})", 3, 10, false},
        {R"({"members":{"10":[1,2]},"issue_people":[3]})", 4, 10, true},
        {R"({"members":{"10":[1,2]},"issue_people":[3]})", 4, 11, false},
        {R"({"members":{"10":[1],"11":[4]}})", 4, 10, false},
        {R"({"members":{"10":[]}})", 4, 10, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lookups(c.lookups).bot(c.user, c.project), c.bot) << c.lookups << " " << c.user << "@" << c.project;
    }
}

TEST(Lookups, UserNameFallsBackToTheId) {
    const Lookups read = lookups(R"({"users":{"42":"","7":"Łukasz Nowak"}})");
    // The fallback depends on a missing entry, not on an empty name.
    EXPECT_EQ(read.user_name(42), "");
    EXPECT_EQ(read.user_name(7), "Łukasz Nowak");
    EXPECT_EQ(read.user_name(43), "user #43");
    EXPECT_EQ(Lookups{}.user_name(42), "user #42");
}

TEST(Lookups, MeNeedsAllThreeKeys) {
    struct Case {
        const char* text;
        std::optional<model::Me> read;
    };
    // `nullopt` stands for a refused text. Unknown keys such as `mail` are skipped, and the array
    // form must hold all three values.
    const Case cases[] = {
        {R"({"id":3,"login":"anowak","name":"Agnieszka Nowak","mail":["a@example.pl"]})", model::Me{3, "anowak", "Agnieszka Nowak"}},
        {R"([5,"jsmith","James Smith"])", model::Me{5, "jsmith", "James Smith"}},
        {R"({"id":3,"login":"anowak"})", std::nullopt},
        {R"({"id":3,"login":"anowak","name":null})", std::nullopt},
        {R"({"id":-3,"login":"anowak","name":"A"})", std::nullopt},
        {R"({"id":"3","login":"anowak","name":"A"})", std::nullopt},
        {R"({"id":3,"id":3,"login":"anowak","name":"A"})", std::nullopt},
        {R"([5,"jsmith"])", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(read_both<model::Me>(c.text), c.read) << c.text;
    // People are a plain list: the same person twice stays two entries, and one null entry refuses
    // the whole list.
    EXPECT_EQ(read_both<model::People>(R"([{"id":1,"login":"a","name":"A"},{"id":1,"login":"a","name":"A"}])")->size(), 2u);
    EXPECT_FALSE(read_both<model::People>(R"([{"id":1,"login":"a","name":"A"},null])"));
}

TEST(Lookups, RoleRuleNeedsBothIds) {
    // Extra keys such as `note` do no harm, but a rule without its status is refused.
    EXPECT_FALSE(read_both<model::RoleRule>(R"({"projectId":2})"));
    EXPECT_EQ(read_both<model::RoleRule>(R"({"projectId":2,"statusId":5,"note":"x"})"), (model::RoleRule{2, 5}));
}

}  // namespace

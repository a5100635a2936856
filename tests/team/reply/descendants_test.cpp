// The tickets below a ticket: the one walk down a parent-to-children index gives what repeated
// passes over all tickets in ascending id order give, whatever the shape of the links.
#include "team/reply/descendants.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace team_reply_descendants_test {

using Links = std::vector<std::pair<model::Id, std::optional<model::Id>>>;  // ticket, its parent

model::Tickets tickets(const Links& links) {
    model::Tickets out;
    for (const auto& [id, parent] : links) {
        model::Issue& ticket = out.append(id);
        ticket.id = id;
        if (parent) ticket.parent = model::Named{*parent, ""};
    }
    out.settle();
    return out;
}

// The rule as first stated: passes in ascending id order, each adding every ticket whose parent
// is in the set, until a pass adds nothing; then the root is taken out.
std::set<model::Id> by_passes(const model::Tickets& all, model::Id root) {
    std::set<model::Id> found = {root};
    for (bool added = true; added;) {
        added = false;
        for (const auto& [id, ticket] : all) {
            if (ticket.parent && found.contains(ticket.parent->id) && found.insert(id).second) added = true;
        }
    }
    found.erase(root);
    return found;
}

TEST(Descendants, TheWalkFindsWhatThePassesFind) {
    struct Case {
        const char* shape;
        Links links;
        model::Id root;
        std::set<model::Id> expected;
    };
    const std::vector<Case> cases = {
        {"two levels", {{1, {}}, {2, 1}, {3, 2}, {4, {}}}, 1, {2, 3}},
        {"child listed before parent", {{1, 3}, {2, {}}, {3, 5}, {5, {}}}, 5, {1, 3}},
        {"an uncached middle hides what is below it", {{1, {}}, {3, 2}, {4, 3}}, 1, {}},
        {"a loop back to the root", {{1, 2}, {2, 1}}, 1, {2}},
        {"a ticket its own parent", {{1, 1}, {2, 1}}, 1, {2}},
        {"a root that is not cached", {{2, 7}, {3, 2}}, 7, {2, 3}},
        {"no children", {{1, {}}, {2, {}}}, 2, {}},
    };
    for (const Case& c : cases) {
        const model::Tickets all = tickets(c.links);
        EXPECT_EQ(reply::descendants(all, c.root), c.expected) << c.shape;
        EXPECT_EQ(reply::descendants(all, c.root), by_passes(all, c.root)) << c.shape;
    }
}

TEST(Descendants, AgreesWithThePassesOnRandomForestsAndLoops) {
    std::mt19937 random(20);
    for (int round = 0; round < 200; ++round) {
        const int count = 1 + static_cast<int>(random() % 30);
        Links links;
        for (int id = 1; id <= count; ++id) {
            const auto pick = random() % (count + 6);  // some without a parent, some with an uncached one
            links.emplace_back(id, pick < 4 ? std::nullopt : std::optional<model::Id>(pick - 3));
        }
        const model::Tickets all = tickets(links);
        const model::Id root = 1 + random() % (count + 2);
        EXPECT_EQ(reply::descendants(all, root), by_passes(all, root)) << "round " << round;
    }
}

TEST(Descendants, ALongChainListedChildBeforeParentIsWalkedOnce) {
    Links links;
    constexpr model::Id kLength = 20000;
    for (model::Id id = 1; id < kLength; ++id) links.emplace_back(id, id + 1);
    links.emplace_back(kLength, std::nullopt);
    const std::set<model::Id> below = reply::descendants(tickets(links), kLength);
    EXPECT_EQ(below.size(), kLength - 1);
    EXPECT_TRUE(below.contains(1));
}

}  // namespace

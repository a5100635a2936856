// The tool catalogue: whole listings against golden files for both server kinds and both states of
// the log-comment switch, and the frame every entry shares.
#include "team/mcp/catalogue.h"

#include <gtest/gtest.h>
#include <re2/re2.h>

#include <set>
#include <string>
#include <vector>

#include "core/instance.h"
#include "core/json/writer.h"
#include "helpers/golden.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "team/mcp/presets.h"
#include "team/mcp/process.h"
#include "team/mcp/tool.h"
#include "team/mcp/tools/revise_proposal.h"
#include "team/reminded.h"

namespace team_mcp_catalogue_test {

using mcp::CatalogueContext;
using mcp::ServerWords;

// A fixed preset line for the tests that only need some text there.
constexpr std::string_view kPresets =
    "afternoon = today at 15:00, morning = the next workday at 09:00, next week = next Monday at 09:00, their usual "
    "time = 10:30 on the next workday, or today if it is still ahead";

// The quick reminder times as the menu offers them on Wednesday 11 June 2025 at 10:17 in Warsaw,
// with no habit log and no holidays.
std::string presets_at_a_fixed_now() {
    // Zone, calendar and directory are named objects so that they last until the return expression
    // has been computed. Without the first two the phrases would depend on the machine's time zone
    // and on the holidays of the day.
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    const testing_clock::WithCalendar calendar(testing_clock::no_holidays());
    const testing_files::TempDir shared;
    return mcp::reminder_phrases(
        reminded::presets_with(ticket_reminders::Store(shared.path()), testing_clock::local("2025-06-11T10:17:45")));
}

// Expects every entry to have a text under "name"; the pointer from find is used unchecked.
std::vector<std::string> names_of(const json::Value& entries) {
    std::vector<std::string> names;
    for (const json::Value& entry : entries.as_array()) names.push_back(entry.find("name")->as_string());
    return names;
}

// Keeps the order in which the object holds its members, so comparing the result checks the order
// of keys as well as their presence.
std::vector<std::string> keys_of(const json::Value& object) {
    std::vector<std::string> keys;
    for (const json::Member& member : object.as_object()) keys.push_back(member.key);
    return keys;
}

// The result refers into entries, so the listing must be a variable that outlives it. An unknown
// name marks the test as failed and gives a null value, which is static so that the reference
// stays valid.
const json::Value& entry_named(const json::Value& entries, std::string_view name) {
    for (const json::Value& entry : entries.as_array()) {
        if (entry.find("name")->as_string() == name) return entry;
    }
    static const json::Value none;
    ADD_FAILURE() << "no entry " << name;
    return none;
}

// Like entry_named, this returns a reference into the listing passed in.
const json::Value& properties_of(const json::Value& entries, std::string_view name) {
    return *entry_named(entries, name).find("inputSchema")->find("properties");
}

TEST(Catalogue, WholeListingsMatchGoldenFiles) {
    struct Case {
        std::string file;
        ServerWords words;
        bool log_comment;
    };
    // Two server kinds times two switch states, one golden file for each pair.
    const std::vector<Case> cases = {
        {"redmine-comment.json", ServerWords::redmine(), true},
        {"redmine-no-comment.json", ServerWords::redmine(), false},
        {"easy8-comment.json", ServerWords::easy8(), true},
        {"easy8-no-comment.json", ServerWords::easy8(), false},
    };
    // Computed once for all four listings. The golden files contain these phrases, so a changing
    // clock would make them differ from run to run.
    const std::string presets = presets_at_a_fixed_now();
    // Checked before the golden files, so a change in the phrases shows up here by itself instead
    // of as four differing listings. Unlike kPresets, the line has no usual time, as the store is
    // empty.
    ASSERT_EQ(presets,
              "in an hour = now plus one hour, afternoon = today at 15:00, morning = the next workday at 09:00, next "
              "week = next Monday at 09:00");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const json::Value listing = mcp::catalogue({c.words, presets, c.log_comment});
        // Indented output puts a changed property on its own line in the golden file.
        golden::check("catalogue/" + c.file, json::pretty(listing));
    }
}

TEST(Catalogue, ListsTheTwentySevenToolsInOrder) {
    const std::vector<std::string> expected = {
        "team_stuck", "my_tickets", "ticket", "person", "search_tickets", "subtasks", "team_load", "team_history",
        "on_screen", "moved_this_week", "my_notes", "my_day", "proposals", "propose_log_time", "propose_estimate",
        "propose_story_points", "propose_hand_off", "propose_nudge", "propose_reminder", "propose_note",
        "propose_quiet", "propose_comment", "propose_issue", "propose_field", "propose_roadmap", "revise_proposal",
        "withdraw_proposal",
    };
    // The switch is on here, but the names do not depend on it: it changes properties and a
    // description, not which tools exist.
    const json::Value entries = mcp::catalogue({ServerWords::easy8(), kPresets, true});
    EXPECT_EQ(names_of(entries), expected);
}

TEST(Catalogue, EveryEntryHasTheSharedFrame) {
    // Both states are walked because the switch rewrites the schemas of propose_log_time and
    // revise_proposal.
    for (const bool log_comment : {true, false}) {
        const json::Value entries = mcp::catalogue({ServerWords::redmine(), kPresets, log_comment});
        for (const json::Value& entry : entries.as_array()) {
            SCOPED_TRACE(entry.find("name")->as_string());
            // The whole key list is compared, so an added, missing or reordered key fails, in the
            // entry and in its schema below.
            EXPECT_EQ(keys_of(entry), (std::vector<std::string>{"name", "description", "inputSchema"}));
            const json::Value& schema = *entry.find("inputSchema");
            EXPECT_EQ(keys_of(schema), (std::vector<std::string>{"type", "properties", "required", "additionalProperties"}));
            EXPECT_EQ(*schema.find("type"), json::Value("object"));
            EXPECT_EQ(*schema.find("additionalProperties"), json::Value(false));
            // Every required name is a property.
            for (const json::Value& required : schema.find("required")->as_array()) {
                // As additionalProperties is false, a required name without a property would make
                // a schema that no arguments can satisfy.
                EXPECT_NE(schema.find("properties")->find(required.as_string()), nullptr) << required.as_string();
            }
        }
    }
}

// Taking comment out does not shift the later keys: the last one moves into the gap. For
// propose_log_time, issueId, hours, comment, spentOn, why becomes issueId, hours, why, spentOn.
// The expected lists pin this order.
TEST(Catalogue, LogCommentSwitchMovesTheLastPropertyIntoCommentsPlace) {
    const json::Value on = mcp::catalogue({ServerWords::easy8(), kPresets, true});
    const json::Value off = mcp::catalogue({ServerWords::easy8(), kPresets, false});
    EXPECT_EQ(keys_of(properties_of(on, "propose_log_time")),
              (std::vector<std::string>{"issueId", "hours", "comment", "spentOn", "why"}));
    EXPECT_EQ(keys_of(properties_of(off, "propose_log_time")), (std::vector<std::string>{"issueId", "hours", "why", "spentOn"}));
    EXPECT_EQ(keys_of(properties_of(off, "revise_proposal")),
              (std::vector<std::string>{"id", "why", "hours", "value", "spentOn", "points", "assigneeId", "statusId",
                                        "note", "personId", "text", "at", "title", "description"}));
    // Index 3 is the place that value holds in the list above when the switch is off.
    EXPECT_EQ(keys_of(properties_of(on, "revise_proposal")).at(3), "comment");

    // The description names the fields as well, so it has to follow the switch; otherwise an agent
    // would be told of a comment the schema does not accept.
    const std::string revise_on = entry_named(on, "revise_proposal").find("description")->as_string();
    const std::string revise_off = entry_named(off, "revise_proposal").find("description")->as_string();
    EXPECT_NE(revise_on.find("logTime takes hours, comment, spentOn (a day"), std::string::npos);
    EXPECT_NE(revise_off.find("logTime takes hours, spentOn (a day"), std::string::npos);

    // Nothing else changes with the switch.
    for (std::size_t i = 0; i < on.as_array().size(); ++i) {
        const std::string name = on.as_array()[i].find("name")->as_string();
        // These two are the tools checked above; all others must be identical down to the text of
        // their JSON.
        if (name == "propose_log_time" || name == "revise_proposal") continue;
        EXPECT_EQ(json::dump(on.as_array()[i]), json::dump(off.as_array()[i])) << name;
    }
}

TEST(Catalogue, PresetsChangeOnlyTheReminderDescription) {
    const json::Value one = mcp::catalogue({ServerWords::easy8(), "afternoon = today at 15:00", true});
    const json::Value other = mcp::catalogue({ServerWords::easy8(), "morning = the next workday at 08:00", true});
    for (std::size_t i = 0; i < one.as_array().size(); ++i) {
        const json::Value& a = one.as_array()[i];
        const json::Value& b = other.as_array()[i];
        const std::string name = a.find("name")->as_string();
        EXPECT_EQ(json::dump(*a.find("inputSchema")), json::dump(*b.find("inputSchema"))) << name;
        // Compares two truth values: the descriptions must be equal for every tool but
        // propose_reminder, and must differ for that one. A reminder description that ignored the
        // presets would fail too.
        EXPECT_EQ(*a.find("description") == *b.find("description"), name != "propose_reminder") << name;
    }
    // Shows where the phrases land: between the fixed words "offers: " and the full stop before
    // "Map", taken over unchanged.
    const std::string reminder = entry_named(other, "propose_reminder").find("description")->as_string();
    EXPECT_NE(reminder.find("The user's reminder menu offers: morning = the next workday at 08:00. Map"), std::string::npos);
}

TEST(Catalogue, ServerKindNamesTheTicketNumber) {
    const json::Value easy8 = mcp::catalogue({ServerWords::easy8(), kPresets, true});
    const json::Value redmine = mcp::catalogue({ServerWords::redmine(), kPresets, true});
    EXPECT_EQ(*properties_of(easy8, "ticket").find("id")->find("description"), json::Value("Easy8 ticket number"));
    EXPECT_EQ(*properties_of(redmine, "ticket").find("id")->find("description"), json::Value("Redmine ticket number"));
    // The article changes with the name, "a Redmine" but "an Easy8", so replacing the name alone
    // would not be enough.
    EXPECT_NE(entry_named(redmine, "propose_comment").find("description")->as_string().find("on a Redmine ticket."),
              std::string::npos);
    EXPECT_NE(entry_named(easy8, "propose_comment").find("description")->as_string().find("on an Easy8 ticket."),
              std::string::npos);
    // Not a word of the other kind anywhere.
    EXPECT_EQ(json::dump(easy8).find("Redmine"), std::string::npos);
    // The search runs over the whole dumped listing, which covers names, descriptions and schemas
    // at any depth.
    EXPECT_EQ(json::dump(redmine).find("Easy8"), std::string::npos);
}

// mcp::tools takes no server words and picks them from the current instance kind at the moment of
// the call. The kind is therefore set before each call, and Easy8 comes last so that it is the
// kind left behind.
TEST(Catalogue, ToolsTakeTheServerKindOfTheRequest) {
    instance::set_current(instance::Kind::Redmine);
    const json::Value redmine = mcp::tools(kPresets, true);
    instance::set_current(instance::Kind::Easy8);
    const json::Value easy8 = mcp::tools(kPresets, true);
    EXPECT_EQ(json::dump(redmine), json::dump(mcp::catalogue({ServerWords::redmine(), kPresets, true})));
    EXPECT_EQ(json::dump(easy8), json::dump(mcp::catalogue({ServerWords::easy8(), kPresets, true})));
}

TEST(Catalogue, PersonPatternAdmitsOnlyPseudonymTokens) {
    const json::Value entries = mcp::catalogue({ServerWords::easy8(), kPresets, true});
    const json::Value& person = *properties_of(entries, "person").find("personId");
    const RE2 pattern(person.find("pattern")->as_string());
    // A pattern that does not compile matches nothing, and the cases that expect no match would
    // then pass for the wrong reason.
    ASSERT_TRUE(pattern.ok());
    struct Case {
        std::string text;
        bool matches;
    };
    for (const Case& c : std::vector<Case>{{"Person-0", true}, {"Person-42", true}, {"Person-", false},
                                           {"person-3", false}, {"Person-3x", false}, {"xPerson-3", false}}) {
        // PartialMatch accepts a match anywhere in the text, as a JSON Schema pattern does.
        // "Person-3x" and "xPerson-3" are therefore turned down only if the pattern itself is
        // anchored at both ends.
        EXPECT_EQ(RE2::PartialMatch(c.text, pattern), c.matches) << c.text;
    }
    // A person can be given as a number or as a pseudonym. In JSON Schema the minimum binds only
    // numbers and the pattern only strings, so 0 is out of range while "Person-0" fits.
    EXPECT_EQ(*person.find("type"), json::Value::array({"integer", "string"}));
    EXPECT_EQ(*person.find("minimum"), json::Value(1));
}

}  // namespace

namespace team_mcp_catalogue_test {

// What each input schema offers is what its argument record reads, in the same order, so a key
// renamed on one side only is caught here rather than by an agent. With the log-comment switch on,
// every key of the records is offered.
TEST(Catalogue, EverySchemaOffersTheKeysOfItsArgumentRecord) {
    // The switch has to be on: with it off, comment would be missing from the schema although the
    // record still reads it.
    const CatalogueContext context{ServerWords::redmine(), kPresets, true};
    for (const mcp::Tool& tool : mcp::registry()) {
        // The keys are copied out within this one expression, so nothing refers into the entry
        // afterwards.
        const std::vector<std::string> offered = keys_of(*tool.entry(context).find("inputSchema")->find("properties"));
        const std::vector<std::string> read(tool.run.arguments.begin(), tool.run.arguments.end());
        if (tool.name == "revise_proposal") {
            // Its record reads the id and the reason and keeps every other key as the revision,
            // read later against the kind of the stored proposal.
            static_assert(json::RecordCodec<mcp::ReviseArgs>::declaration.rest.member == &mcp::ReviseArgs::revision);
            // Guards the range built next: with fewer offered keys than read ones, begin() +
            // read.size() would run past the end.
            ASSERT_GE(offered.size(), read.size());
            // Only the leading keys can be compared, id and why; those after them belong to the
            // revision and depend on the kind of proposal.
            EXPECT_EQ(std::vector<std::string>(offered.begin(), offered.begin() + read.size()), read);
            continue;
        }
        // Vector equality covers names, count and order at once.
        EXPECT_EQ(offered, read) << tool.name;
    }
}

}  // namespace

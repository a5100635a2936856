// The demo's README tells a new user what its files hold: how many tickets, projects, sprints,
// teammates, roadmap rows and teams, and how a roadmap key and a sprint's name relate. Each claim
// is made again here from the files themselves and looked for in the README, on copies dated to
// several days (setup.sh lays the demo wherever today falls), so a file and the README that
// describes it cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/dates.h"
#include "core/json/reader.h"
#include "scratch_dir.h"
#include "server/child.h"

namespace examples_demo_readme_test {

namespace fs = std::filesystem;
using std::chrono::days;
using std::chrono::sys_days;

const fs::path kDemo = fs::path(VX_SOURCE_DIR) / "examples" / "demo";

std::string word(std::size_t n) {
    static constexpr std::array<const char*, 13> kWords = {"no",    "one",   "two",   "three", "four",   "five",  "six",
                                                           "seven", "eight", "nine",  "ten",   "eleven", "twelve"};
    return n < kWords.size() ? kWords[n] : std::to_string(n);
}

std::string ordinal(std::size_t n) {
    static constexpr std::array<const char*, 14> kOrdinals = {"",        "first",  "second", "third",  "fourth",
                                                              "fifth",   "sixth",  "seventh", "eighth", "ninth",
                                                              "tenth",   "eleventh", "twelfth", "thirteenth"};
    return n < kOrdinals.size() ? kOrdinals[n] : std::to_string(n) + "th";
}

std::string weekday(sys_days day) {
    static constexpr std::array<const char*, 7> kDays = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return kDays[std::chrono::weekday{day}.c_encoding()];
}

// "a", "a and b", "a, b and c".
std::string listing(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return out;
}

sys_days day_of(std::string_view text) {
    const auto date = dates::parse(text.substr(0, 10));
    EXPECT_TRUE(date) << text;
    return date ? sys_days{*date} : sys_days{};
}

sys_days monday_of(sys_days day) { return day - (std::chrono::weekday{day} - std::chrono::Monday); }

json::Value file(const fs::path& path) {
    auto parsed = json::parse(read_text(path));
    EXPECT_TRUE(parsed) << path;
    return parsed ? std::move(*parsed) : json::Value();
}

// The team's sprints: the start of one and their length.
struct Cadence {
    sys_days start;
    days length;
    // The start of the sprint a roadmap key "YYYY-sN" names: the N-th that starts in the year.
    sys_days of_key(std::string_view key) const {
        const int year = std::stoi(std::string(key.substr(0, 4)));
        const int n = std::stoi(std::string(key.substr(6)));
        const sys_days january{std::chrono::year{year} / 1 / 1};
        sys_days first = start;
        while (first >= january) first -= length;
        while (first < january) first += length;
        return first + length * (n - 1);
    }
};

// One Easy8 sprint of the cached tickets.
struct Sprint {
    std::string name;
    sys_days due;
};

// The demo's files as the README describes them, and the claims they make in its words.
struct Demo {
    json::Value cache;
    json::Value team;
    json::Value roadmap;
    json::Value absence;
    sys_days synced;
    Cadence cadence;
    std::map<std::uint64_t, Sprint> sprints;  // by Easy8 id

    explicit Demo(const fs::path& root) {
        cache = file(root / "data" / "cache.json");
        team = file(root / "data" / "team.json");
        roadmap = file(root / "data" / "roadmap.json");
        absence = file(root / "data" / "absence.json");
        synced = day_of(cache.find("fetchedAt")->as_string());
        cadence = Cadence{day_of(team.find("sprint")->find("start")->as_string()),
                          days{7 * team.find("sprint")->find("weeks")->as_u64()}};
        for (const json::Member& ticket : cache.find("issues")->as_object()) {
            if (const json::Value* sprint = ticket.value.find("easy_sprint")) {
                sprints[sprint->find("id")->as_u64()] =
                    Sprint{sprint->find("name")->as_string(), day_of(sprint->find("due_date")->as_string())};
            }
        }
    }

    std::vector<std::string> claims() const {
        std::vector<std::string> out;
        // Tickets, projects, the one fetched on request, and the day of the sync.
        std::vector<std::string> projects;
        for (const json::Member& ticket : cache.find("issues")->as_object()) {
            const std::string name = fmt::format("\"{}\"", ticket.value.find("project")->find("name")->as_string());
            if (std::find(projects.begin(), projects.end(), name) == projects.end()) projects.push_back(name);
        }
        out.push_back(fmt::format("{} tickets of {} projects ({})", word(cache.find("issues")->as_object().size()),
                                  word(projects.size()), fmt::join(projects, ", ")));
        out.push_back(fmt::format("{} ticket fetched on request", word(cache.find("onDemand")->as_object().size())));
        out.push_back(fmt::format("The last sync was on a {}.", weekday(synced)));

        // The sprints, by where they stand to the sync.
        std::vector<Sprint> by_due;
        for (const auto& [id, sprint] : sprints) by_due.push_back(sprint);
        std::sort(by_due.begin(), by_due.end(), [](const Sprint& a, const Sprint& b) { return a.due < b.due; });
        std::vector<std::string> places;
        for (const Sprint& sprint : by_due) {
            const sys_days start = sprint.due - cadence.length + days{3};  // Monday of a sprint ending on a Friday
            places.push_back(sprint.due < synced ? "the last one closed" : start <= synced ? "the current one" : "the next");
        }
        out.push_back(fmt::format("in {} sprints of {} weeks ({})", word(sprints.size()), word(cadence.length.count() / 7),
                                  listing(places)));

        // The team.
        out.push_back(fmt::format("`team.json`: the team of {}", word(team.find("people")->as_array().size())));
        out.push_back(fmt::format("a {}-week sprint rhythm", word(cadence.length.count() / 7)));
        const std::string away_id = absence.find("people")->as_object().front().key;
        std::string away;
        for (const json::Value& mate : team.find("people")->as_array()) {
            if (std::to_string(mate.find("id")->as_u64()) == away_id) away = mate.find("name")->as_string();
        }
        const auto& away_days = absence.find("people")->as_object().front().value.as_array();
        const sys_days from = day_of(away_days.front().as_string());
        const sys_days until = day_of(away_days.back().as_string());
        EXPECT_EQ(monday_of(from), monday_of(synced));
        EXPECT_EQ(monday_of(until), monday_of(synced) + days{7});
        out.push_back(fmt::format("{} is away from the {} of the sync week to the {} after.", away, weekday(from), weekday(until)));

        // The roadmap's rows: by the teams the file lists, then those it leaves out.
        std::vector<std::string> listed;
        for (const json::Value& name : roadmap.find("teams")->as_array()) listed.push_back(name.as_string());
        std::vector<std::string> teams = listed;
        std::map<std::string, std::size_t> rows;
        for (const json::Value& row : roadmap.find("rows")->as_array()) {
            const std::string& name = row.find("team")->as_string();
            if (std::find(teams.begin(), teams.end(), name) == teams.end()) teams.push_back(name);
            ++rows[name];
        }
        std::vector<std::string> parts;
        for (std::size_t i = 0; i < teams.size(); ++i) {
            const std::string count = word(rows[teams[i]]);
            if (i >= listed.size()) {
                parts.push_back(fmt::format("{} of a {} team, {}, which the file's list of teams leaves out", count, ordinal(i + 1), teams[i]));
            } else {
                parts.push_back(i == 0 ? fmt::format("{} of the {} team", count, teams[i]) : fmt::format("{} of {}", count, teams[i]));
            }
        }
        out.push_back(fmt::format("{} rows: {}", word(roadmap.find("rows")->as_array().size()), listing(parts)));
        return out;
    }
};

// The README's text with its line breaks and the indent of list items read as single spaces.
std::string readme_text() {
    std::string out;
    for (const char c : read_text(kDemo / "README.md")) {
        if (c == '\n' || c == ' ') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

TEST(DemoReadme, ItsClaimsHoldForTheDemoAndEveryDatedCopy) {
    const std::string readme = readme_text();
    // The sync's own week; one a year and a half on; one across the turn of a year, where the
    // roadmap's keys change year; and one four years on.
    const std::vector<std::string> todays = {"2025-06-10", "2026-12-13", "2027-01-05", "2029-03-01"};
    ScratchDir dir;
    for (const std::string& today : todays) {
        Child::Options options;
        options.arguments = {kDemo.string(), (dir / today).string(), "--today", today};
        Child lay(VX_DATED_DEMO, options);
        lay.close_input();
        ASSERT_EQ(lay.wait(), 0) << today;
        const Demo demo(dir / today);
        for (const std::string& claim : demo.claims()) EXPECT_NE(readme.find(claim), std::string::npos) << today << ": " << claim;

        // Each sprint column's key names the sprint that its label names in Easy8: the copy moves
        // the keys with the sprints and keeps the names.
        std::size_t named = 0;
        for (const json::Value& column : demo.roadmap.find("columns")->as_array()) {
            if (column.find("later")->as_bool()) continue;
            const sys_days start = demo.cadence.of_key(column.find("key")->as_string());
            for (const auto& [id, sprint] : demo.sprints) {
                if (sprint.due < start || sprint.due >= start + demo.cadence.length) continue;
                EXPECT_EQ(column.find("label")->as_string(), sprint.name) << today << ": " << column.find("key")->as_string();
                ++named;
            }
        }
        EXPECT_EQ(named, demo.sprints.size()) << today << ": every sprint of the tickets has its column";
        const sys_days current = demo.cadence.of_key(demo.roadmap.find("current")->as_string());
        EXPECT_TRUE(current <= demo.synced && demo.synced < current + demo.cadence.length) << today;
    }

    // The key the README explains, and the name of its sprint, as the demo itself has them.
    const Demo demo(kDemo);
    const std::string key = demo.roadmap.find("current")->as_string();
    const auto n = static_cast<std::size_t>(std::stoi(key.substr(6)));
    const std::string explained = fmt::format("A column key such as `{}` counts the sprints that start in its year on the team's "
                                              "cadence: the {} of {}.",
                                              key, ordinal(n), key.substr(0, 4));
    EXPECT_NE(readme.find(explained), std::string::npos) << explained;
    std::string label;
    for (const json::Value& column : demo.roadmap.find("columns")->as_array()) {
        if (column.find("key")->as_string() == key) label = column.find("label")->as_string();
    }
    EXPECT_NE(readme.find(fmt::format("so that column is \"{}\"", label)), std::string::npos) << label;
}

}  // namespace examples_demo_readme_test

// Reading team.json whole where it reads whole, and part by part where it does not.
#include "team/team_file.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/json/describe.h"
#include "core/json/entry.h"
#include "core/logins.h"
#include "core/shared_file.h"
#include "core/utf8.h"

namespace team {

namespace {

constexpr std::string_view kFile = "team.json";

// The value read on its own, or why it cannot be (without the file's values).
template <class T>
std::optional<std::string> read_value(const json::Value& value, T& out) {
    auto decoded = json::decode<T>(value);
    if (!decoded) return json::without_values(decoded.error().message);
    out = std::move(*decoded);
    return std::nullopt;
}

// The members of an object by key, each key's first value only; the keys given more than once.
struct Members {
    std::vector<const json::Member*> first;
    std::vector<std::string_view> repeated;

    explicit Members(const json::Value& object) {
        std::set<std::string_view> seen;
        for (const json::Member& member : object.as_object()) {
            if (seen.insert(member.key).second) {
                first.push_back(&member);
            } else if (std::find(repeated.begin(), repeated.end(), member.key) == repeated.end()) {
                repeated.push_back(member.key);
            }
        }
    }
    const json::Value* find(std::string_view key) const {
        for (const json::Member* member : first) {
            if (member->key == key) return &member->value;
        }
        return nullptr;
    }
};

// One teammate of "people" (position counted from 1): as saved when it reads whole; else by its
// fields, left out only without a user id, since nothing else tells who the person is.
std::optional<Teammate> teammate_of(const json::Value& entry, std::size_t position, std::vector<std::string>& left_out) {
    auto whole = json::decode<Teammate>(entry);
    if (whole) return std::move(*whole);
    if (!entry.is_object()) {
        left_out.push_back(fmt::format("teammate {} is left out ({})", position, json::without_values(whole.error().message)));
        return std::nullopt;
    }
    const Members members(entry);
    Teammate mate;
    const json::Value* id = members.find("id");
    if (id == nullptr) {
        left_out.push_back(fmt::format("teammate {} is left out (it has no \"id\")", position));
        return std::nullopt;
    }
    if (auto why = read_value(*id, mate.id)) {
        left_out.push_back(fmt::format("teammate {} is left out (\"id\": {})", position, *why));
        return std::nullopt;
    }
    const auto field = [&](std::string_view key, auto& out, bool noted_when_missing) {
        const json::Value* value = members.find(key);
        if (value == nullptr) {
            if (noted_when_missing) left_out.push_back(fmt::format("teammate {} has no \"{}\"", position, key));
            return;
        }
        if (auto why = read_value(*value, out)) {
            out = {};
            left_out.push_back(fmt::format("teammate {} is read without its \"{}\" ({})", position, key, *why));
        }
    };
    field("name", mate.name, true);
    // Without a login the person still signs in under one: logins.json gives it.
    field("login", mate.login, false);
    field("roles", mate.roles, false);
    for (const std::string_view key : members.repeated) {
        left_out.push_back(fmt::format("teammate {} gives \"{}\" twice, and the first is read", position, key));
    }
    return mate;
}

// A teammate added unless an earlier entry has their id: the first entry of an id is the
// teammate, and a later one is named, since read as well it would count the person's tickets
// twice, and read instead it would drop the teammate it repeats in silence.
void keep_first(TeamSettings& settings, Teammate mate, std::size_t position, std::vector<std::string>& left_out) {
    if (settings.person(mate.id) != nullptr) {
        left_out.push_back(fmt::format("teammate {} is left out (its \"id\" is an earlier teammate's)", position));
        return;
    }
    settings.people.push_back(std::move(mate));
}

// The settings key by key: a value that cannot be read leaves its key at the default, and
// "people" is read teammate by teammate.
TeamSettings by_parts(const json::Value& object, std::vector<std::string>& left_out) {
    TeamSettings settings;
    const TeamSettings defaults;
    const Members members(object);
    const auto field = [&](std::string_view key, auto& out, std::string_view taken_as) {
        const json::Value* value = members.find(key);
        if (value == nullptr) return;
        if (auto why = read_value(*value, out)) {
            left_out.push_back(fmt::format("\"{}\" is taken as {} ({})", key, taken_as, *why));
        }
    };
    const auto days = [](std::uint32_t value) { return std::to_string(value); };
    field("projects", settings.projects, "no projects");
    field("backlog", settings.backlog, "none");
    if (const json::Value* people = members.find("people")) {
        if (people->is_array()) {
            std::size_t position = 0;
            for (const json::Value& entry : people->as_array()) {
                if (auto mate = teammate_of(entry, ++position, left_out)) keep_first(settings, std::move(*mate), position, left_out);
            }
        } else {
            left_out.push_back("\"people\" is not a list, so there are no teammates");
        }
    }
    field("waitingDays", settings.waiting_days, days(defaults.waiting_days));
    field("quietDays", settings.quiet_days, days(defaults.quiet_days));
    field("dragDays", settings.drag_days, days(defaults.drag_days));
    field("sprint", settings.sprint, "none");
    field("showHours", settings.show_hours, defaults.show_hours ? "true" : "false");
    field("noSprints", settings.no_sprints, defaults.no_sprints ? "true" : "false");
    field("repoFolders", settings.repo_folders, "none");
    for (const std::string_view key : members.repeated) {
        left_out.push_back(fmt::format("\"{}\" is given twice, and the first is read", key));
    }
    return settings;
}

}  // namespace

std::optional<std::string> TeamFile::note() const {
    // True of every answer that carries it: each reads an unreadable file as a missing one.
    if (unreadable) return fmt::format("{} can't be read: {}, so Velmora answers as if no team were set up.", kFile, *unreadable);
    if (left_out.empty()) return std::nullopt;
    return fmt::format("{} can't be read in full: {}.", kFile, fmt::join(left_out, "; "));
}

TeamFile team_from_text(std::string_view text) {
    TeamFile out;
    auto whole = json::read<TeamSettings>(text);
    if (whole) {
        out.settings = std::move(*whole);
        // A file that reads whole may still give one id twice.
        std::vector<Teammate> people = std::move(out.settings.people);
        out.settings.people.clear();
        std::size_t position = 0;
        for (Teammate& mate : people) keep_first(out.settings, std::move(mate), ++position, out.left_out);
        return out;
    }
    auto parsed = json::parse(text, json::ReadOptions{json::Duplicates::Keep, json::Depth::Limit});
    // Not JSON, or not an object of settings (an array that does not read as one either).
    if (!parsed || !parsed->is_object()) {
        out.unreadable = json::without_values(whole.error().message);
        return out;
    }
    out.settings = by_parts(*parsed, out.left_out);
    return out;
}

TeamFile read_team(const std::filesystem::path& data_dir, const std::filesystem::path& shared_dir) {
    auto bytes = shared::read_file(data_dir / kFile);
    if (!bytes) {
        TeamFile out;
        if (bytes.error().kind != shared::IoError::Kind::NotFound) out.unreadable = bytes.error().message;
        else out.missing = true;
        return out;
    }
    TeamFile out = team_from_text(*bytes);
    const bool blank = std::any_of(out.settings.people.begin(), out.settings.people.end(),
                                   [](const Teammate& mate) { return utf8::blank(mate.login); });
    if (!blank) return out;
    const logins::Logins known = logins::everyone(shared_dir);
    for (Teammate& mate : out.settings.people) {
        if (!utf8::blank(mate.login)) continue;
        if (const auto found = known.find(mate.id); found != known.end()) mate.login = found->second;
    }
    return out;
}

TeamSettings masking_team(const TeamFile& file) {
    TeamSettings out = file.settings;
    out.first_names_of_everyone = !file.whole();
    return out;
}

}  // namespace team

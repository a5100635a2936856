// A small team, the user off it, two people off the team and a bot, for the tests of masking and
// unmasking texts. Numbers: Jan Kowalski 1, Anna Kowalska 2, Michał Wiśniewski 3, Anna Nowak 4,
// Grzegorz Biały 5, Jan Nowicki 6, Build Bot 7, the other Ewa Zając 8; the user (Ewa Zając) is 0.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/model/cache.h"
#include "helpers/file_text.h"
#include "scratch_dir.h"
#include "team/mask/mask.h"
#include "team/store.h"
#include "team/team.h"

namespace people_fixture {

inline constexpr std::string_view kTeam = R"({"people": [
  {"id": 10, "name": "Jan Kowalski", "login": "jan.k"},
  {"id": 11, "name": "Anna Kowalska", "login": "anna.kow"},
  {"id": 13, "name": "Michał Wiśniewski", "login": "mwis"},
  {"id": 14, "name": "Anna Nowak", "login": ""}
]})";

inline constexpr std::string_view kCache = R"({"me": {"id": 12, "login": "ewa.z", "name": "Ewa Zając"},
  "lookups": {
    "users": {"10": "Jan Kowalski", "11": "Anna Kowalska", "12": "Ewa Zając", "13": "Michał Wiśniewski",
              "14": "Anna Nowak", "20": "Grzegorz Biały", "21": "Jan Nowicki", "23": "Ewa Zając"},
    "members": {"1": [10, 11, 12, 13, 14]},
    "issue_people": [10, 11, 12, 13, 14, 20, 21, 23]
  },
  "issues": {"100": {"id": 100, "project": {"id": 1}, "tracker": {"id": 1}, "status": {"id": 1},
    "priority": {"id": 1}, "author": {"id": 22, "name": "Build Bot"}, "subject": "s",
    "created_on": "2024-01-01T00:00:00Z", "updated_on": "2024-01-01T00:00:00Z"}}})";

struct People {
    ScratchDir dir;
    model::Cache cache;
    team::TeamSettings team;

    explicit People(std::string_view language = "en") {
        std::filesystem::create_directories(dir / "data");
        testing_files::write_text(dir / "data" / "cache.json", std::string(kCache));
        testing_files::write_text(dir / "data" / "team.json", std::string(kTeam));
        testing_files::write_text(dir / "data" / "lang.json", "{\"lang\": \"" + std::string(language) + "\"}");
        cache = model::Cache::load(dir / "data" / "cache.json");
        cache.lookups.logins = {{20, "gbialy"}, {21, "jan.nowicki"}, {22, "ci"}};
        team = store::load<team::TeamSettings>(dir / "data" / "team.json");
    }
    mask::Mask make(mask::Level level = mask::Level::NoPeople) const {
        auto made = mask::Mask::make(level, dir / "data", team, cache);
        EXPECT_TRUE(made) << (made ? "" : made.error().message);
        return std::move(*made);
    }
};

}  // namespace people_fixture

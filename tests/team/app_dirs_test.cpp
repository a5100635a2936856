// Where the directories are when the command line does not say, and what the start reports about
// the migration; real temporary directories stand for the application-data directory.
#include "team/app_dirs.h"

#include <gtest/gtest.h>

#include <vector>

#include "scratch_dir.h"

namespace team_app_dirs_test {

namespace fs = std::filesystem;

// Checks how the application-data directory is found and how default_dirs settles the data and
// shared directories. A directory that is given is taken as it is; one that is not is derived from
// the base and gets the previous version's files copied in. Trouble during that copying reaches
// the caller as warning lines while the call still succeeds. In these tests the call fails only
// when a directory must be derived and no base is known.
TEST(AppDirs, LinuxDataHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<fs::path> expected;
    };
    // An absolute first value wins even with no home. A relative, empty or unset one falls back to
    // .local/share under the home, and without a usable home there is no answer.
    const std::vector<Case> cases = {
        {"/x/data", "/home/u", fs::path("/x/data")},
        {"relative", "/home/u", fs::path("/home/u/.local/share")},
        {"", "/home/u", fs::path("/home/u/.local/share")},
        {nullptr, "/home/u", fs::path("/home/u/.local/share")},
        {nullptr, "", std::nullopt},
        {"relative", nullptr, std::nullopt},
        {"/x", nullptr, fs::path("/x")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app_dirs::linux_data_home(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST(AppDirs, IdentifiersAllDiffer) {
    const std::vector<std::string_view> identifiers = {app_dirs::kData, app_dirs::kShared, app_dirs::kPreviousData,
                                                       app_dirs::kPreviousShared};
    // Starting j after i compares each of the six pairs once. All four names sit under the same
    // base, so two equal ones would mix their files.
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
        for (std::size_t j = i + 1; j < identifiers.size(); ++j) EXPECT_NE(identifiers[i], identifiers[j]);
    }
}

// Collects the warnings of a call in order. The callback holds this fixture's address, so a copy
// would still add its lines to the original.
struct Fixture {
    ScratchDir home;
    std::vector<std::string> lines;
    legacy::Warn warn = [this](std::string_view line) { lines.emplace_back(line); };
};

TEST(AppDirs, GivenDirectoriesAreUsedUnchanged) {
    Fixture fixture;
    // No base is passed and none is needed, as both directories are given. The empty path counts
    // as given because the optional holds a value.
    const auto dirs = app_dirs::default_dirs(std::nullopt, fs::path("rel/data"), fs::path(""), fixture.warn);
    ASSERT_TRUE(dirs);
    EXPECT_EQ(dirs->data, fs::path("rel/data"));
    EXPECT_EQ(dirs->shared, fs::path(""));
    EXPECT_TRUE(fixture.lines.empty());
}

TEST(AppDirs, UnknownApplicationDataIsAnErrorOnlyWhenNeeded) {
    // Giving only the data directory is not enough: the shared one must still be derived from the
    // unknown base.
    for (const bool data_given : {false, true}) {
        Fixture fixture;
        const auto dirs = app_dirs::default_dirs(
            std::nullopt, data_given ? std::optional<fs::path>("d") : std::nullopt, std::nullopt, fixture.warn);
        ASSERT_FALSE(dirs);
        EXPECT_EQ(dirs.error().message, "the user data dir is unknown; pass both --data <dir> and --shared <dir>");
        EXPECT_TRUE(fixture.lines.empty());
    }
}

TEST(AppDirs, DerivedDirectoriesAreMigratedDataFirst) {
    Fixture fixture;
    const fs::path base = fixture.home.path();
    write_text(base / app_dirs::kPreviousData / "team.json", "{}");
    write_text(base / app_dirs::kPreviousShared / "proposals.json", "{}");
    // The shared directory is already marked, and both versions changed one file since.
    const auto mark = fs::file_time_type::clock::now() - std::chrono::hours(1);
    write_text(base / app_dirs::kShared / ".migrated", "");
    write_text(base / app_dirs::kShared / "proposals.json", "{\"ours\":1}");
    // Set back only after the marker is written, since writing it would renew its time. Both
    // copies of proposals.json are then an hour newer than the mark and count as changed on both
    // sides.
    fs::last_write_time(base / app_dirs::kShared / ".migrated", mark);

    const auto dirs = app_dirs::default_dirs(base, std::nullopt, std::nullopt, fixture.warn);
    ASSERT_TRUE(dirs);
    // Spelled out rather than taken from the constants, so a changed directory name fails here.
    EXPECT_EQ(dirs->data, base / "vx-mcp-data");
    EXPECT_EQ(dirs->shared, base / "vx-mcp-shared");
    EXPECT_EQ(read_text(dirs->data / "team.json"), "{}");
    EXPECT_EQ(read_text(dirs->shared / "proposals.json"), "{\"ours\":1}");
    // The plain copy of team.json gives no line; only the conflict is reported, and our own text
    // stays.
    EXPECT_EQ(fixture.lines, std::vector<std::string>{"vx-mcp: kept " + (dirs->shared / "proposals.json").string() +
                                                      "; the previous version changed it too"});
}

TEST(AppDirs, MigrationFailureIsReportedAndTheStartGoesOn) {
    Fixture fixture;
    const fs::path base = fixture.home.path();
    fs::create_directories(base / app_dirs::kPreviousData);
    // A regular file under the directory's name makes the copying fail.
    write_text(base / app_dirs::kData, "a file where the directory belongs");
    // The shared directory is given, so only the data directory can add a line.
    const auto dirs = app_dirs::default_dirs(base, std::nullopt, fs::path("given"), fixture.warn);
    ASSERT_TRUE(dirs);
    EXPECT_EQ(dirs->data, base / "vx-mcp-data");
    EXPECT_EQ(fixture.lines,
              std::vector<std::string>{"vx-mcp: copying the data of the previous version failed: Not a directory"});

    // Both derived: the data directory's line comes first, then the shared directory's.
    fixture.lines.clear();
    write_text(base / app_dirs::kPreviousShared / "proposals.json", "{}");
    write_text(base / app_dirs::kShared / ".migrated", "");
    write_text(base / app_dirs::kShared / "proposals.json", "{\"ours\":1}");
    const auto mark = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(base / app_dirs::kShared / ".migrated", mark);
    // The blocking file is still there, so the data directory fails again with the same line. The
    // shared directory is handled all the same, which shows that one failure does not stop the
    // other.
    ASSERT_TRUE(app_dirs::default_dirs(base, std::nullopt, std::nullopt, fixture.warn));
    EXPECT_EQ(fixture.lines, (std::vector<std::string>{
                                 "vx-mcp: copying the data of the previous version failed: Not a directory",
                                 "vx-mcp: kept " + (base / "vx-mcp-shared" / "proposals.json").string() +
                                     "; the previous version changed it too"}));
}

}  // namespace

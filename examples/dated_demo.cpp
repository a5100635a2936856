// dated-demo <demo> <copy> [--today YYYY-MM-DD]: copies the demo directory with every date in its
// files moved by the same whole number of weeks, so that the last sync of its cache.json falls in
// the seven days up to today and every weekday stays the weekday it was. setup.sh runs it, so the
// server is tried on data that lives today while nothing under examples/ ever changes.
//
// A date is any "YYYY-MM-DD" not inside a longer run of digits (alone, or the day of a timestamp,
// whose time and offset stay as they are); sprint keys such as "2025-s11" are not dates. The copy
// is built beside the target and renamed into place, replacing an earlier copy whole.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using std::chrono::days;
using std::chrono::sys_days;

bool digit(char c) { return c >= '0' && c <= '9'; }

int number(std::string_view text) {
    int value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    return value;
}

// The date at `at` when a "YYYY-MM-DD" that is a real day stands there, with no digit around it.
std::optional<sys_days> date_at(std::string_view text, std::size_t at) {
    if (at + 10 > text.size()) return std::nullopt;
    if (at > 0 && digit(text[at - 1])) return std::nullopt;
    if (at + 10 < text.size() && digit(text[at + 10])) return std::nullopt;
    for (std::size_t i = 0; i < 10; ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? text[at + i] != '-' : !digit(text[at + i])) return std::nullopt;
    }
    const std::chrono::year_month_day day{std::chrono::year{number(text.substr(at, 4))},
                                          std::chrono::month{static_cast<unsigned>(number(text.substr(at + 5, 2)))},
                                          std::chrono::day{static_cast<unsigned>(number(text.substr(at + 8, 2)))}};
    if (!day.ok()) return std::nullopt;
    return sys_days{day};
}

std::string format(sys_days day) {
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

std::string shifted(std::string_view text, days by) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (const auto day = date_at(text, at)) {
            out += format(*day + by);
            at += 10;
        } else {
            out += text[at++];
        }
    }
    return out;
}

// The day of the last sync: the latest day among the timestamps ("YYYY-MM-DDT...") of the cache.
std::optional<sys_days> last_sync(std::string_view cache) {
    std::optional<sys_days> latest;
    for (std::size_t at = 0; at + 10 < cache.size(); ++at) {
        if (cache[at + 10] != 'T') continue;
        if (const auto day = date_at(cache.substr(0, at + 10), at); day && (!latest || *day > *latest)) latest = day;
    }
    return latest;
}

sys_days local_today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return sys_days{std::chrono::year{local.tm_year + 1900} / std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                    std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::optional<std::string> read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool write(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out.flush());
}

int fail(const std::string& message) {
    std::fprintf(stderr, "dated-demo: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string_view(argv[3]) == "--today")) {
        return fail("usage: dated-demo <demo> <copy> [--today YYYY-MM-DD]");
    }
    const fs::path demo = argv[1];
    const fs::path copy = argv[2];
    sys_days today = local_today();
    if (argc == 5) {
        const auto given = date_at(argv[4], 0);
        if (!given || std::string_view(argv[4]).size() != 10) return fail("--today takes a day as YYYY-MM-DD");
        today = *given;
    }
    const auto cache = read(demo / "data" / "cache.json");
    if (!cache) return fail("cannot read " + (demo / "data" / "cache.json").string());
    const auto synced = last_sync(*cache);
    if (!synced) return fail("no timestamp in " + (demo / "data" / "cache.json").string());
    // Whole weeks, rounded down: the sync lands on one of the seven days up to today.
    const auto behind = (today - *synced).count();
    const days by{7 * (behind >= 0 ? behind / 7 : -((-behind + 6) / 7))};

    std::error_code error;
    const fs::path building = copy.string() + ".building-" + std::to_string(::getpid());
    fs::remove_all(building, error);
    for (auto entry = fs::recursive_directory_iterator(demo, error); !error && entry != fs::recursive_directory_iterator();
         entry.increment(error)) {
        const fs::path target = building / fs::relative(entry->path(), demo);
        if (entry->is_directory()) {
            fs::create_directories(target, error);
        } else if (entry->is_regular_file()) {
            fs::create_directories(target.parent_path(), error);
            const auto text = read(entry->path());
            if (!text || !write(target, shifted(*text, by))) return fail("cannot copy " + entry->path().string());
        }
    }
    if (error) return fail(demo.string() + ": " + error.message());
    fs::remove_all(copy, error);
    if (error) return fail(copy.string() + ": " + error.message());
    fs::rename(building, copy, error);
    if (error) return fail(copy.string() + ": " + error.message());
    std::printf("dated-demo: %s, dates moved by %lld weeks\n", copy.c_str(), static_cast<long long>(by.count() / 7));
    return 0;
}

// dated-demo <demo> <copy> [--today YYYY-MM-DD]: copies the demo directory with every date in its
// data files moved by the same whole number of weeks, so that the last sync of its cache.json falls
// in the seven days up to today and every weekday stays the weekday it was. setup.sh runs it, so the
// server is tried on data that lives today while nothing under examples/ ever changes.
//
// Only the JSON files are data; everything else (the README) is copied as it is. In them a date is
// any "YYYY-MM-DD" not inside a longer run of digits (alone, or the day of a timestamp). A timestamp
// with a numeric offset is a local time of the team, in Warsaw: its clock time stays and its offset
// becomes the one Warsaw has at the moved date, so a summer morning moved into December reads
// +01:00; a timestamp in UTC ("Z") keeps its instant. A roadmap column key "YYYY-sN" names the N-th
// sprint that starts in that year on the team's cadence (team.json's sprint): it becomes the key of
// the moved sprint. The copy is built beside the target and renamed into place, replacing an earlier
// copy whole.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/json/reader.h"
#include "core/local_zone.h"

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

// The team's sprints: the start of one of them and their length.
struct Cadence {
    sys_days start;
    days length;
};

// The first sprint that starts in the year, on the cadence.
sys_days first_in(std::chrono::year year, const Cadence& cadence) {
    const sys_days january = sys_days{year / std::chrono::January / 1};
    const auto behind = (january - cadence.start).count();
    const auto length = cadence.length.count();
    const auto steps = behind >= 0 ? (behind + length - 1) / length : -(-behind / length);
    return cadence.start + cadence.length * steps;
}

// The sprint key "YYYY-sN" at `at` (a whole JSON string, quotes around it) and its length.
std::optional<std::pair<sys_days, std::size_t>> sprint_key_at(std::string_view text, std::size_t at, const Cadence& cadence) {
    if (at == 0 || text[at - 1] != '"' || at + 7 > text.size()) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!digit(text[at + i])) return std::nullopt;
    }
    if (text[at + 4] != '-' || text[at + 5] != 's') return std::nullopt;
    std::size_t end = at + 6;
    while (end < text.size() && end < at + 9 && digit(text[end])) ++end;
    if (end == at + 6 || end >= text.size() || text[end] != '"') return std::nullopt;
    const int sprint = number(text.substr(at + 6, end - at - 6));
    if (sprint == 0) return std::nullopt;
    const sys_days start = first_in(std::chrono::year{number(text.substr(at, 4))}, cadence) + cadence.length * (sprint - 1);
    return std::pair{start, end - at};
}

std::string sprint_key(sys_days start, const Cadence& cadence) {
    const std::chrono::year year = std::chrono::year_month_day{start}.year();
    const auto number = (start - first_in(year, cadence)) / cadence.length + 1;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-s%lld", static_cast<int>(year), static_cast<long long>(number));
    return text;
}

// The length of "THH:MM", ":SS" and a fraction after a date, and the time of day they give; none
// when no time follows.
std::optional<std::pair<std::size_t, std::chrono::seconds>> time_at(std::string_view text, std::size_t at) {
    const auto two = [&](std::size_t from) { return from + 2 <= text.size() && digit(text[from]) && digit(text[from + 1]); };
    if (at >= text.size() || text[at] != 'T' || !two(at + 1) || at + 3 >= text.size() || text[at + 3] != ':' || !two(at + 4)) {
        return std::nullopt;
    }
    std::size_t end = at + 6;
    int seconds = 0;
    if (end < text.size() && text[end] == ':' && two(end + 1)) {
        seconds = number(text.substr(end + 1, 2));
        end += 3;
        if (end < text.size() && text[end] == '.') {
            ++end;
            while (end < text.size() && digit(text[end])) ++end;
        }
    }
    return std::pair{end - at, std::chrono::hours{number(text.substr(at + 1, 2))} +
                                   std::chrono::minutes{number(text.substr(at + 4, 2))} + std::chrono::seconds{seconds}};
}

// Whether a numeric offset "+HH:MM" or "-HH:MM" stands at `at`; its value.
std::optional<std::chrono::minutes> offset_at(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || (text[at] != '+' && text[at] != '-') || text[at + 3] != ':') return std::nullopt;
    for (const std::size_t i : {1, 2, 4, 5}) {
        if (!digit(text[at + i])) return std::nullopt;
    }
    const std::chrono::minutes value{number(text.substr(at + 1, 2)) * 60 + number(text.substr(at + 4, 2))};
    return text[at] == '-' ? -value : value;
}

// Warsaw's offset (the zone this process runs in) for a local date and time of day. A clock time
// that the spring change skips has none of its own: it takes the offset in force just before.
std::string local_offset(sys_days day, std::chrono::seconds time_of_day, std::chrono::minutes written) {
    std::chrono::minutes offset;
    if (const auto instant = local_zone::make(std::chrono::year_month_day{day}, time_of_day)) {
        offset = instant->offset;
    } else {
        offset = local_zone::at(std::chrono::sys_time<std::chrono::microseconds>{day + time_of_day - written}).offset;
    }
    const auto whole = offset < std::chrono::minutes{0} ? -offset.count() : offset.count();
    char text[8];
    std::snprintf(text, sizeof text, "%c%02d:%02d", offset < std::chrono::minutes{0} ? '-' : '+', static_cast<int>(whole / 60),
                  static_cast<int>(whole % 60));
    return text;
}

std::string shifted(std::string_view text, days by, const std::optional<Cadence>& cadence) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (const auto day = date_at(text, at)) {
            const sys_days moved = *day + by;
            out += format(moved);
            at += 10;
            if (const auto time = time_at(text, at)) {
                out += text.substr(at, time->first);
                at += time->first;
                if (const auto offset = offset_at(text, at)) {
                    out += local_offset(moved, time->second, *offset);
                    at += 6;
                }
            }
        } else if (const auto key = cadence ? sprint_key_at(text, at, *cadence) : std::nullopt) {
            out += sprint_key(key->first + by, Cadence{cadence->start + by, cadence->length});
            at += key->second;
        } else {
            out += text[at++];
        }
    }
    return out;
}

// The team's cadence from team.json's "sprint" ({"start", "weeks"}); none without one.
std::optional<Cadence> team_cadence(std::string_view team) {
    const auto parsed = json::parse(team);
    if (!parsed) return std::nullopt;
    const json::Value* sprint = parsed->find("sprint");
    if (sprint == nullptr) return std::nullopt;
    const json::Value* start = sprint->find("start");
    const json::Value* weeks = sprint->find("weeks");
    if (start == nullptr || weeks == nullptr || !start->is_string() || !weeks->is_number()) return std::nullopt;
    const std::string& day = start->as_string();
    const auto date = day.size() == 10 ? date_at(day, 0) : std::nullopt;
    const double length = weeks->as_double();
    if (!date || length < 1 || length > 52 || length != static_cast<int>(length)) return std::nullopt;
    return Cadence{*date, days{7 * static_cast<int>(length)}};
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
    // The demo's local times are Warsaw's, wherever it is laid.
    ::setenv("TZ", "Europe/Warsaw", 1);
    ::tzset();
    const auto cache = read(demo / "data" / "cache.json");
    if (!cache) return fail("cannot read " + (demo / "data" / "cache.json").string());
    const auto synced = last_sync(*cache);
    if (!synced) return fail("no timestamp in " + (demo / "data" / "cache.json").string());
    // Whole weeks, rounded down: the sync lands on one of the seven days up to today.
    const auto behind = (today - *synced).count();
    const days by{7 * (behind >= 0 ? behind / 7 : -((-behind + 6) / 7))};

    const auto team = read(demo / "data" / "team.json");
    const std::optional<Cadence> cadence = team ? team_cadence(*team) : std::nullopt;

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
            if (!text) return fail("cannot copy " + entry->path().string());
            const bool data = entry->path().extension() == ".json";
            if (!write(target, data ? shifted(*text, by, cadence) : *text)) return fail("cannot copy " + entry->path().string());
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

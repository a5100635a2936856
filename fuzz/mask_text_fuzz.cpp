// Any text may be masked for the agent: a ticket's subject, description, comment or link. The pass
// must never crash, must give valid UTF-8, and the secret finds it builds on must be sorted,
// disjoint and on character boundaries, in running text and in links alike. Asking where its
// one-way placeholders stand changes nothing, and each value given stands at one of them. The first byte picks
// the privacy level; the rest is the text. The people are a small team (one with a login of
// digits) and two others.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "core/model/cache.h"
#include "core/utf8.h"
#include "team/mask/mask.h"
#include "team/secrets/found.h"
#include "team/secrets/one_way.h"
#include "team/store.h"
#include "team/team.h"

namespace {

constexpr std::string_view kTeam = R"({"people": [
  {"id": 10, "name": "Jan Kowalski", "login": "jan.k"},
  {"id": 11, "name": "Anna Kowalska", "login": "anna.kow"},
  {"id": 13, "name": "Michał Wiśniewski", "login": "mwis"},
  {"id": 14, "name": "Zofia Dudzińska", "login": "100234"}]})";

constexpr std::string_view kCache = R"({"me": {"id": 12, "login": "ewa.z", "name": "Ewa Zając"},
  "lookups": {"users": {"10": "Jan Kowalski", "11": "Anna Kowalska", "12": "Ewa Zając",
    "13": "Michał Wiśniewski", "14": "Zofia Dudzińska", "20": "Jerzy Biały", "21": "Anna Nowak"}}, "issues": {}})";

struct Masks {
    mask::Mask level[3];
    Masks() {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("vx-mask-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "cache.json") << kCache;
        std::ofstream(dir / "team.json") << kTeam;
        model::Cache cache = model::Cache::load(dir / "cache.json");
        const auto team = store::load<team::TeamSettings>(dir / "team.json");
        const mask::Level levels[] = {mask::Level::Full, mask::Level::NoPeople, mask::Level::Metadata};
        for (int n = 0; n < 3; ++n) {
            auto made = mask::Mask::make(levels[n], dir, team, cache);
            if (!made) std::abort();
            level[n] = std::move(*made);
        }
    }
};

bool boundary(std::string_view text, std::size_t at) {
    return at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

void check(std::string_view text, const std::vector<secrets::Found>& found) {
    std::size_t last_end = 0;
    for (const secrets::Found& one : found) {
        if (one.start < last_end || one.end < one.start || one.end > text.size()) std::abort();
        if (!boundary(text, one.start) || !boundary(text, one.end)) std::abort();
        last_end = one.end;
    }
}

bool valid(std::string_view text) { return utf8::lossy(text) == text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const Masks masks;
    static const secrets::Vault vault;
    const mask::Mask& mask = masks.level[data[0] % 3];
    const std::string text = utf8::lossy(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    const std::string masked = mask.text_with(text, vault);
    if (!valid(masked)) std::abort();
    std::vector<secrets::Hidden> hidden;
    if (mask.text_with(text, vault, &hidden) != masked) std::abort();
    // With a vault of its own only the values given count, each at its own placeholder.
    const secrets::OneWayText held = secrets::one_way_held(masked, secrets::Vault{}, hidden);
    const auto valued = std::count_if(held.stands_for.begin(), held.stands_for.end(),
                                      [](const secrets::OneWay& one) { return one.value.has_value(); });
    if (static_cast<std::size_t>(valued) != hidden.size()) std::abort();
    check(text, secrets::find_beside(text, vault, secrets::Source::Text, {}));
    check(text, secrets::find_beside(text, vault, secrets::Source::Link, {}));
    const utf8::Chars chars = utf8::decode(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const auto hit = mask.find_at(chars, i);
        if (hit && (hit->length == 0 || i + hit->length > chars.size())) std::abort();
    }
    return 0;
}

// What a process builds once (the masks, the rule sets, the dictionaries) is built before the
// first input is timed: its cost is the process's, not that input's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static constexpr std::string_view kWarm = "\x01Hasło: Qwerty123! token: x Anna Kowalska";
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(kWarm.data()), kWarm.size());
    return 0;
}

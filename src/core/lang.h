// The language the user reads Velmora in (lang.json in the data directory), the shape of a text
// shown in both languages, and the Polish plural rule for texts that count things. Polish exactly
// when the file says "pl"; anything else, a missing or broken file included, means English.
// Nothing is cached or reported.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "core/json/decode.h"

namespace lang {

enum class Lang { En, Pl };

// lang.json as Velmora writes it; no language means English.
struct Saved {
    std::optional<Lang> lang;
    bool operator==(const Saved&) const = default;
};

// The language of lang.json in the data directory, read afresh.
Lang load(const std::filesystem::path& data_dir);

// One text in both languages, side by side in the file that shows it. Both sides have the same
// `{}` fields, filled in the same order (the texts test holds every Text to that).
struct Text {
    std::string_view en;
    std::string_view pl;
};

constexpr std::string_view in(Lang lang, const Text& text) { return lang == Lang::Pl ? text.pl : text.en; }

// The text in the language with its fields filled. The format is chosen at run time, so fmt cannot
// check the fields when compiling: the texts test does.
template <class... Args>
std::string format(Lang lang, const Text& text, Args&&... args) {
    return fmt::format(fmt::runtime(in(lang, text)), std::forward<Args>(args)...);
}

// The Polish form for a count: `one` for 1; `few` when n ends in 2, 3 or 4 but not in 12, 13
// or 14; `many` otherwise (0, 5 to 21, 25, 111 ...).
std::string_view plural(std::uint64_t n, std::string_view one, std::string_view few, std::string_view many);

}  // namespace lang

template <>
constexpr auto json::variants<lang::Lang>() {
    return json::enumeration<lang::Lang>("Lang", {{"en", lang::Lang::En}, {"pl", lang::Lang::Pl}});
}

template <>
constexpr auto json::fields<lang::Saved>() {
    return json::record("Saved", json::optional("lang", &lang::Saved::lang));
}

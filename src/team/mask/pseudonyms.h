// pseudonyms.json (data directory): the number of every person the agent was ever shown, so that
// Person-7 is the same person across calls and processes. With its high-water mark
// (pseudonyms.high, high_mark.h) the only file the server writes in the data directory; other
// server processes write it at the same time, always under its lock. Its counter only grows and
// never wraps, and never goes below the mark: a number once shown is never given to someone else,
// even once the file is deleted.
//
// Stricter than Velmora's files: a repeated or non-decimal key in "ids", a number given to two
// people or a 0 (the user's number) makes the whole file invalid, since silently keeping one of two
// numbers, or one of two people, could give one number to two people.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/decode.h"

namespace mask {

using Id = std::uint64_t;

inline constexpr std::string_view kPseudonymsStem = "pseudonyms";
// The one tool error after which the request handler runs the call again.
inline constexpr std::string_view kPseudonymsChanged =
    "Velmora's pseudonyms changed during this call; call the tool again.";

struct Pseudonyms {
    std::uint64_t next = 0;               // the lowest number that may be handed out (0 counts as 1)
    std::map<Id, std::uint64_t> ids;      // user id -> number
    bool operator==(const Pseudonyms&) const = default;
};

inline constexpr std::string_view kPseudonymsName = "pseudonyms.json";

// "Velmora could not save its pseudonyms: {}".
std::string unsaved(std::string_view reason);
// "Velmora could not save its pseudonyms: {file}: {reason}": the file the user has to look at.
std::string unsaved(std::string_view file, std::string_view reason);
// Why a number cannot be handed out once the counter is at its end.
inline constexpr std::string_view kNumbersUsedUp = "no pseudonym number is left";

// What a run of digits too long for 64 bits counts as.
enum class TooLong { Skipped, Largest };
// The largest number written as a run of ASCII digits anywhere in the bytes; none without a run
// that counts.
std::optional<std::uint64_t> largest_digit_run(std::string_view bytes, TooLong too_long);

// The largest number written as a run of ASCII digits anywhere in the bytes (runs too long for
// 64 bits ignored; 0 without any): numbers in a damaged file stay out of use.
std::uint64_t floor_of(std::string_view bytes);

// "next" raised above every number the content holds (kept at the largest value at most), so no
// number is handed out twice even from a file whose "next" stayed behind.
void raise_next(Pseudonyms& content);

// The numbering edit's change: "next" raised above the floor, then each id of `list` without a
// number given the next one, in list order. False, with the content left as it was, when a number
// would reach the largest 64-bit value.
bool number_all(Pseudonyms& content, std::uint64_t floor, const std::vector<Id>& list);

// The largest number the content gives anybody; 0 when it gives none.
std::uint64_t highest(const Pseudonyms& content);

// The merge of a call's fresh numbers: all of them set when none conflicts with the content (an
// id numbered otherwise, its number given to another id, or a number at or below the high-water
// `mark` that the content does not give to that id: somebody gave it out since the call read the
// file) and none is the largest value; otherwise the content is left exactly as it was. Above a
// mark at the largest value no fresh number is left.
enum class Merge { Done, Conflict, UsedUp };
Merge merge(Pseudonyms& content, const std::map<Id, std::uint64_t>& fresh, std::uint64_t mark = 0);

// "ids" with every key once and every number once, none of them 0: a repeated key or number is
// refused, not overwritten.
struct StrictIds {
    using Ids = std::map<Id, std::uint64_t>;
    static constexpr std::string_view expecting() { return "a map"; }
    template <class N>
    static bool decode(N node, Ids& out, json::Context& context) {
        using Ops = json::NodeOps<N>;
        if (Ops::kind(node) != json::Kind::Object) return json::wrong_type(node, expecting(), context);
        if (!json::enter(node, context)) return false;
        out.clear();
        std::set<std::uint64_t> numbers;
        const bool ok = Ops::members(node, [&](std::string_view key_text, N item) {
            Id key = 0;
            if (!json::KeyCodec<Id>::decode(key_text, key, context, Ops::offset(node))) return false;
            if (out.contains(key)) {
                return context.fail(fmt::format("duplicate key `{}`", key_text), Ops::offset(node));
            }
            if (!json::Codec<std::uint64_t>::decode(item, out[key], context)) return false;
            if (out[key] == 0) return context.fail("number 0 is the user's", Ops::offset(item));
            if (!numbers.insert(out[key]).second) {
                return context.fail(fmt::format("number {} is given twice", out[key]), Ops::offset(item));
            }
            return true;
        });
        --context.depth;
        return ok;
    }
    static json::Value encode(const Ids& ids) { return json::Codec<Ids>::encode(ids); }
};

}  // namespace mask

template <>
constexpr auto json::fields<mask::Pseudonyms>() {
    return json::record("Pseudonyms",
        json::defaulted("next", &mask::Pseudonyms::next),
        json::defaulted("ids", &mask::Pseudonyms::ids).with_codec<mask::StrictIds>()).object_only();
}

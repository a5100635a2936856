// The process's memory of the personal numbers that reach the agent as numbered placeholders
// ("[phone 2]"). One vault lives as long as the process: every copy of the handle shares its
// contents, so a number handed out in one tool call still means the same value in the next.
// Nothing of it is ever written to disk; a new process image starts with an empty vault, and
// placeholders an earlier process handed out mean nothing to it. Credentials never enter it: they
// reach the agent as a fixed label only.
//
// Placeholders are found by bytes: the texts handed in are never changed, only new texts returned.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace secrets {

// The kind of a masked value; its name is what a placeholder shows.
enum class Kind : std::uint8_t { Secret, Phone, Pesel, Nip, Iban, Card };
inline constexpr std::size_t kKinds = 6;

// "secret", "phone", "pesel", "nip", "iban", "card".
std::string_view name(Kind kind);

// One held value. Entries are only ever appended, so an entry's position among those of its kind
// is its number for the life of the process.
struct Entry {
    std::string normalised;  // the value reduced for comparison
    Kind kind = Kind::Secret;
    std::string value;       // exactly as first found
    bool operator==(const Entry&) const = default;
};

using Held = std::vector<Entry>;

// What the stretches of a stored text between its sealed values pass through on their way out.
using Masking = std::function<std::string(std::string_view)>;

// A shared handle to one `Held` behind a lock. A default-made vault is new and empty; copies of
// the handle share it. No operation changes the text it is given.
class Vault {
public:
    Vault() : shared_(std::make_shared<Guarded>()) {}

    // The placeholder of a value found in a text: the label when there is one (the vault does not
    // change), else the numbered placeholder of the value, held under the next number of its kind
    // when no equal value of that kind is held yet.
    std::string hold(Kind kind, std::string_view value, std::optional<std::string_view> label = std::nullopt) const;
    // Every numbered placeholder the vault holds replaced by its value; all else as it was.
    std::string restore(std::string_view text) const;
    // As restore, or "{} is not known to Velmora." for the first numbered placeholder not held.
    core::Result<std::string> restore_known(std::string_view text) const;
    // The value held under one numbered placeholder ("[phone 2]"), none when nothing is.
    std::optional<std::string> value(std::string_view placeholder) const;
    // Every numbered placeholder the vault holds replaced by its sealed form, which carries the
    // real value into a stored proposal.
    std::string seal(std::string_view text) const;
    // A stored text as the agent sees it: sealed values held again (numbered in this vault), and
    // the stretches between them made one-way and passed through `masking`.
    std::string unseal(std::string_view text, const Masking& masking) const;

    // A copy of the contents, in order of arrival.
    Held held() const;

private:
    struct Guarded {
        // One held value: where its normalised text and, right after it, its value stand in
        // `text`, its kind and its number among those of its kind.
        struct Record {
            std::uint32_t at = 0;
            std::uint32_t normalised_size = 0;
            std::uint32_t value_size = 0;
            Kind kind = Kind::Secret;
            std::uint32_t number = 0;
        };

        std::mutex mutex;
        // The texts of all records back to back: a held value costs its bytes and a small
        // record, whatever its length.
        std::string text;
        std::vector<Record> records;  // in order of arrival
        // Per kind: the positions in `records` in number order.
        std::array<std::vector<std::uint32_t>, kKinds> positions;
        // An open-addressing index of the records by kind and normalised text: each slot holds
        // the record's 32-bit hash and its position + 1 (0 is free), so a value not held yet is
        // mostly told apart, and the table grown, without reading the records.
        std::vector<std::uint64_t> slots;

        std::string_view normalised(const Record& record) const {
            return std::string_view(text).substr(record.at, record.normalised_size);
        }
        std::string_view value(const Record& record) const {
            return std::string_view(text).substr(record.at + record.normalised_size, record.value_size);
        }
        // The number of the record of that kind and normalised text, or 0.
        std::uint64_t find(Kind kind, std::string_view normalised, std::uint32_t hash) const;
        // Holds a value not held yet; its number.
        std::uint32_t insert(Kind kind, std::string_view normalised, std::string_view value, std::uint32_t hash);
        void place(std::uint64_t slot);
    };
    // The held value a placeholder match stands for, or none; the caller holds the lock.
    static std::optional<std::string_view> value_of(const Guarded& guarded, std::string_view kind,
                                                    std::string_view number);
    std::string replace_held(std::string_view text, bool sealed) const;

    std::shared_ptr<Guarded> shared_;
};

// Every numbered placeholder turned into its one-way form ("[phone 2]" to "[phone]").
std::string one_way(std::string_view text);

// Calls `gap` for each stretch of the text around its numbered placeholders (the empty ones too)
// and `placeholder` for each placeholder, in the text's order.
void split_numbered(std::string_view text, const std::function<void(std::string_view)>& gap,
                    const std::function<void(std::string_view)>& placeholder);

}  // namespace secrets

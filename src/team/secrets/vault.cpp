// Values are compared by their letters and digits only, so one number written in several ways
// shares one placeholder; the first way it was written is what a restore gives back. Placeholders
// are found by two patterns compiled once per process and matched over bytes (Latin-1), so a value
// is carried through unchanged whatever its bytes.
#include "team/secrets/vault.h"

#include <re2/re2.h>

#include <algorithm>
#include <charconv>

#include "core/utf8.h"

namespace secrets {

namespace {

// Indexed by the value of Kind, so the order must follow the enum. Both patterns below spell out
// the same names except "secret"; a kind added here but not there would get placeholders that are
// never found again.
constexpr std::array<std::string_view, kKinds> kNames = {"secret", "phone", "pesel", "nip", "iban", "card"};

// Starts at 1, so "secret" names no kind here, just as the patterns do not list it.
std::optional<Kind> kind_named(std::string_view text) {
    for (std::size_t i = 1; i < kKinds; ++i) {
        if (kNames[i] == text) return static_cast<Kind>(i);
    }
    return std::nullopt;
}

// Each call allocates an engine that is never freed, so it belongs only in the initialiser of a
// function's static.
const RE2& compiled(std::string_view pattern) {
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingLatin1);
    options.set_log_errors(false);
    return *new RE2(pattern, options);  // compiled once, kept for the life of the process
}

// "[phone 2]": group 1 the kind, group 2 the number.
const RE2& numbered() {
    static const RE2& pattern = compiled(R"(\[(phone|pesel|nip|iban|card) ([0-9]+)\])");
    return pattern;
}

// 0x1F kind 0x1F value 0x1F.
const RE2& sealed() {
    // The value may be empty and may span lines, but it ends at the next 0x1F.
    static const RE2& pattern = compiled("\x1f(phone|pesel|nip|iban|card)\x1f([^\x1f]*)\x1f");
    return pattern;
}

// Calls step(whole match, groups 1 and 2) for each match of the pattern from the left, and
// on_gap(text between matches) for what lies before, between and after them.
template <class Gap, class Step>
void each_match(const RE2& pattern, std::string_view text, Gap&& on_gap, Step&& step) {
    re2::StringPiece groups[3];
    const re2::StringPiece whole(text.data(), text.size());
    const auto view = [](re2::StringPiece piece) { return std::string_view(piece.data(), piece.size()); };
    std::size_t at = 0;
    // The pattern must not match an empty string, or the position would stay where it is and the
    // loop would not end. Both patterns here contain fixed delimiters. Matching runs on the whole
    // text from a position, so offsets are always counted from its start.
    while (at <= text.size() && pattern.Match(whole, at, text.size(), RE2::UNANCHORED, groups, 3)) {
        const auto start = static_cast<std::size_t>(groups[0].data() - text.data());
        on_gap(text.substr(at, start - at));
        // When step returns false the walk ends at once, and the rest of the text is not handed to
        // on_gap.
        if (!step(view(groups[0]), view(groups[1]), view(groups[2]))) return;
        at = start + groups[0].size();
    }
    on_gap(text.substr(std::min(at, text.size())));
}

std::string placeholder(Kind kind, std::uint64_t number) {
    // The largest 64-bit number has 20 digits, so the conversion always fits.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const std::string_view kind_name = name(kind);
    std::string out;
    out.reserve(kind_name.size() + static_cast<std::size_t>(end - digits) + 3);
    out.push_back('[');
    out.append(kind_name);
    out.push_back(' ');
    out.append(digits, end);
    out.push_back(']');
    return out;
}

// The value's letters and digits in order, then the kind's own reduction.
std::string normalise(Kind kind, std::string_view value) {
    std::string kept;
    kept.reserve(value.size());
    std::size_t count = 0;  // characters kept
    // In ASCII text a character is a byte, so nothing needs decoding and the count is simply the
    // length.
    const bool ascii = std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        for (const char c : value) {
            if (utf8::alphanumeric(static_cast<char32_t>(c))) kept.push_back(c);
        }
        count = kept.size();
    } else {
        for (const char32_t c : utf8::decode(value)) {
            if (!utf8::alphanumeric(c)) continue;
            utf8::append(kept, c);
            ++count;
        }
    }
    // Needs at least that many characters in kept, or the subtraction would wrap; its one caller
    // has 10 or more. Other digits than ASCII take several bytes, hence the detour through decoded
    // characters.
    const auto keep_last = [&](std::size_t characters) {
        if (ascii) {
            kept.erase(0, kept.size() - characters);
            return;
        }
        utf8::Chars all = utf8::decode(kept);
        kept = utf8::encode(std::u32string_view(all).substr(all.size() - characters));
    };
    if (kind == Kind::Phone) {
        // A Polish number with or without its country code is one number.
        // So is one written with its trunk "0" or with "48" and no plus.
        const bool national = !value.starts_with('+') && ((count == 10 && kept.starts_with('0')) ||
                                                          (count == 11 && kept.starts_with("48")));
        // "+48 123 456 789" keeps 11 digits and "0 123 456 789" keeps 10; both end as "123456789".
        // An 11-digit number with another country's code after its plus stays whole, because the
        // plus rules out the national forms.
        const bool polish =
            (count == 13 && kept.starts_with("0048")) || (count == 11 && value.starts_with("+48")) || national;
        if (polish) keep_last(9);
    }
    // An IBAN written with or without its "PL" gets the same placeholder.
    if (kind == Kind::Iban && kept.starts_with("PL")) kept.erase(0, 2);
    return kept;
}

// The upper half of a multiplicative mix, which depends on every bit of the text's hash.
std::uint32_t hash_of(Kind kind, std::string_view normalised) {
    const std::uint64_t mixed = (std::hash<std::string_view>{}(normalised) ^ static_cast<std::uint64_t>(kind)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::uint32_t>(mixed >> 32);
}

}  // namespace

std::string_view name(Kind kind) { return kNames[static_cast<std::size_t>(kind)]; }

// Returns the number of the value within its kind, or 0 when it is not held, since numbers start
// at 1. A slot packs the hash in its upper 32 bits and the record's index plus one in its lower
// 32, so a slot of 0 is empty. The probe ends at the first empty slot, which exists because insert
// keeps the table at most half full.
std::uint64_t Vault::Guarded::find(Kind kind, std::string_view wanted, std::uint32_t hash) const {
    if (slots.empty()) return 0;
    // Works as a remainder only while the table's size is a power of two, as it is when it starts
    // at 64 and doubles.
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask; slots[at] != 0; at = (at + 1) & mask) {
        // Most slots passed over differ in hash already, so the stored text is compared only when
        // the hashes agree.
        if ((slots[at] >> 32) != hash) continue;
        const Record& record = records[static_cast<std::uint32_t>(slots[at]) - 1];
        if (record.kind == kind && normalised(record) == wanted) return record.number;
    }
    return 0;
}

// Expects a table with a free slot and an entry not yet in it; duplicates are not looked for.
void Vault::Guarded::place(std::uint64_t slot) {
    const std::size_t mask = slots.size() - 1;
    // The hash is read back out of the slot, so growing the table needs no text hashed again.
    std::size_t at = (slot >> 32) & mask;
    while (slots[at] != 0) at = (at + 1) & mask;
    slots[at] = slot;
}

// Called with the lock held and after find returned 0, or one value would get two numbers. Each
// kind counts for itself: a phone, a card and another phone become phone 1, card 1 and phone 2.
std::uint32_t Vault::Guarded::insert(Kind kind, std::string_view normalised, std::string_view value,
                                     std::uint32_t hash) {
    std::vector<std::uint32_t>& of_kind = positions[static_cast<std::size_t>(kind)];
    of_kind.push_back(static_cast<std::uint32_t>(records.size()));
    const auto number = static_cast<std::uint32_t>(of_kind.size());
    // The record notes where its text will begin, so it has to be made before the two appends. The
    // normalised form and the value lie one after the other in that order.
    records.push_back(Record{static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(normalised.size()),
                             static_cast<std::uint32_t>(value.size()), kind, number});
    text.append(normalised);
    text.append(value);
    // Kept at most half full, so a probe for a value not held ends soon. Growing walks the old
    // slots in order, so the new table is written in two runs rather than at random.
    if (records.size() * 2 > slots.size()) {
        std::vector<std::uint64_t> old(std::max<std::size_t>(64, slots.size() * 2), 0);
        // The larger table must be in place before the loop, because place works on slots and
        // takes its mask from their size. The first record makes 64 slots, the 33rd makes 128.
        old.swap(slots);
        for (const std::uint64_t slot : old) {
            if (slot != 0) place(slot);
        }
    }
    // The new record is already counted, so the size is its index plus one, the form find expects.
    place((std::uint64_t{hash} << 32) | records.size());
    return number;
}

// A label given by the caller is returned as it is, and nothing is stored. Otherwise the same
// value, however it is spaced or punctuated, gets the placeholder it got the first time.
std::string Vault::hold(Kind kind, std::string_view value, std::optional<std::string_view> label) const {
    if (label) return std::string(*label);
    const std::string normalised = normalise(kind, value);
    const std::uint32_t hash = hash_of(kind, normalised);
    // Normalising and hashing are done before the lock to keep it short. Finding and inserting
    // share one lock, so two threads holding the same new value cannot number it twice.
    const std::lock_guard lock(shared_->mutex);
    Guarded& guarded = *shared_;
    std::uint64_t number = guarded.find(kind, normalised, hash);
    if (number == 0) number = guarded.insert(kind, normalised, value, hash);
    return placeholder(kind, number);
}

// The caller must hold the lock for as long as it uses the view, since a later insert appends to
// the stored text and may move it.
std::optional<std::string_view> Vault::value_of(const Guarded& guarded, std::string_view kind_text,
                                                std::string_view number_text) {
    const std::optional<Kind> kind = kind_named(kind_text);
    if (!kind) return std::nullopt;
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(number_text.data(), number_text.data() + number_text.size(), number);
    // A number too large for 64 bits and the number 0 name nothing. Leading zeros are accepted, so
    // "[phone 02]" reads as phone 2.
    if (error != std::errc() || end != number_text.data() + number_text.size() || number == 0) return std::nullopt;
    const std::vector<std::uint32_t>& positions = guarded.positions[static_cast<std::size_t>(*kind)];
    if (number > positions.size()) return std::nullopt;
    return guarded.value(guarded.records[positions[number - 1]]);
}

// The common body of restore and seal. The text is read once, so a restored value that itself
// looks like a placeholder is not replaced again, and a placeholder that is not held stays as
// written.
std::string Vault::replace_held(std::string_view text, bool sealed_form) const {
    if (text.find('[') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    const std::lock_guard lock(shared_->mutex);
    each_match(
        numbered(), text, [&](std::string_view gap) { out.append(gap); },
        [&](std::string_view whole, std::string_view kind, std::string_view number) {
            const std::optional<std::string_view> held = value_of(*shared_, kind, number);
            if (!held) {
                out.append(whole);
            } else if (sealed_form) {
                // The kind travels with the value, so unseal can hold it again without having to
                // recognise it.
                out.push_back('\x1f');
                out.append(kind);
                out.push_back('\x1f');
                out.append(*held);
                out.push_back('\x1f');
            } else {
                out.append(*held);
            }
            return true;
        });
    return out;
}

std::string Vault::restore(std::string_view text) const { return replace_held(text, false); }

std::string Vault::seal(std::string_view text) const { return replace_held(text, true); }

// Checks every placeholder before restoring any, so the caller gets either the full text or an
// error naming the first unknown one, never a partly restored text.
core::Result<std::string> Vault::restore_known(std::string_view text) const {
    std::optional<std::string> unknown;
    {
        // The block releases the lock before restore, which takes the same mutex itself.
        const std::lock_guard lock(shared_->mutex);
        each_match(
            numbered(), text, [](std::string_view) {},
            [&](std::string_view whole, std::string_view kind, std::string_view number) {
                if (value_of(*shared_, kind, number)) return true;
                unknown = std::string(whole);
                return false;
            });
    }
    if (unknown) return core::fail(*unknown + " is not known to Velmora.");
    return restore(text);
}

// Gives a value only when the argument is exactly one placeholder: "[phone 2]" may give one, "see
// [phone 2]" gives none. Both paths return false, so only the first match is looked at.
std::optional<std::string> Vault::value(std::string_view placeholder) const {
    std::optional<std::string> out;
    const std::lock_guard lock(shared_->mutex);
    each_match(
        numbered(), placeholder, [](std::string_view) {},
        [&](std::string_view whole, std::string_view kind, std::string_view number) {
            if (whole.size() != placeholder.size()) return false;
            if (const auto held = value_of(*shared_, kind, number)) out = std::string(*held);
            return false;
        });
    return out;
}

// The counterpart of seal: masking sees only the text between sealed values, and each sealed value
// goes back through hold, which returns its existing placeholder if it has one. No lock is taken
// here because hold takes it.
std::string Vault::unseal(std::string_view text, const Masking& masking) const {
    std::string out;
    out.reserve(text.size());
    // A placeholder left in a gap was not sealed. It loses its number before masking, so "[phone
    // 9]" cannot later stand for a value that is given that number.
    each_match(
        sealed(), text, [&](std::string_view gap) { out.append(masking(one_way(gap))); },
        [&](std::string_view, std::string_view kind, std::string_view value) {
            // The pattern admits only names that kind_named knows, so the result is not empty
            // here.
            out.append(hold(*kind_named(kind), value));
            return true;
        });
    return out;
}

// The entries come in the order the values were first held and are copies, so they stay valid
// after the lock is released.
Held Vault::held() const {
    const std::lock_guard lock(shared_->mutex);
    const Guarded& guarded = *shared_;
    Held out;
    out.reserve(guarded.records.size());
    for (const Guarded::Record& record : guarded.records) {
        out.push_back(Entry{std::string(guarded.normalised(record)), record.kind, std::string(guarded.value(record))});
    }
    return out;
}

// Turns "[phone 2]" into "[phone]", which the numbered pattern no longer matches, so no restore
// can put a value there. It consults no vault, and so treats known and unknown numbers alike.
std::string one_way(std::string_view text) {
    if (text.find('[') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    each_match(
        numbered(), text, [&](std::string_view gap) { out.append(gap); },
        [&](std::string_view, std::string_view kind, std::string_view) {
            out.push_back('[');
            out.append(kind);
            out.push_back(']');
            return true;
        });
    return out;
}

// The gap callback also gets empty stretches: for "[phone 2]" alone it is called with an empty
// text before and after the placeholder.
void split_numbered(std::string_view text, const std::function<void(std::string_view)>& gap,
                    const std::function<void(std::string_view)>& placeholder) {
    each_match(numbered(), text, gap, [&](std::string_view whole, std::string_view, std::string_view) {
        placeholder(whole);
        return true;
    });
}

}  // namespace secrets

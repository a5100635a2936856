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

constexpr std::array<std::string_view, kKinds> kNames = {"secret", "phone", "pesel", "nip", "iban", "card"};

std::optional<Kind> kind_named(std::string_view text) {
    for (std::size_t i = 1; i < kKinds; ++i) {
        if (kNames[i] == text) return static_cast<Kind>(i);
    }
    return std::nullopt;
}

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
    while (at <= text.size() && pattern.Match(whole, at, text.size(), RE2::UNANCHORED, groups, 3)) {
        const auto start = static_cast<std::size_t>(groups[0].data() - text.data());
        on_gap(text.substr(at, start - at));
        if (!step(view(groups[0]), view(groups[1]), view(groups[2]))) return;
        at = start + groups[0].size();
    }
    on_gap(text.substr(std::min(at, text.size())));
}

std::string placeholder(Kind kind, std::uint64_t number) {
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
        const bool polish = (count == 13 && value.starts_with("0048")) || (count == 11 && value.starts_with("+48"));
        if (polish) keep_last(9);
    }
    if (kind == Kind::Iban && kept.starts_with("PL")) kept.erase(0, 2);
    return kept;
}

std::uint64_t hash_of(Kind kind, std::string_view normalised) {
    return std::hash<std::string_view>{}(normalised) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(kind);
}

}  // namespace

std::string_view name(Kind kind) { return kNames[static_cast<std::size_t>(kind)]; }

std::uint64_t Vault::Guarded::find(Kind kind, std::string_view normalised, std::uint64_t hash) const {
    if (slots.empty()) return 0;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask; slots[at] != 0; at = (at + 1) & mask) {
        if ((slots[at] >> 32) != (hash >> 32)) continue;
        const auto position = static_cast<std::uint32_t>(slots[at]) - 1;
        if (held[position].kind == kind && held[position].normalised == normalised) return numbers[position];
    }
    return 0;
}

void Vault::Guarded::insert(Entry entry, std::uint64_t hash) {
    std::vector<std::uint32_t>& of_kind = positions[static_cast<std::size_t>(entry.kind)];
    of_kind.push_back(static_cast<std::uint32_t>(held.size()));
    numbers.push_back(of_kind.size());
    hashes.push_back(hash);
    held.push_back(std::move(entry));
    const auto place = [&](std::uint32_t position) {
        const std::uint64_t entry_hash = hashes[position];
        std::size_t at = entry_hash & (slots.size() - 1);
        while (slots[at] != 0) at = (at + 1) & (slots.size() - 1);
        slots[at] = (entry_hash & 0xFFFFFFFF00000000ull) | (position + 1);
    };
    // Kept at most half full, so a probe for a value not held ends soon.
    if (held.size() * 2 > slots.size()) {
        slots.assign(std::max<std::size_t>(64, slots.size() * 2), 0);
        for (std::uint32_t position = 0; position < held.size(); ++position) place(position);
        return;
    }
    place(static_cast<std::uint32_t>(held.size() - 1));
}

std::string Vault::hold(Kind kind, std::string_view value, std::optional<std::string_view> label) const {
    if (label) return std::string(*label);
    std::string normalised = normalise(kind, value);
    const std::uint64_t hash = hash_of(kind, normalised);
    const std::lock_guard lock(shared_->mutex);
    Guarded& guarded = *shared_;
    if (const std::uint64_t number = guarded.find(kind, normalised, hash); number != 0) return placeholder(kind, number);
    guarded.insert(Entry{std::move(normalised), kind, std::string(value)}, hash);
    return placeholder(kind, guarded.numbers.back());
}

const Entry* Vault::entry(const Guarded& guarded, std::string_view kind_text, std::string_view number_text) {
    const std::optional<Kind> kind = kind_named(kind_text);
    if (!kind) return nullptr;
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(number_text.data(), number_text.data() + number_text.size(), number);
    if (error != std::errc() || end != number_text.data() + number_text.size() || number == 0) return nullptr;
    const std::vector<std::uint32_t>& positions = guarded.positions[static_cast<std::size_t>(*kind)];
    if (number > positions.size()) return nullptr;
    return &guarded.held[positions[number - 1]];
}

std::string Vault::replace_held(std::string_view text, bool sealed_form) const {
    if (text.find('[') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    const std::lock_guard lock(shared_->mutex);
    each_match(
        numbered(), text, [&](std::string_view gap) { out.append(gap); },
        [&](std::string_view whole, std::string_view kind, std::string_view number) {
            const Entry* held = entry(*shared_, kind, number);
            if (held == nullptr) {
                out.append(whole);
            } else if (sealed_form) {
                out.push_back('\x1f');
                out.append(kind);
                out.push_back('\x1f');
                out.append(held->value);
                out.push_back('\x1f');
            } else {
                out.append(held->value);
            }
            return true;
        });
    return out;
}

std::string Vault::restore(std::string_view text) const { return replace_held(text, false); }

std::string Vault::seal(std::string_view text) const { return replace_held(text, true); }

core::Result<std::string> Vault::restore_known(std::string_view text) const {
    std::optional<std::string> unknown;
    {
        const std::lock_guard lock(shared_->mutex);
        each_match(
            numbered(), text, [](std::string_view) {},
            [&](std::string_view whole, std::string_view kind, std::string_view number) {
                if (entry(*shared_, kind, number) != nullptr) return true;
                unknown = std::string(whole);
                return false;
            });
    }
    if (unknown) return core::fail(*unknown + " is not known to Velmora.");
    return restore(text);
}

std::string Vault::unseal(std::string_view text, const Masking& masking) const {
    std::string out;
    out.reserve(text.size());
    each_match(
        sealed(), text, [&](std::string_view gap) { out.append(masking(one_way(gap))); },
        [&](std::string_view, std::string_view kind, std::string_view value) {
            out.append(hold(*kind_named(kind), value));
            return true;
        });
    return out;
}

Held Vault::held() const {
    const std::lock_guard lock(shared_->mutex);
    return Held(shared_->held.begin(), shared_->held.end());
}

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

}  // namespace secrets

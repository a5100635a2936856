// Values are compared by their letters and digits only, so one number written in several ways
// shares one placeholder; the first way it was written is what a restore gives back. Placeholders
// are found by two patterns compiled once per process and matched over bytes (Latin-1), so a value
// is carried through unchanged whatever its bytes.
#include "team/secrets/vault.h"

#include <re2/re2.h>

#include <charconv>

#include "core/chars.h"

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
    std::string out = "[";
    out.append(name(kind));
    out.push_back(' ');
    out.append(std::to_string(number));
    out.push_back(']');
    return out;
}

// The value's letters and digits in order, then the kind's own reduction.
std::string normalise(Kind kind, std::string_view value) {
    chars::Chars kept;
    for (const char32_t c : chars::of(value)) {
        if (chars::alphanumeric(c)) kept.push_back(c);
    }
    if (kind == Kind::Phone) {
        // A Polish number with or without its country code is one number.
        const bool polish = (kept.size() == 13 && value.starts_with("0048")) ||
                            (kept.size() == 11 && value.starts_with("+48")) || kept.size() == 9;
        if (polish) kept.erase(0, kept.size() - 9);
    }
    if (kind == Kind::Iban && kept.starts_with(U"PL")) kept.erase(0, 2);
    return chars::text(kept);
}

}  // namespace

std::string_view name(Kind kind) { return kNames[static_cast<std::size_t>(kind)]; }

std::string Vault::hold(Kind kind, std::string_view value, std::optional<std::string_view> label) const {
    if (label) return std::string(*label);
    std::string normalised = normalise(kind, value);
    const auto index = static_cast<std::size_t>(kind);
    const std::lock_guard lock(shared_->mutex);
    Guarded& guarded = *shared_;
    const auto found = guarded.numbers[index].find(normalised);
    if (found != guarded.numbers[index].end()) return placeholder(kind, found->second);
    std::vector<std::size_t>& positions = guarded.positions[index];
    positions.push_back(guarded.held.size());
    const std::uint64_t number = positions.size();
    guarded.numbers[index].emplace(normalised, number);
    guarded.held.push_back(Entry{std::move(normalised), kind, std::string(value)});
    return placeholder(kind, number);
}

const Entry* Vault::entry(const Guarded& guarded, std::string_view kind_text, std::string_view number_text) {
    const std::optional<Kind> kind = kind_named(kind_text);
    if (!kind) return nullptr;
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(number_text.data(), number_text.data() + number_text.size(), number);
    if (error != std::errc() || end != number_text.data() + number_text.size() || number == 0) return nullptr;
    const std::vector<std::size_t>& positions = guarded.positions[static_cast<std::size_t>(*kind)];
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
    return shared_->held;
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

// Placeholders are read by bytes, as the vault reads them: "[" a kind's name, then "]" for a
// one-way placeholder or a space, digits and "]" for a numbered one, leftmost first and never
// overlapping.
#include "team/secrets/one_way.h"

#include <array>

#include <fmt/format.h>

namespace secrets {

namespace {

constexpr std::array<Kind, 5> kNumberKinds = {Kind::Phone, Kind::Pesel, Kind::Nip, Kind::Iban, Kind::Card};

struct Placeholder {
    std::size_t start = 0;
    std::size_t end = 0;
    Kind kind = Kind::Phone;
    bool numbered = false;
};

std::optional<Placeholder> placeholder_at(std::string_view text, std::size_t at) {
    for (const Kind kind : kNumberKinds) {
        const std::string_view kind_name = name(kind);
        if (text.substr(at + 1, kind_name.size()) != kind_name) continue;
        std::size_t end = at + 1 + kind_name.size();
        if (end < text.size() && text[end] == ']') return Placeholder{at, end + 1, kind, false};
        if (end >= text.size() || text[end] != ' ') return std::nullopt;
        const std::size_t digits = ++end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == digits || end >= text.size() || text[end] != ']') return std::nullopt;
        return Placeholder{at, end + 1, kind, true};
    }
    return std::nullopt;
}

// Calls each(placeholder) for the text's placeholders in order.
template <class Each>
void each_placeholder(std::string_view text, Each&& each) {
    for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at)) {
        const std::optional<Placeholder> found = placeholder_at(text, at);
        if (!found) {
            ++at;
            continue;
        }
        each(*found);
        at = found->end;
    }
}

std::string one_way_form(Kind kind) { return fmt::format("[{}]", name(kind)); }

// Why the text's one-way placeholders of the kind cannot be given values: `named` of them stand
// against `shown` of the text revised, some perhaps without a value.
std::optional<std::string> not_filled(Kind kind, std::size_t named, const std::vector<OneWay>& stands_for) {
    std::size_t shown = 0;
    bool valued = true;
    for (const OneWay& one : stands_for) {
        if (one.kind != kind) continue;
        ++shown;
        valued = valued && one.value.has_value();
    }
    const std::string form = one_way_form(kind);
    if (shown == 0 || !valued) {
        return fmt::format("{} stands for a number typed earlier; write the number again, or leave it out.", form);
    }
    if (named == shown) return std::nullopt;
    const auto times = [](std::size_t count) {
        if (count == 1) return std::string("once");
        if (count == 2) return std::string("twice");
        return fmt::format("{} times", count);
    };
    return fmt::format(
        "{0} is written {1} where the text revised shows it {2}: each {0} stands for the number shown in its place, "
        "so write it {2}, type the numbers again, or leave every {0} out.",
        form, times(named), times(shown));
}

}  // namespace

OneWayText one_way_held(std::string_view text, const Vault& vault) {
    OneWayText out;
    out.text.reserve(text.size());
    std::size_t copied = 0;
    each_placeholder(text, [&](const Placeholder& found) {
        out.text.append(text.substr(copied, found.start - copied));
        out.text.append(one_way_form(found.kind));
        std::optional<std::string> value;
        if (found.numbered) value = vault.value(text.substr(found.start, found.end - found.start));
        out.stands_for.push_back(OneWay{found.kind, std::move(value)});
        copied = found.end;
    });
    out.text.append(text.substr(copied));
    return out;
}

core::Result<std::string> filled(std::string_view text, const std::vector<OneWay>& stands_for) {
    std::array<std::size_t, kKinds> named{};
    std::vector<Kind> in_order;  // each kind named, in the order of its first one
    each_placeholder(text, [&](const Placeholder& found) {
        if (found.numbered) return;
        if (named[static_cast<std::size_t>(found.kind)]++ == 0) in_order.push_back(found.kind);
    });
    if (in_order.empty()) return std::string(text);
    for (const Kind kind : in_order) {
        if (auto refused = not_filled(kind, named[static_cast<std::size_t>(kind)], stands_for)) return core::fail(*refused);
    }
    // Per kind: the position in `stands_for` after the last value given out.
    std::array<std::size_t, kKinds> next{};
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    each_placeholder(text, [&](const Placeholder& found) {
        if (found.numbered) return;
        std::size_t& at = next[static_cast<std::size_t>(found.kind)];
        while (stands_for[at].kind != found.kind) ++at;
        out.append(text.substr(copied, found.start - copied));
        out.append(*stands_for[at++].value);
        copied = found.end;
    });
    out.append(text.substr(copied));
    return out;
}

}  // namespace secrets

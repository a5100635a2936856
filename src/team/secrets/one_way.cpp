// Placeholders are read by bytes, as the vault and the scanner read them: "[", a form's name, then
// "]" for a one-way placeholder, or for a numbered kind a space, digits and "]", leftmost first
// and never overlapping. A label that says what a secret is ("[secret: GitHub token]") is told by
// its shape, letters and spaces, as the scanner tells a label already in a text.
#include "team/secrets/one_way.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <fmt/format.h>

namespace secrets {

namespace {

enum class Shape : std::uint8_t {
    Numbered,  // "[phone]", or "[phone 2]" as the vault numbers it
    Bare,      // "[password]" only
    Named,     // the name, letters and spaces, "]": "[secret: API key]"
};

// One form of one-way placeholder: what follows its "[", and what it stands for, as the refusals
// say it.
struct Form {
    std::string_view name;
    Shape shape = Shape::Bare;
    std::string_view one;     // "a number"
    std::string_view value;   // "number"
    std::string_view values;  // "numbers"
};

constexpr Form kForms[] = {
    // The personal numbers the vault holds.
    {"phone", Shape::Numbered, "a number", "number", "numbers"},
    {"pesel", Shape::Numbered, "a number", "number", "numbers"},
    {"nip", Shape::Numbered, "a number", "number", "numbers"},
    {"iban", Shape::Numbered, "a number", "number", "numbers"},
    {"card", Shape::Numbered, "a number", "number", "numbers"},
    // The labels of credentials, and of numbers shown by what they are ("[secret: CVV]"), which
    // never enter the vault.
    {"password", Shape::Bare, "a value", "value", "values"},
    {"credentials", Shape::Bare, "a value", "value", "values"},
    {"secret", Shape::Bare, "a value", "value", "values"},
    {"secret: ", Shape::Named, "a value", "value", "values"},
    // An e-mail address, where people are masked.
    {"email", Shape::Bare, "an address", "address", "addresses"},
};

// The longest name a label gives a secret: a bound on the bytes read from each "[".
constexpr std::size_t kLongestName = 40;

struct Placeholder {
    std::size_t start = 0;
    std::size_t end = 0;
    const Form* form = nullptr;
    bool numbered = false;

    std::string_view text(std::string_view of) const { return of.substr(start, end - start); }
};

bool name_character(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' '; }

std::optional<Placeholder> placeholder_at(std::string_view text, std::size_t at) {
    for (const Form& form : kForms) {
        if (text.substr(at + 1, form.name.size()) != form.name) continue;
        std::size_t end = at + 1 + form.name.size();
        if (form.shape == Shape::Named) {
            const std::size_t name = end;
            while (end < text.size() && end - name < kLongestName && name_character(text[end])) ++end;
            if (end == name || end >= text.size() || text[end] != ']') continue;
            return Placeholder{at, end + 1, &form, false};
        }
        if (end < text.size() && text[end] == ']') return Placeholder{at, end + 1, &form, false};
        if (form.shape == Shape::Bare || end >= text.size() || text[end] != ' ') continue;
        const std::size_t digits = ++end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == digits || end >= text.size() || text[end] != ']') continue;
        return Placeholder{at, end + 1, &form, true};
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

// The one-way placeholders of one form that a text names, and those the text revised shows.
struct Named {
    const Form* form = nullptr;
    std::size_t count = 0;
    std::vector<const OneWay*> shown;
    std::size_t next = 0;  // the next of `shown` to give out
};

// Why the text's `named.count` placeholders `form` cannot be given values: they stand against
// those of the text revised, some perhaps without a value.
std::optional<std::string> not_filled(std::string_view form, const Named& named) {
    const std::size_t shown = named.shown.size();
    const bool valued =
        std::all_of(named.shown.begin(), named.shown.end(), [](const OneWay* one) { return one->value.has_value(); });
    const std::string_view value = named.form->value;
    if (shown == 0 || !valued) {
        return fmt::format("{} stands for {} typed earlier; write the {} again, or leave it out.", form, named.form->one,
                           value);
    }
    if (named.count == shown) return std::nullopt;
    const auto times = [](std::size_t count) {
        if (count == 1) return std::string("once");
        if (count == 2) return std::string("twice");
        return fmt::format("{} times", count);
    };
    return fmt::format(
        "{0} is written {1} where the text revised shows it {2}: each {0} stands for the {3} shown in its place, "
        "so write it {2}, type the {4} again, or leave every {0} out.",
        form, times(named.count), times(shown), value, named.form->values);
}

}  // namespace

bool one_way_placeholder(std::string_view text) {
    const std::optional<Placeholder> found = text.starts_with('[') ? placeholder_at(text, 0) : std::nullopt;
    return found && !found->numbered && found->end == text.size();
}

OneWayText one_way_held(std::string_view text, const Vault& vault, const std::vector<Hidden>& hidden) {
    OneWayText out;
    out.text.reserve(text.size());
    std::size_t copied = 0;
    auto next = hidden.begin();
    each_placeholder(text, [&](const Placeholder& found) {
        out.text.append(text.substr(copied, found.start - copied));
        OneWay one{std::string(found.text(text)), std::nullopt};
        if (found.numbered) {
            one.value = vault.value(one.form);
            one.form = fmt::format("[{}]", found.form->name);
        } else {
            while (next != hidden.end() && next->at < found.start) ++next;
            if (next != hidden.end() && next->at == found.start) one.value = next->value;
        }
        out.text.append(one.form);
        out.stands_for.push_back(std::move(one));
        copied = found.end;
    });
    out.text.append(text.substr(copied));
    return out;
}

core::Result<std::string> filled(std::string_view text, const std::vector<OneWay>& stands_for) {
    std::map<std::string_view, Named> named;  // by the placeholder as written
    std::vector<std::string_view> in_order;   // each form named, in the order of its first one
    each_placeholder(text, [&](const Placeholder& found) {
        if (found.numbered) return;
        const auto [it, fresh] = named.try_emplace(found.text(text), Named{found.form, 0, {}, 0});
        if (fresh) in_order.push_back(it->first);
        ++it->second.count;
    });
    if (in_order.empty()) return std::string(text);
    for (const OneWay& one : stands_for) {
        if (const auto it = named.find(one.form); it != named.end()) it->second.shown.push_back(&one);
    }
    for (const std::string_view form : in_order) {
        if (auto refused = not_filled(form, named.find(form)->second)) return core::fail(*refused);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    each_placeholder(text, [&](const Placeholder& found) {
        if (found.numbered) return;
        Named& of = named.find(found.text(text))->second;
        out.append(text.substr(copied, found.start - copied));
        out.append(*of.shown[of.next++]->value);
        copied = found.end;
    });
    out.append(text.substr(copied));
    return out;
}

}  // namespace secrets

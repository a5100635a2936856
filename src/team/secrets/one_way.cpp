// Placeholders are read by bytes, as the vault and the scanner read them: "[", a form's name, then
// "]" for a one-way placeholder, " #", digits and "]" for one numbered within a proposal, or for a
// numbered kind a space, digits and "]" as the vault numbers it, leftmost first and never
// overlapping. A label that says what a secret is ("[secret: GitHub token]") is told by
// its shape, letters and spaces, as the scanner tells a label already in a text.
#include "team/secrets/one_way.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "core/utf8.h"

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

// The most digits a typed value's number may have: a bound on the bytes read from each "[".
constexpr std::size_t kLongestTyped = 6;

struct Placeholder {
    std::size_t start = 0;
    std::size_t end = 0;
    const Form* form = nullptr;
    bool numbered = false;       // the vault's "[phone 2]"
    std::size_t typed = 0;       // the proposal's own "[phone #2]", 0 for none
    std::size_t name_end = 0;    // where its name ends, before any number

    std::string_view text(std::string_view of) const { return of.substr(start, end - start); }
    // The placeholder without its number: "[phone]" of "[phone #2]".
    std::string bare(std::string_view of) const {
        return std::string(of.substr(start, name_end - start)) + "]";
    }
};

// The number of "#<digits>]" at `at` and the byte after its "]", if one stands there.
std::optional<std::pair<std::size_t, std::size_t>> typed_number(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '#') return std::nullopt;
    std::size_t end = at + 1;
    std::size_t number = 0;
    while (end < text.size() && end - at <= kLongestTyped && text[end] >= '0' && text[end] <= '9') {
        number = number * 10 + static_cast<std::size_t>(text[end] - '0');
        ++end;
    }
    if (end == at + 1 || number == 0 || end >= text.size() || text[end] != ']') return std::nullopt;
    return std::pair{number, end + 1};
}

bool name_character(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' '; }

std::optional<Placeholder> placeholder_at(std::string_view text, std::size_t at) {
    for (const Form& form : kForms) {
        if (text.substr(at + 1, form.name.size()) != form.name) continue;
        std::size_t end = at + 1 + form.name.size();
        if (form.shape == Shape::Named) {
            const std::size_t name = end;
            while (end < text.size() && end - name < kLongestName && name_character(text[end])) ++end;
            if (end < text.size() && text[end] == '#' && end - name > 1 && text[end - 1] == ' ') {
                const auto typed = typed_number(text, end);
                if (!typed) continue;
                return Placeholder{at, typed->second, &form, false, typed->first, end - 1};
            }
            if (end == name || end >= text.size() || text[end] != ']') continue;
            return Placeholder{at, end + 1, &form, false, 0, end};
        }
        if (end < text.size() && text[end] == ']') return Placeholder{at, end + 1, &form, false, 0, end};
        if (end >= text.size() || text[end] != ' ') continue;
        if (const auto typed = typed_number(text, end + 1)) return Placeholder{at, typed->second, &form, false, typed->first, end};
        if (form.shape == Shape::Bare) continue;
        const std::size_t name_end = end;
        const std::size_t digits = ++end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == digits || end >= text.size() || text[end] != ']') continue;
        return Placeholder{at, end + 1, &form, true, 0, name_end};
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

// ---- the agent's placeholders, however it wrote them ------------------------------------------

// The byte length of what stands at `at` if it is one of the given characters, else 0.
std::size_t blank_at(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    if (text[at] == ' ' || text[at] == '\t') return 1;
    if (text.substr(at, 2) == "\xC2\xA0") return 2;      // no-break space
    if (text.substr(at, 3) == "\xE3\x80\x80") return 3;  // ideographic space
    return 0;
}
std::size_t past_blanks(std::string_view text, std::size_t at) {
    while (const std::size_t blank = blank_at(text, at)) at += blank;
    return at;
}
std::size_t open_at(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == '[') return 1;
    return text.substr(at, 3) == "\xEF\xBC\xBB" ? 3 : 0;  // full-width "["
}
std::size_t close_at(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == ']') return 1;
    return text.substr(at, 3) == "\xEF\xBC\xBD" ? 3 : 0;  // full-width "]"
}
std::size_t hash_at(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == '#') return 1;
    return text.substr(at, 3) == "\xEF\xBC\x83" ? 3 : 0;  // full-width "#"
}

bool same_letters(std::string_view text, std::string_view name) {
    if (text.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != name[i]) return false;
    }
    return true;
}

// A placeholder as the agent wrote it, read as `filled` reads it.
struct Written {
    std::size_t start = 0;
    std::size_t end = 0;
    const Form* form = nullptr;
    bool numbered = false;  // the vault's "[phone 2]", left to the vault
    bool hashed = false;    // "#<digits>" after the name
    std::size_t number = 0; // those digits' number, the largest value past it (no proposal shows that many)
    std::string bare;       // "[phone]", "[secret: GitHub token]"
};

Written written_of(std::string_view text, const Placeholder& found) {
    return Written{found.start, found.end,       found.form,       found.numbered,
                   found.typed != 0, found.typed, found.bare(text)};
}

// A one-way placeholder in another case, with blanks inside its brackets, or in full-width
// brackets. The vault's numbered shape is left to the vault. The digits of a number are read to
// their end, so every "[" costs at most its own run of them.
std::optional<Written> loosely_at(std::string_view text, std::size_t at) {
    const std::size_t open = open_at(text, at);
    if (open == 0) return std::nullopt;
    const std::size_t name = past_blanks(text, at + open);
    for (const Form& form : kForms) {
        const std::string_view word = form.shape == Shape::Named ? form.name.substr(0, form.name.size() - 1) : form.name;
        if (!same_letters(text.substr(name, word.size()), word)) continue;
        std::size_t end = past_blanks(text, name + word.size());
        std::string bare = fmt::format("[{}]", form.name);
        if (form.shape == Shape::Named) {
            const std::size_t label = end;
            while (end < text.size() && end - label < kLongestName && name_character(text[end])) ++end;
            const std::string_view said = utf8::trimmed(text.substr(label, end - label));
            if (said.empty()) continue;
            bare = fmt::format("[{}{}]", form.name, said);
        }
        Written found{at, 0, &form, false, false, 0, std::move(bare)};
        if (const std::size_t hash = hash_at(text, end)) {
            end = past_blanks(text, end + hash);
            const std::size_t digits = end;
            for (; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end) {
                const auto digit = static_cast<std::size_t>(text[end] - '0');
                found.number = found.number > (std::numeric_limits<std::size_t>::max() - digit) / 10
                                   ? std::numeric_limits<std::size_t>::max()
                                   : found.number * 10 + digit;
            }
            if (end == digits) continue;
            found.hashed = true;
            end = past_blanks(text, end);
        }
        const std::size_t close = close_at(text, end);
        if (close == 0) continue;
        found.end = end + close;
        return found;
    }
    return std::nullopt;
}

// Calls each(placeholder) for the agent's placeholders in order, exact ones first.
template <class Each>
void each_written(std::string_view text, Each&& each) {
    for (std::size_t at = text.find_first_of("[\xEF"); at != std::string_view::npos; at = text.find_first_of("[\xEF", at)) {
        std::optional<Written> found;
        if (text[at] == '[') {
            if (const std::optional<Placeholder> exact = placeholder_at(text, at)) found = written_of(text, *exact);
        }
        if (!found) found = loosely_at(text, at);
        if (!found) {
            ++at;
            continue;
        }
        each(*found);
        at = found->end;
    }
}

std::string with_number(std::string_view bare, std::size_t number) {
    return fmt::format("{} #{}]", bare.substr(0, bare.size() - 1), number);
}

// "[phone #1]", "[phone #1] and [phone #2]", "[phone #1] to [phone #5]".
std::string numbered_range(std::string_view bare, std::size_t count) {
    if (count == 1) return with_number(bare, 1);
    return fmt::format("{} {} {}", with_number(bare, 1), count == 2 ? "and" : "to", with_number(bare, count));
}

// Why a placeholder of a new text, or one naming a form the revised proposal shows no value of,
// stands for nothing. A label a ticket shows ("[password]", "[email]") was never the agent's: its
// value is hidden from it. A bare number's form, and any numbered form, can only come from a
// proposal's echo.
std::string stands_for_nothing(std::string_view written, const Written& found) {
    const Form& form = *found.form;
    if (form.shape != Shape::Numbered && !found.hashed) {
        return fmt::format("{} stands for {} hidden from you; ask the user for it, or leave it out.", written, form.one);
    }
    return fmt::format("{} stands for {} typed earlier; write the {} again, or leave it out.", written, form.one,
                       form.value);
}

}  // namespace

bool one_way_placeholder(std::string_view text) {
    const std::optional<Placeholder> found = text.starts_with('[') ? placeholder_at(text, 0) : std::nullopt;
    return found && !found->numbered && found->typed == 0 && found->end == text.size();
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

std::string Typed::number(const OneWayText& shown, Source source) {
    std::string out;
    out.reserve(shown.text.size());
    const std::string_view text = shown.text;
    std::size_t copied = 0;
    auto next = shown.stands_for.begin();
    each_placeholder(text, [&](const Placeholder& found) {
        if (found.numbered || found.typed != 0 || next == shown.stands_for.end()) return;
        const OneWay& one = *next++;
        out.append(text.substr(copied, found.start - copied));
        copied = found.end;
        Values& of = forms_[one.form];
        if (!one.value) {
            of.valueless = true;
            out.append(one.form);
            return;
        }
        const bool shared = source == Source::Typed;
        std::size_t number = 0;
        while (number < of.values.size() &&
               !(of.shared[number] == shared && (shared || !of.taken[number]) && of.values[number] == *one.value)) {
            ++number;
        }
        if (number == of.values.size()) {
            of.values.push_back(*one.value);
            of.shared.push_back(shared);
            of.taken.push_back(false);
        }
        if (!shared) of.taken[number] = true;
        out.append(with_number(one.form, number + 1));
    });
    out.append(text.substr(copied));
    return out;
}

core::Result<std::string> filled(std::string_view text, const Typed& typed) {
    std::optional<std::string> refused;
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    each_written(text, [&](const Written& found) {
        if (found.numbered || refused) return;
        const std::string_view written = text.substr(found.start, found.end - found.start);
        const std::string& bare = found.bare;
        const Form& form = *found.form;
        const auto shown = typed.forms_.find(bare);
        const std::size_t count = shown == typed.forms_.end() ? 0 : shown->second.values.size();
        const std::string* value = nullptr;
        if (count == 0 || (!found.hashed && shown->second.valueless)) {
            refused = shown == typed.forms_.end() ? stands_for_nothing(written, found)
                                                  : fmt::format("{} stands for {} typed earlier; write the {} again, or leave it out.",
                                                                written, form.one, form.value);
        } else if (!found.hashed && count > 1) {
            // Which of them a bare one means can't be told: taken by rank, a reordered sentence
            // would give one person's value to another.
            refused = fmt::format("{} could be any of the {} {} this proposal shows as {}; write the one you mean, type "
                                  "the {} again, or leave it out.",
                                  written, count, form.values, numbered_range(bare, count), form.value);
        } else if (found.hashed && (found.number == 0 || found.number > count)) {
            refused = fmt::format("{} is not in this proposal, which shows {}; write one of those, type the {} again, "
                                  "or leave it out.",
                                  written, count == 1 ? "only " + with_number(bare, 1) : numbered_range(bare, count),
                                  form.value);
        } else {
            value = &shown->second.values[found.hashed ? found.number - 1 : 0];
        }
        if (value == nullptr) return;
        out.append(text.substr(copied, found.start - copied));
        out.append(*value);
        copied = found.end;
    });
    if (refused) return core::fail(std::move(*refused));
    out.append(text.substr(copied));
    return out;
}

Typed Typed::kept(const json::Value& saved) {
    Typed out;
    if (!saved.is_object()) return out;
    for (const json::Member& form : saved.as_object()) {
        if (!form.value.is_array()) continue;
        Values& of = out.forms_[form.key];
        for (const json::Value& entry : form.value.as_array()) {
            const json::Value* value = entry.is_object() ? entry.find("value") : nullptr;
            if (value == nullptr || !value->is_string()) break;  // later numbers would shift: keep those before
            const json::Value* shared = entry.find("shared");
            of.values.push_back(value->as_string());
            of.shared.push_back(shared == nullptr || !shared->is_bool() || shared->as_bool());
            of.taken.push_back(false);
        }
    }
    return out;
}

json::Value Typed::saved() const {
    json::Value out = json::Value::object();
    for (const auto& [form, of] : forms_) {
        if (of.values.empty()) continue;
        json::Value values = json::Value::array();
        for (std::size_t i = 0; i < of.values.size(); ++i) {
            json::Value entry = json::Value::object();
            entry.push("value", of.values[i]);
            if (!of.shared[i]) entry.push("shared", false);
            values.push(std::move(entry));
        }
        out.push(form, std::move(values));
    }
    return out;
}

void Typed::again() {
    for (auto& [form, of] : forms_) {
        std::fill(of.taken.begin(), of.taken.end(), false);
        of.valueless = false;
    }
}

}  // namespace secrets

// The agent writes back in the vocabulary the read tools gave it: people as "Person-<n>" or "the
// user", personal numbers as numbered placeholders. Before anything is checked or stored these
// become real people and values again; what cannot be resolved is refused with one sentence, so
// that nothing the agent did not mean (and no placeholder) reaches a proposal.
#include <algorithm>
#include <map>
#include <unordered_map>

#include "core/json/writer.h"
#include "team/mask/forms.h"
#include "team/mask/login_place.h"
#include "team/mask/mask.h"
#include "team/mask/tokens.h"

namespace mask {

namespace {

using View = std::u32string_view;

constexpr std::string_view kUseToken = "Use the Person-<number> id from the read tools.";

std::string unknown_token(std::uint64_t number) { return "Person-" + std::to_string(number) + " is not known to Velmora."; }

// A number that may have stood for somebody else when the agent was shown it: the file was set
// aside, deleted or renumbered since, and nobody can tell whom the agent meant.
std::string forgotten_token(std::uint64_t number) {
    return "Person-" + std::to_string(number) + " is no longer known; read the ticket again.";
}

std::string loginless_token(std::uint64_t number) {
    return "Person-" + std::to_string(number) +
           " stands where a login goes, and Velmora knows no login for this person: write the login itself, or leave "
           "it out.";
}

// The longest person token: "Person-" and the 20 digits of a 64-bit number.
constexpr std::size_t kLongestToken = 27;

std::string nameless_token(std::uint64_t number) {
    return "Person-" + std::to_string(number) + " has no name Velmora can show, so leave this person out of the proposal.";
}

bool word_start(View text, std::size_t at) { return at == 0 || !utf8::alphanumeric(text[at - 1]); }
// Where a token may start: a word's start, or glued to a command line's option ("-uPerson-1").
bool token_start(View text, std::size_t at) { return word_start(text, at) || after_option_letter(text, at); }

// A list connector between two person groups: the second takes the first one's case.
bool connector(View between) {
    const Chars reduced = listed(between);
    View rest = reduced;
    if (rest == U",") return true;
    if (rest.starts_with(U',')) rest.remove_prefix(1);
    return rest == U"i" || rest == U"lub" || rest == U"oraz" || rest == U"albo";
}

}  // namespace

namespace {

// Who the agent's numbers stand for, looked up by number. A number the process showed as one
// person stands for that person, whatever the file says since: the agent saw it from this process,
// and a number is never given out again below the high-water mark. Otherwise only a number the
// file gives to the person the process has always seen it with stands for someone: one at or
// below the mark or the file's "next" that the file gives to nobody, one the process saw given to
// somebody else, and, once the process doubts (given.h), one it has not shown itself, is a number
// whose person nobody can tell any more.
class Resolver {
public:
    explicit Resolver(const Mask& mask) : mask_(mask) {
        for (const auto& [id, number] : mask.numbering.ids) by_number_.try_emplace(number, id);
    }
    std::optional<Id> person(std::uint64_t number) const {
        if (number == 0) return mask_.me;
        if (const auto own = mask_.given.shown_as(number)) return own;
        if (forgotten(number)) return std::nullopt;
        if (const auto found = by_number_.find(number); found != by_number_.end()) return found->second;
        return std::nullopt;
    }
    bool numbered(std::uint64_t number) const {
        return number != 0 && (by_number_.contains(number) || mask_.given.shown_as(number));
    }
    bool forgotten(std::uint64_t number) const {
        if (number == 0 || mask_.given.shown_as(number)) return false;
        const std::optional<Id> seen = mask_.given.owner(number);
        const auto found = by_number_.find(number);
        if (found == by_number_.end()) return seen || number < mask_.numbering.next;
        return (seen && *seen != found->second) || (mask_.given.doubting() && !mask_.given.shown(number));
    }
    // The sentence refusing a number that stands for nobody the call can name.
    std::string refusal(std::uint64_t number) const {
        if (number == 0) return mask_.me ? nameless_token(0) : unknown_token(0);
        if (forgotten(number)) return forgotten_token(number);
        return numbered(number) ? nameless_token(number) : unknown_token(number);
    }
    // The login the person signs in with; none when Velmora knows none.
    std::optional<std::string> login(Id id) const {
        const auto found = mask_.tables().logins.find(id);
        if (found == mask_.tables().logins.end() || utf8::blank(found->second)) return std::nullopt;
        return found->second;
    }
    const Known* known(Id id) const {
        for (const Known& k : mask_.tables().known) {
            if (k.id == id) return &k;
        }
        return nullptr;
    }
    // The name of the first Known with the id, else the name people give it. A blank name is none:
    // written into a proposal it would drop the person without a word.
    std::optional<std::string> full_name(Id id) const {
        if (const Known* k = known(id); k != nullptr && !utf8::blank(k->name)) return k->name;
        const auto found = mask_.tables().people.find(id);
        if (found != mask_.tables().people.end() && !utf8::blank(found->second)) return found->second;
        return std::nullopt;
    }

private:
    const Mask& mask_;
    std::map<std::uint64_t, Id> by_number_;
};

}  // namespace

core::Result<Id> Mask::unmask_id(const json::Value& value) const {
    const Resolver resolver(*this);
    if (value.is_number()) {
        if (masks_people()) return core::fail(std::string(kUseToken));
        if (value.kind() == json::Kind::UInt) return value.as_u64();
        if (value.kind() == json::Kind::Int && value.as_i64() >= 0) return static_cast<Id>(value.as_i64());
        return core::fail("Person #" + json::dump(value) + " is not known to Velmora.");
    }
    if (!value.is_string()) return core::fail(std::string(kUseToken));
    const std::string_view trimmed = utf8::trimmed(value.as_string());
    if (masks_people() && trimmed == "the user") {
        if (me) return *me;
        return core::fail(std::string(kUseToken));
    }
    const Chars chars = utf8::decode(trimmed);
    const auto token = token_at(chars, 0);
    if (!token || token->second != chars.size()) return core::fail(std::string(kUseToken));
    if (const auto id = resolver.person(token->first)) return *id;
    return core::fail(resolver.forgotten(token->first) ? forgotten_token(token->first) : unknown_token(token->first));
}

std::string Mask::refused(const json::Value& value, std::string_view message) const {
    if (masks_people() && value.is_string()) {
        return std::string(utf8::trimmed(value.as_string())) + " is not known to Velmora.";
    }
    return std::string(message);
}

std::string Mask::unmask_people(std::string_view input) const { return unmask_people(input, nullptr); }

std::vector<HeldPerson> Mask::held_people(std::string_view stored) const {
    std::vector<HeldPerson> out;
    if (!masks_people()) return out;
    std::vector<PersonPlace> places;
    const std::string masked = text_with(stored, secrets::Vault{}, nullptr, &places);
    // The places in characters, read in one walk: they come in order.
    const Chars chars = utf8::decode(masked);
    std::size_t byte = 0;
    std::size_t at = 0;
    for (PersonPlace& place : places) {
        while (byte < place.at && at < chars.size()) {
            const char32_t c = chars[at++];
            byte += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        }
        out.push_back(HeldPerson{Chars(context_before(chars, at)), std::move(place.token), std::move(place.span)});
    }
    return out;
}

std::string Mask::unmask_people(std::string_view input, std::optional<std::uint64_t>* loginless,
                                const std::vector<HeldPerson>* held) const {
    const Resolver resolver(*this);
    const std::vector<Known>& known = tables_->known;
    // The held people by token and place; the first where two share both.
    const auto place_key = [](std::string token, View before) { return std::move(token) + '\0' + utf8::encode(before); };
    std::unordered_map<std::string, std::string_view> held_at;
    if (held != nullptr) {
        for (const HeldPerson& one : *held) held_at.try_emplace(place_key(one.token, one.before), one.span);
    }
    const Chars chars = utf8::decode(input);
    const View text = chars;
    std::string out;
    out.reserve(input.size());
    std::optional<Case> carried;
    std::size_t previous_end = 0;  // after the last group's last token and marker
    bool had_group = false;

    struct Member {
        Id id = 0;
        std::optional<std::string> text;  // none: no name, the token stays as written
        View token;
    };

    for (std::size_t p = 0; p < text.size();) {
        const bool at = text[p] == U'@';
        const std::size_t start = at ? p + 1 : p;
        std::optional<std::pair<std::uint64_t, std::size_t>> first;
        if (token_start(text, p)) first = token_at(text, start);
        const std::optional<Id> first_id = first ? resolver.person(first->first) : std::nullopt;
        // A person in a login's place goes back as the login, whatever their name.
        const auto token_before = [&](std::size_t token_end) -> std::optional<TokenBefore> {
            const std::size_t floor = token_end > kLongestToken ? token_end - kLongestToken : 0;
            for (std::size_t from = floor; from < token_end; ++from) {
                const auto before = token_at(text, from);
                if (before && before->second == token_end && token_start(text, from)) {
                    return TokenBefore{from, resolver.person(before->first) == first_id};
                }
            }
            return std::nullopt;
        };
        // Where the stored text holds this person in the same place, what it holds there.
        if (first_id && !at && !held_at.empty()) {
            const auto same = held_at.find(place_key(utf8::encode(text.substr(start, first->second - start)),
                                                     context_before(text, start)));
            if (same != held_at.end()) {
                out += same->second;
                p = first->second;
                continue;
            }
        }
        if (first_id && !at && login_place(text, start, first->second, token_before)) {
            if (const auto login = resolver.login(*first_id)) {
                out += *login;
            } else {
                if (loginless != nullptr && !*loginless) *loginless = first->first;
                out += utf8::encode(text.substr(start, first->second - start));
            }
            p = first->second;
            continue;
        }
        const std::optional<std::string> first_name = first_id ? resolver.full_name(*first_id) : std::nullopt;
        if (!first_name) {
            utf8::append(out, text[p]);
            ++p;
            continue;
        }

        // The first member goes by the given name alone where that name tells only this person.
        std::vector<Member> members;
        std::string shown = *first_name;
        if (const Known* k = resolver.known(*first_id)) {
            const Chars alone = given_name(utf8::decode(k->name));
            const bool shared = std::any_of(known.begin(), known.end(), [&](const Known& other) {
                return other.id != *first_id && given_name(utf8::decode(other.name)) == alone;
            });
            std::optional<Hit> hit;
            if (!alone.empty()) hit = find_at(alone, 0);
            if (!shared && hit && hit->kind == Hit::Kind::Name && !hit->mention && hit->length == alone.size() &&
                hit->ids == std::vector<Id>{*first_id}) {
                shown = utf8::encode(alone);
            }
        }
        members.push_back(Member{*first_id, shown, text.substr(start, first->second - start)});

        std::size_t end = first->second;
        std::optional<Case> last_marker = marker(text, end);
        std::optional<Case> group_marker;
        if (last_marker) end += 4;
        while (end + 1 < text.size() && text[end] == U'/') {
            const auto next = token_at(text, end + 1);
            if (!next) break;
            const std::optional<Id> id = resolver.person(next->first);
            if (!id) break;
            if (!group_marker) group_marker = last_marker;
            members.push_back(Member{*id, std::nullopt, text.substr(end + 1, next->second - end - 1)});
            end = next->second;
            last_marker = marker(text, end);
            if (last_marker) end += 4;
        }
        if (members.size() > 1) {
            for (Member& member : members) member.text = resolver.full_name(member.id);
        }

        // The group's case: its own marker, else the case carried over a list connector, else the
        // one the preposition before it governs.
        std::optional<Case> m = last_marker ? last_marker : group_marker;
        if (!polish) {
            m = Case::Nom;
        } else if (m) {
            carried.reset();
        } else {
            if (!carried || !had_group || !connector(text.substr(previous_end, p - previous_end))) {
                carried = case_before(text, p);
            }
            m = carried;
        }
        const Case grammatical_case = m.value_or(Case::Nom);

        for (std::size_t n = 0; n < members.size(); ++n) {
            const Member& member = members[n];
            if (n > 0) out += '/';
            if (at) {
                out += '@';
                const auto with_login = std::find_if(known.begin(), known.end(), [&](const Known& k) {
                    return k.id == member.id && !k.login.empty();
                });
                if (with_login != known.end()) out += with_login->login;
                else if (const auto name = resolver.full_name(member.id)) out += *name;
                else out += utf8::encode(member.token);
                continue;
            }
            if (!member.text) {
                out += utf8::encode(member.token);
                continue;
            }
            const Case own = bot_anywhere(member.id) ? Case::Nom : grammatical_case;
            out += utf8::encode(decline(utf8::decode(*member.text), own));
        }
        had_group = true;
        previous_end = end;
        p = end;
    }
    return out;
}

core::Result<std::string> Mask::unmask_proposal(std::string_view text, const std::vector<HeldPerson>* held) const {
    std::optional<std::uint64_t> loginless;
    const std::string people = unmask_people(text, &loginless, held);
    // Left as written on purpose: no other refusal would say why.
    if (loginless) return core::fail(loginless_token(*loginless));
    const Chars chars = utf8::decode(people);
    const Resolver resolver(*this);
    for (std::size_t p = 0; p < chars.size(); ++p) {
        if (!token_start(chars, p)) continue;
        const auto token = token_at(chars, p);
        if (!token) continue;
        return core::fail(resolver.refusal(token->first));
    }
    // A one-way placeholder stands for no value here; a revision gives its values back before.
    TRY(secrets::filled(people, {}));
    return vault.restore_known(people);
}

}  // namespace mask

// Every table is built in one pass over its source. Patterns are collected in order of addition,
// each (characters, lower, mention) once through a hash index, then sorted longest first and
// bucketed by their first two lowercase characters, so that the matcher tries only what can
// start at a position and takes the longest first.
#include "team/mask/tables.h"

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <unordered_set>

#include "core/model/cache.h"
#include "team/mask/forms.h"
#include "team/mask/nicknames.h"
#include "team/team.h"

namespace mask {

std::string name_as_taken(std::string_view name) {
    // No word of a name this short can be too long, nor can its words be too many to cost.
    if (name.size() <= kLongestNameWord) return std::string(name);
    const Chars chars = utf8::decode(name);
    std::vector<std::u32string_view> kept;
    bool changed = false;
    std::size_t at = 0;
    while (at < chars.size()) {
        const std::size_t start = at;
        while (at < chars.size() && !utf8::white_space(chars[at])) ++at;
        if (at > start) {
            if (at - start > kLongestNameWord || kept.size() == kMostNameWords) changed = true;
            else kept.push_back(std::u32string_view(chars).substr(start, at - start));
        }
        while (at < chars.size() && utf8::white_space(chars[at])) ++at;
    }
    if (!changed) return std::string(name);
    std::string out;
    for (const std::u32string_view word : kept) {
        if (!out.empty()) out += ' ';
        out += utf8::encode(word);
    }
    return out;
}

bool everyday_form(std::u32string_view lower) {
    static constexpr std::u32string_view kForms[] = {U"ani",   U"pola",  U"polu",  U"arka", U"dana", U"dany",
                                                     U"lewa",  U"marka", U"marki", U"danie", U"daną", U"milę",
                                                     U"lewie", U"sława", U"marzenie", U"mają"};
    return std::find(std::begin(kForms), std::end(kForms), lower) != std::end(kForms);
}

namespace {

using View = std::u32string_view;

// A name part as the tables use it: trailing full stops and commas dropped ("J." and "Nowak,").
View trimmed(View part) {
    while (!part.empty() && (part.back() == U'.' || part.back() == U',')) part.remove_suffix(1);
    return part;
}

Chars lowered(View text) { return key(text); }

// A name as texts are matched: in NFC, as every text is before its people are looked for, so a
// name stored decomposed is still found.
Chars normal(std::string_view name) {
    const std::optional<std::string> composed = utf8::nfc(name);
    return utf8::decode(composed ? *composed : name);
}

// A Polish diacritic somewhere in the text: only then does `plain` make a new variant.
bool marked(View text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) { return plain(c) != c; });
}

class Collector {
public:
    // The adding rule: the text's variants as patterns of the person.
    void add(View text, Id id, bool lower, bool mention) {
        while (!text.empty() && text.front() == U'@') text.remove_prefix(1);
        const std::size_t letters = utf8::count_alphabetic(text);
        if (lower) {
            // After "@" a login is a person whatever characters it has, digits alone too (but not
            // punctuation alone); bare, one without letters would read as any number.
            const bool worded = std::any_of(text.begin(), text.end(), [](char32_t c) { return utf8::alphanumeric(c); });
            const bool too_short = mention ? text.size() < 2 || !worded : letters == 0 || (letters < 2 && text.size() < 3);
            if (text.empty() || too_short) return;
            put(lowered(text), id, true, mention);
            return;
        }
        if (text.empty() || letters < 2) return;
        put(text, id, false, mention);
        const Chars upper = utf8::upper(text);
        if (letters > 3) {
            if (marked(text)) {
                // A nickname's small-letter form without its Polish letters may be some ordinary
                // word ("kaski" of Kaśki, "kasie" of Kasię): the text's word decides.
                const Chars folded = plain(text);
                const bool yields = capitals_ == Capitals::FromFourLetters && utf8::lowercase(text[0]);
                if (yields) unfolded_.try_emplace(folded, text);
                // Capitalised, it gives way only where its place alone capitalises it (matcher.cpp).
                else if (capitals_ == Capitals::FromFourLetters) unfolded_.try_emplace(key(folded), key(text));
                put(folded, id, false, mention, yields);
            }
            // Without diacritics the plain capitals are the capitals, added next anyway.
            if (marked(upper)) put(plain(upper), id, false, mention);
        }
        if (letters > 3 || capitals_ == Capitals::Always) put(upper, id, false, mention);
    }
    void add(const std::vector<Chars>& texts, Id id) {
        for (const Chars& text : texts) add(text, id, false, false);
    }
    // A login only where the word is no plain word of the language.
    void add_yielding(View text, Id id, bool lower, bool mention) {
        yielding_ = true;
        add(text, id, lower, mention);
        yielding_ = false;
    }
    // A diminutive's forms. In capitals only from four letters on: "AGI", "AGO" or "AGU" written
    // in capitals is an acronym, never a nickname, while a full name in capitals is still a name.
    // Its small-letter forms folded to ASCII yield to ordinary words.
    void add_diminutive(const std::vector<Chars>& texts, Id id) {
        capitals_ = Capitals::FromFourLetters;
        add(texts, id);
        capitals_ = Capitals::Always;
    }

    // The patterns in buckets, longest first, in order of addition among equal lengths.
    void bucket(Tables& mask) && {
        slots_.clear();
        hashes_.clear();
        mask.unfolded = std::move(unfolded_);
        std::stable_sort(list_.begin(), list_.end(),
                         [](const Pattern& a, const Pattern& b) { return a.chars.size() > b.chars.size(); });
        for (Pattern& pattern : list_) {
            const PairKey bucket(key(pattern.chars[0]), key(pattern.chars[1]));
            mask.patterns[bucket].push_back(std::move(pattern));
        }
        list_.clear();
    }

private:
    static std::size_t hash(View chars, bool lower, bool mention) {
        return std::hash<View>{}(chars) ^ (lower ? 0x9e3779b97f4a7c15u : 0) ^ (mention ? 0xc2b2ae3d27d4eb4fu : 0);
    }

    // An open-addressing index over the list: each (characters, lower, mention) once, found without
    // copying the characters of a pattern already held.
    void put(View chars, Id id, bool lower, bool mention, bool yields = false) {
        if (!lower && everyday_form(chars)) return;  // never an exact pattern in small letters
        yields = yields || yielding_;
        if ((list_.size() + 1) * 2 > slots_.size()) grow();
        const std::size_t hashed = hash(chars, lower, mention);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hashed & mask;; at = (at + 1) & mask) {
            if (slots_[at] == 0) {
                slots_[at] = list_.size() + 1;
                hashes_.push_back(hashed);
                list_.push_back(Pattern{Chars(chars), {id}, lower, mention, yields});
                return;
            }
            Pattern& held = list_[slots_[at] - 1];
            if (hashes_[slots_[at] - 1] == hashed && held.lower == lower && held.mention == mention && held.chars == chars) {
                if (std::find(held.ids.begin(), held.ids.end(), id) == held.ids.end()) held.ids.push_back(id);
                // A form some name really takes is that name's whatever word it also is.
                held.yields = held.yields && yields;
                return;
            }
        }
    }

    void grow() {
        slots_.assign(std::max<std::size_t>(1024, slots_.size() * 2), 0);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = 0; i < list_.size(); ++i) {
            std::size_t at = hashes_[i] & mask;
            while (slots_[at] != 0) at = (at + 1) & mask;
            slots_[at] = i + 1;
        }
    }

    enum class Capitals { Always, FromFourLetters };
    Capitals capitals_ = Capitals::Always;
    bool yielding_ = false;
    CharsMap<Chars> unfolded_;
    std::vector<Pattern> list_;
    std::vector<std::size_t> hashes_;  // of each pattern of the list
    std::vector<std::size_t> slots_;   // position in the list + 1; 0 is free
};


// The forms a surname takes beyond those of a name word: "-ek" forms whose stem the class rules
// do not keep (Kowalczek: Kowalczeka, not Kowalczka), the family in the plural, which a feminine
// "-ska" or an "-a" surname shares with the masculine one ("o Wiśniewskich", "u Zarębów"), and
// the names of a wife and a daughter ("Nowakowa", "Nowakówna").
std::vector<Chars> family_forms(View part) {
    std::vector<Chars> out;
    const auto each = [&](View stem, std::initializer_list<View> endings) {
        for (const View ending : endings) out.push_back(Chars(stem) + Chars(ending));
    };
    if (part.ends_with(U"ek")) each(part, {U"a", U"owi", U"iem", U"u"});
    const Shape found = shape(part);
    if (found.kind == Shape::Class::Ska) {
        each(found.stem, {U"ich", U"im", U"imi", U"ie"});
        each(part.substr(0, part.size() - 2), {U"cy"});  // Wiśniewscy, Nowiccy
    }
    if (found.kind == Shape::Class::A && utf8::count_alphabetic(part) > 3) {
        each(found.stem, {U"owie", U"ów", U"om", U"ami", U"ach"});
    }
    // A wife or a daughter named by the man's surname ("Pani Nowakowa", "Smithowa").
    for (Chars& form : married_forms(part)) out.push_back(std::move(form));
    return out;
}

// Whether a name without a known first name has every word taken as a surname.
enum class Unknown { FirstWordIsFirstName, EveryWord };

// Calls each(part) for every "-" part, trailing stops dropped, of the surname words of a name:
// all words but the first name.
template <class Each>
void surname_parts(View name, Unknown unknown, Each&& each) {
    const std::vector<View> all = words(name);
    const std::optional<std::size_t> first = known_first_name(name);
    const bool every_word = !first && unknown == Unknown::EveryWord && all.size() >= 2;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!every_word && i == first.value_or(0)) continue;
        for (const View part : parts(all[i])) each(trimmed(part));
    }
}

// The surname forms of one part: every form, and the family forms.
template <class Each>
void surname_forms(View part, Each&& each) {
    for (const Chars& form : forms(part)) each(form);
    for (const Chars& form : family_forms(part)) each(form);
}

// A name word as a system writes it: lowercase, and often without its Polish letters.
Chars unmarked_lower(View text) { return plain(lowered(text)); }

void add_word(CharsMap<std::vector<Id>>& table, View form, Id id) {
    if (form.empty()) return;
    add_id(table[lowered(form)], id);
    if (marked(form)) add_id(table[unmarked_lower(form)], id);
}

// People off the team. One whose name holds no known first name has every word masked on its
// own: masking a first name alone is the safe side, while a surname taken for the first name
// ("Nowak Marcin") would leave "z Nowakiem" in the text.
// The forms also go to the words of joined names.
void add_surnames(Collector& collector, Tables& mask, View name, Id id) {
    surname_parts(name, Unknown::EveryWord, [&](View part) {
        const bool word = utf8::count_alphabetic(part) >= 2;
        surname_forms(part, [&](const Chars& form) {
            collector.add(form, id, false, false);
            if (word) add_word(mask.surname_words, form, id);
        });
    });
}

// The first name of somebody off the team, under every form and the adding rule's spellings: it
// is masked only right before a surname of that person, where it would otherwise tell who it is;
// and joined to that surname.
void add_given(Tables& mask, View name, Id id) {
    const std::vector<View> all = words(name);
    if (all.empty()) return;
    for (const View raw : parts(all[first_name(name)])) {
        for (const Chars& form : forms(trimmed(raw))) {
            const std::size_t letters = utf8::count_alphabetic(form);
            if (letters < 2) continue;
            add_word(mask.given_words, form, id);
            const Chars upper = utf8::upper(form);
            std::vector<Chars> spellings{form};
            if (letters > 3) {
                spellings.push_back(plain(form));
                spellings.push_back(plain(upper));
            }
            spellings.push_back(upper);
            for (Chars& spelling : spellings) add_id(mask.given[std::move(spelling)], id);
        }
    }
}

// The words of a teammate's name as systems join them into one token: the first name, its
// diminutives and the surnames in every form, and the initials. (Of people off the team the
// first name and surnames are added with their patterns.)
enum class Member { Team, Other };

// The first letter of a name word, as an initial in a joined name is written.
void add_initial(std::vector<char32_t>& initials, View word) {
    const char32_t letter = plain(key(word[0]));
    if (std::find(initials.begin(), initials.end(), letter) == initials.end()) initials.push_back(letter);
}

void add_joined(Tables& mask, View name, Id id, Member member) {
    const std::vector<View> all = words(name);
    if (all.empty()) return;
    for (const View raw : parts(all[first_name(name)])) {
        const View part = trimmed(raw);
        if (utf8::count_alphabetic(part) < 2) continue;
        for (const Chars& form : forms(part)) add_word(mask.given_words, form, id);
        if (member != Member::Team) continue;
        add_initial(mask.initials[id], part);
        for (const auto& [diminutive, full] : kNicknames) {
            if (full != part || diminutive == part) continue;
            for (const Chars& form : forms(diminutive)) add_word(mask.given_words, form, id);
            add_initial(mask.initials[id], diminutive);
        }
    }
    const Unknown unknown = member == Member::Team ? Unknown::FirstWordIsFirstName : Unknown::EveryWord;
    surname_parts(name, unknown, [&](View part) {
        if (utf8::count_alphabetic(part) < 2) return;
        surname_forms(part, [&](const Chars& form) { add_word(mask.surname_words, form, id); });
        if (member == Member::Team) add_initial(mask.surname_initials[id], part);
    });
}

// The initials of somebody off the team, which systems make logins of whether or not Velmora knows
// the login ("t.lewandowski", "lewandowski_t", "tomasz.l"): of the first name, and of each surname.
void add_initials(Tables& mask, View name, Id id) {
    const std::vector<View> all = words(name);
    if (all.size() < 2) return;
    const std::size_t first = first_name(name);
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const View raw : parts(all[i])) {
            const View part = trimmed(raw);
            if (utf8::count_alphabetic(part) < 2) continue;
            add_initial(i == first ? mask.initials[id] : mask.surname_initials[id], part);
        }
    }
}

// A first name and a surname run together in one lowercase word, as logins and addresses are made
// ("pawelzielinski", "zielinskipawel", for the team also "kasiawisniewska"; an initial and a
// surname "pzielinski", "zielinskip"), with and without Polish letters. They are matched as logins are: in any case, and also before digits
// or a joiner and a suffix.
void add_run_together(Collector& collector, View name, Id id, Member member) {
    const std::vector<View> all = words(name);
    if (all.size() < 2) return;
    std::vector<Chars> given;
    for (const View raw : parts(all[first_name(name)])) {
        const View part = trimmed(raw);
        if (utf8::count_alphabetic(part) < 2) continue;
        given.emplace_back(part);
        if (member != Member::Team) continue;
        for (const auto& [diminutive, full] : kNicknames) {
            if (full == part && diminutive != part) given.emplace_back(diminutive);
        }
    }
    std::vector<Chars> surnames;
    const Unknown unknown = member == Member::Team ? Unknown::FirstWordIsFirstName : Unknown::EveryWord;
    surname_parts(name, unknown, [&](View part) {
        if (utf8::count_alphabetic(part) >= 2) surnames.emplace_back(part);
    });
    const auto add = [&](const Chars& text) {
        collector.add(text, id, true, false);
        if (marked(text)) collector.add(plain(text), id, true, false);
    };
    const auto add_yielding = [&](const Chars& text) {
        collector.add_yielding(text, id, true, false);
        if (marked(text)) collector.add_yielding(plain(text), id, true, false);
    };
    for (const Chars& surname : surnames) {
        for (const Chars& first : given) {
            if (first == surname) continue;
            add(first + surname);
            add(surname + first);
            // An initial before a surname long enough not to make some other word with it, as the
            // team's logins are; after it too ("zajacm"), and for somebody whose login Velmora lacks,
            // both only where the word is no plain word ("wilka" of Wilk and Adam).
            if (utf8::count_alphabetic(surname) < 4) continue;
            if (member == Member::Team) add(first.substr(0, 1) + surname);
            else add_yielding(first.substr(0, 1) + surname);
            add_yielding(surname + first.front());
        }
    }
}

// Whether a login is no more than a word of its owner's name or a first name ("anna", "mazur"):
// such a word stays where it stands alone, as small-letter surnames and first names of people off
// the team do.
bool name_word_login(View login, View name) {
    const Chars folded = unmarked_lower(login);
    for (const View word : words(name)) {
        for (const View part : parts(word))
            if (unmarked_lower(trimmed(part)) == folded) return true;
    }
    const std::vector<View>& names = first_names();
    return std::any_of(names.begin(), names.end(), [&](View first) { return unmarked_lower(first) == folded; });
}

void add_full_name(Collector& collector, View name, Id id) {
    collector.add(name, id, false, false);
    for (const Case each : kCases) collector.add(decline(name, each), id, false, false);
}

const std::unordered_set<Chars>& nickname_no_typo() {
    static const std::unordered_set<Chars> words = [] {
        std::unordered_set<Chars> out;
        for (const auto& [diminutive, full] : kNicknames) {
            for (const View x : {diminutive, full}) {
                for (const Chars& form : forms(x)) {
                    out.insert(utf8::upper(form));
                    out.insert(form);
                }
            }
        }
        return out;
    }();
    return words;
}

}  // namespace

Seen seen(const model::Cache& cache) {
    // One record per person, found by id: the names and projects seen so far. A person appears on
    // a great many tickets under few names and in few projects, so each appearance costs one
    // integer lookup and a short comparison.
    struct Person {
        std::vector<std::string_view> names;
        std::vector<Id> projects;
    };
    Seen out;
    std::unordered_map<Id, Person> people;
    people.reserve(cache.lookups.users.size() * 2 + 64);
    const auto note = [&](Id id, std::string_view name) -> Person& {
        Person& person = people[id];
        if (std::find(person.names.begin(), person.names.end(), name) == person.names.end()) {
            person.names.push_back(name);
            out.list.emplace_back(id, name);
        }
        return person;
    };
    for (const auto& [id, name] : cache.lookups.users) note(id, name);
    const auto walk = [&](const model::Issue& ticket) {
        const Id project = ticket.project.id;
        const auto person = [&](const model::Named& named) {
            std::vector<Id>& projects = note(named.id, named.name).projects;
            if (std::find(projects.begin(), projects.end(), project) == projects.end()) {
                projects.push_back(project);
                out.pairs.emplace_back(named.id, project);
            }
        };
        person(ticket.author);
        if (ticket.assigned_to) person(*ticket.assigned_to);
        for (const model::Journal& journal : ticket.journals) person(journal.user);
        if (ticket.attachments) {
            for (const model::Attachment& attachment : *ticket.attachments) {
                if (attachment.author) person(*attachment.author);
            }
        }
    };
    for (const auto& [id, ticket] : cache.issues) walk(ticket);
    for (const auto& [id, fetched] : cache.on_demand) walk(fetched.issue);
    for (const auto& [id, subtasks] : cache.subtasks) {
        for (const model::Issue& ticket : subtasks.issues) walk(ticket);
    }
    return out;
}

namespace {

// A teammate's first name: every form, and in lower case too (a "kasia" in running text) where it
// is long enough and no common word.
void add_first_name(Collector& collector, View word, Id id) {
    for (const View raw : parts(word)) {
        const View part = trimmed(raw);
        collector.add(forms(part), id);
        if (!part.empty() && utf8::count_alphabetic(part) >= 4 && !common(part)) {
            for (const Case each : kCases) collector.add(lowered(decline_word(part, each)), id, false, false);
        }
    }
}

}  // namespace

void fill_people(Tables& mask, const team::TeamSettings& team, const model::Cache& cache, const Seen& seen) {
    for (const team::Teammate& mate : team.people) {
        // A teammate saved without a login still signs in under one: the one logins.json holds.
        std::string_view login = bounded_name(mate.login);
        if (utf8::blank(login)) {
            if (const auto signed_in = cache.lookups.logins.find(mate.id); signed_in != cache.lookups.logins.end()) {
                login = bounded_name(signed_in->second);
            }
        }
        mask.known.push_back(Known{name_as_taken(mate.name), std::string(login), mate.id});
        // A name field is looked up as written, however long: the person is named, not someone.
        if (mask.known.back().name != mate.name) add_id(mask.by_name[mate.name], mate.id);
    }
    mask.first_names_of_everyone = team.first_names_of_everyone;
    if (cache.me) {
        mask.me = cache.me->id;
        if (team.person(cache.me->id) == nullptr) {
            mask.known.push_back(
                Known{name_as_taken(cache.me->name), std::string(bounded_name(cache.me->login)), cache.me->id});
            if (mask.known.back().name != cache.me->name) add_id(mask.by_name[cache.me->name], cache.me->id);
        }
    }
    for (const Known& k : mask.known) {
        add_id(mask.by_name[k.name], k.id);
        if (!utf8::blank(k.login)) mask.logins.try_emplace(k.id, k.login);
    }
    for (const auto& [id, full_login] : cache.lookups.logins) {
        const std::string_view login = bounded_name(full_login);
        if (!utf8::blank(login)) mask.logins.try_emplace(id, login);
    }
    for (const auto& [id, seen_name] : seen.list) {
        std::string name = name_as_taken(seen_name);
        add_id(mask.by_name[std::string(seen_name)], id);
        // A person first seen without a name (the server sent none) takes the first real one.
        const auto [recorded, added] = mask.people.try_emplace(id, name);
        if (!added && utf8::blank(recorded->second) && !utf8::blank(name)) recorded->second = std::move(name);
    }
}

std::vector<Id> numbering_list(const Tables& mask) {
    std::vector<Id> out;
    out.reserve(mask.known.size() + mask.people.size());
    for (const Known& k : mask.known) {
        if (k.id != mask.me) out.push_back(k.id);
    }
    for (const auto& [id, name] : mask.people) {
        if (id != mask.me) out.push_back(id);
    }
    return out;
}

void fill_tables(Tables& mask, const model::Cache& cache, const Seen& seen) {
    std::unordered_map<Id, std::string_view> known_names_by_id;  // the first Known of each id
    for (const Known& k : mask.known) known_names_by_id.try_emplace(k.id, k.name);
    const auto is_known = [&](Id id) { return known_names_by_id.contains(id); };
    std::vector<Chars> known_names;
    for (const Known& k : mask.known) known_names.push_back(normal(k.name));

    // Surnames of the team, lowercase.
    for (std::size_t n = 0; n < mask.known.size(); ++n) {
        const View name = known_names[n];
        std::unordered_set<Chars>& set = mask.surnames[mask.known[n].id];
        // Also without Polish letters, as systems write them ("katarzyna.wisniewska").
        surname_parts(name, Unknown::FirstWordIsFirstName, [&](View part) {
            surname_forms(part, [&](const Chars& form) {
                set.insert(lowered(form));
                set.insert(unmarked_lower(form));
            });
        });
        add_joined(mask, name, mask.known[n].id, Member::Team);
    }

    Collector collector;
    // The team: full names in every case, every name part in every form, first names also in
    // lower case (a "kasia" in running text), "-ek" surnames, logins bare and as mentions.
    for (std::size_t n = 0; n < mask.known.size(); ++n) {
        const Known& k = mask.known[n];
        const View name = known_names[n];
        add_full_name(collector, name, k.id);
        const std::size_t first = first_name(name);
        const std::vector<View> all = words(name);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (i == first) {
                add_first_name(collector, all[i], k.id);
                continue;
            }
            for (const View raw : parts(all[i])) {
                const View part = trimmed(raw);
                collector.add(forms(part), k.id);
                for (const Chars& form : family_forms(part)) collector.add(form, k.id, false, false);
            }
        }
        add_run_together(collector, name, k.id, Member::Team);
        if (!k.login.empty()) {
            const Chars login = normal(k.login);
            collector.add(login, k.id, true, false);
            collector.add(login, k.id, true, true);
        }
    }

    // Everybody else, under every spelling seen: the full name and the surnames, never a first
    // name alone.
    for (const auto& [id, name] : mask.people) {
        if (is_known(id)) continue;
        const Chars characters = normal(name);
        add_full_name(collector, characters, id);
        add_surnames(collector, mask, characters, id);
        add_given(mask, characters, id);
        if (mask.first_names_of_everyone) {
            if (const std::vector<View> all = words(characters); !all.empty()) {
                add_first_name(collector, all[first_name(characters)], id);
            }
        }
        add_run_together(collector, characters, id, Member::Other);
        // Logins are made of initials whether or not Velmora knows this person's.
        add_initials(mask, characters, id);
    }
    for (const auto& [id, seen_name] : seen.list) {
        const std::string taken = name_as_taken(seen_name);
        const std::string_view name = taken;
        const auto known = known_names_by_id.find(id);
        const std::string_view recorded = known != known_names_by_id.end() ? known->second : mask.people.at(id);
        if (recorded == name) continue;
        const Chars characters = normal(name);
        add_full_name(collector, characters, id);
        add_surnames(collector, mask, characters, id);
        add_given(mask, characters, id);
        const Member member = is_known(id) ? Member::Team : Member::Other;
        if (member == Member::Team) add_joined(mask, characters, id, member);
        if (member == Member::Other) add_initials(mask, characters, id);
        add_run_together(collector, characters, id, member);
    }

    // Logins of everybody else, as the team's are written: bare (with a suffix too) and as
    // mentions. A login of letters alone may be an ordinary word ("admin") or a name word
    // ("anna"): bare, it is the person's only where it is no word of a name and the text's word is
    // no plain word of the language, and only from four characters on, shorter ones being as
    // often an acronym.
    for (const auto& [id, full_login] : cache.lookups.logins) {
        const std::string_view login = bounded_name(full_login);
        if (is_known(id) || login.empty()) continue;
        const Chars characters = normal(login);
        const bool marked = std::any_of(characters.begin(), characters.end(), [](char32_t c) {
            return c == U'-' || c == U'.' || c == U'_' || (c >= U'0' && c <= U'9');
        });
        const auto person = mask.people.find(id);
        const Chars name = person != mask.people.end() ? normal(person->second) : Chars();
        if (marked) collector.add(characters, id, true, false);
        else if (characters.size() >= 4 && !name_word_login(characters, name)) collector.add_yielding(characters, id, true, false);
        collector.add(characters, id, true, true);
    }

    // Diminutives of the team's first names (Kasia and Kaśka for Katarzyna).
    for (std::size_t n = 0; n < mask.known.size(); ++n) {
        const Id id = mask.known[n].id;
        for (const View word : words(known_names[n])) {
            for (const View part : parts(word)) {
                for (const auto& [diminutive, full] : kNicknames) {
                    if (full != part || diminutive == part) continue;
                    collector.add_diminutive(forms(diminutive), id);
                    if (utf8::count_alphabetic(diminutive) >= 4 && !common(diminutive) && !common(part)) {
                        std::vector<Chars> lower;
                        for (const Case each : kCases) lower.push_back(lowered(decline_word(diminutive, each)));
                        // "ani" of Ania is no "ANI" either.
                        collector.add_diminutive(lower, id);
                    }
                }
            }
        }
    }
    std::move(collector).bucket(mask);
    index_words(mask);

    // Words never taken for a misspelt name: the nicknames, and the first words of people off the
    // team, in every form.
    mask.no_typo = nickname_no_typo();
    for (const auto& [id, name] : mask.people) {
        if (is_known(id)) continue;
        const Chars characters = normal(name);
        const std::vector<View> all = words(characters);
        if (all.empty()) continue;
        for (const Chars& form : forms(all[0])) {
            mask.no_typo.insert(utf8::upper(form));
            mask.no_typo.insert(form);
        }
    }

    // The one-typo index of the team's name parts of five letters or more.
    for (std::size_t n = 0; n < mask.known.size(); ++n) {
        const Id id = mask.known[n].id;
        for (const View word : words(known_names[n])) {
            for (const View raw : parts(word)) {
                const View part = trimmed(raw);
                if (utf8::count_alphabetic(part) < 5) continue;
                const Chars upper = utf8::upper(part);
                for (const Chars& variant : {Chars(part), plain(part), plain(upper), upper}) {
                    std::vector<Typo>& entries = mask.typos[PairKey(variant[0], variant.size())];
                    const Chars folded = key(variant);
                    const auto entry = std::find_if(entries.begin(), entries.end(),
                                                    [&](const Typo& typo) { return typo.chars == folded; });
                    if (entry != entries.end()) add_id(entry->ids, id);
                    else entries.push_back(Typo{folded, {id}});
                }
            }
        }
    }

    // Logins as an option's value glued to its letter ("-ujsmith") are matched as a whole word.
    for (const auto& [id, login] : mask.logins) {
        const Chars lower = lowered(normal(login));
        const std::size_t letters = utf8::count_alphabetic(lower);
        if (lower.size() > kLongestNameWord || letters == 0 || (letters < 2 && lower.size() < 3)) continue;
        add_id(mask.option_logins[lower], id);
    }

    for (const auto& [person, project] : seen.pairs) {
        if (person == mask.me || is_known(person)) continue;
        if (cache.lookups.bot(person, project)) mask.bots.emplace(person, project);
    }
}

namespace {
std::atomic<std::uint64_t> built{0};
}  // namespace

namespace {

Sources sources_of(const model::Cache& cache, const Seen& people) {
    Sources out;
    if (cache.me) {
        out.me = cache.me->id;
        out.me_name = std::string(cache.me->name);
        out.me_login = std::string(cache.me->login);
    }
    out.seen.reserve(people.list.size());
    for (const auto& [id, name] : people.list) out.seen.emplace_back(id, std::string(name));
    out.pairs = people.pairs;
    out.bot.reserve(people.pairs.size());
    for (const auto& [person, project] : people.pairs) out.bot.push_back(cache.lookups.bot(person, project));
    out.logins = cache.lookups.logins;
    return out;
}

}  // namespace

Sources sources(const model::Cache& cache) { return sources_of(cache, seen(cache)); }

std::shared_ptr<const Tables> build_tables(const team::TeamSettings& team, const model::Cache& cache, Sources* used) {
    auto tables = std::make_shared<Tables>();
    const Seen people = seen(cache);
    fill_people(*tables, team, cache, people);
    tables->numbering_list = numbering_list(*tables);
    fill_tables(*tables, cache, people);
    if (used != nullptr) *used = sources_of(cache, people);
    built.fetch_add(1, std::memory_order_relaxed);
    return tables;
}

std::uint64_t tables_built() { return built.load(std::memory_order_relaxed); }

}  // namespace mask

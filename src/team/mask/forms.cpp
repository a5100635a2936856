// The endings are tested on the word as written: a name in capitals matches no lettered ending and
// so is declined by no rule (its capital forms come from the pattern variants instead).
#include "team/mask/forms.h"

#include <algorithm>
#include <initializer_list>

#include "team/mask/nicknames.h"

namespace mask {

namespace {

using View = std::u32string_view;

Chars join(View a, View b) {
    Chars out;
    out.reserve(a.size() + b.size());
    out.append(a);
    out.append(b);
    return out;
}

// A count beyond the word's length gives an empty view, so callers need not check short stems.
View cut(View word, std::size_t count) { return word.substr(0, word.size() - std::min(count, word.size())); }

bool ends_any(View word, std::initializer_list<View> endings) {
    return std::any_of(endings.begin(), endings.end(), [&](View ending) { return word.ends_with(ending); });
}

bool one_of(char32_t c, View set) { return set.find(c) != View::npos; }

// The vowels of the class test and the mobile "e", in either case.
bool vowel(char32_t c) { return one_of(c, U"aąeęioóuyAĄEĘIOÓUY"); }

// The hard endings after which the -a class and the locative take "y" or "u".
bool hard(View stem) { return ends_any(stem, {U"sz", U"cz", U"rz", U"dz", U"ż"}); }

// The zero character stands for "no letter"; it is in none of the letter sets, so an empty stem
// falls through to the general rules.
char32_t last(View word) { return word.empty() ? U'\0' : word.back(); }

// The stem of a consonant word: its mobile "e" dropped (Paweł: Pawł, Aleksander: Aleksandr,
// Kacper: Kacpr, and -ec after a vowel).
Chars consonant_stem(View word) {
    // Only an "e" just before the last letter can be mobile; two-letter words keep theirs.
    if (word.size() <= 2 || word[word.size() - 2] != U'e') return Chars(word);
    const bool mobile = word.ends_with(U"ł") || (word.size() > 3 && ends_any(word, {U"der", U"per"})) ||
                        (word.back() == U'c' && std::any_of(word.begin(), word.end() - 2, vowel));
    return mobile ? drop_e(word) : Chars(word);
}

// Rules 1 to 3 of the -a class, shared by the genitive and the dative (Ola, Maja, Kasia, Maria).
std::optional<Chars> soft_a(View stem) {
    // An empty result means the stem is not soft and the caller goes on with its own rules. Ol
    // gives Oli; Maj drops its "j" for Mai; Kasi already is the form; Mari takes one more "i" for
    // Marii.
    const char32_t letter = last(stem);
    const char32_t before = stem.size() >= 2 ? stem[stem.size() - 2] : U'\0';
    if (letter == U'l') return join(stem, U"i");
    if (letter == U'j') return one_of(before, U"aeiouy") ? join(cut(stem, 1), U"i") : join(stem, U"i");
    if (letter == U'i') return one_of(before, U"cnsz") ? Chars(stem) : join(stem, U"i");
    return std::nullopt;
}

Chars a_genitive(View stem) {
    if (auto soft = soft_a(stem)) return *soft;
    // Stems that are not soft take "y" (Anna: Anny), except after "g" and "k", which take "i"
    // (Monika: Moniki).
    if (hard(stem) || last(stem) == U'c' || stem.ends_with(U"ch")) return join(stem, U"y");
    if (one_of(last(stem), U"gk")) return join(stem, U"i");
    return join(stem, U"y");
}

// The dative and locative of the -a class.
Chars a_dative(View stem, View word) {
    if (auto soft = soft_a(stem)) return *soft;
    // Hard stems have to be caught before alternate, which knows "z" and would turn Burz into
    // Burzie where Burzy is wanted.
    if (hard(stem) || last(stem) == U'c') return join(stem, U"y");
    // The consonant itself changes in the next three rules: Olga gives Oldze, Zocha gives Zosze,
    // Monika gives Monice.
    if (last(stem) == U'g') return join(cut(stem, 1), U"dze");
    if (last(stem) == U'h' && stem.ends_with(U"ch")) return join(cut(stem, 2), U"sze");
    if (last(stem) == U'k') return join(cut(stem, 1), U"ce");
    // The other stems soften by table, as Anna to Annie and Barbara to Barbarze; with no entry for
    // the last letter the word stays as written.
    return alternate(stem).value_or(Chars(word));
}

Chars consonant_locative(View stem, View word) {
    // Tomasz gives Tomaszu and Nowak gives Nowaku. As in a_dative, the hard endings come before
    // the table because they end in "z"; what is left softens, as Adam to Adamie and Pawł to
    // Pawle.
    if (stem == U"c" || hard(stem) || ends_any(stem, {U"c", U"ch"})) return join(stem, U"u");
    if (one_of(last(stem), U"ghjkl")) return join(stem, U"u");
    return alternate(stem).value_or(Chars(word));
}

// A list without repeats, in order of first addition.
class Forms {
public:
    // The word itself is always the first form.
    explicit Forms(View word) { list_.emplace_back(word); }
    void add(Chars form) {
        if (std::find(list_.begin(), list_.end(), form) == list_.end()) list_.push_back(std::move(form));
    }
    void add_each(View stem, std::initializer_list<View> endings) {
        for (const View ending : endings) add(join(stem, ending));
    }
    // Callable only on an expiring object, since it moves the list out.
    std::vector<Chars> take() && { return std::move(list_); }

private:
    std::vector<Chars> list_;
};

// Singular endings for a stem already softened: Stępni gives Stępnia, Stępniowi, Stępniem,
// Stępniu.
constexpr std::initializer_list<View> kSoftEndings = {U"a", U"owi", U"em", U"u"};
// Endings of the family plural: Nowakowie, Nowaków, Nowakom, Nowakami, Nowakach.
constexpr std::initializer_list<View> kPluralEndings = {U"owie", U"ów", U"om", U"ami", U"ach"};

// The singular forms of surnames the class rules cannot make (Stępnia, Wróbla, Niemca, Kozła,
// Gołębia), each stem also kept for the family plural.
void consonant_extras(View word, Forms& out, std::vector<Chars>& stems) {
    const std::size_t length = word.size();
    // The "ie" falls out and the consonant before it hardens again: Stępień gives Stępni-,
    // Grudzień Grudni-, Kwiecień Kwietni-, while the "s" of Wrzesień turns to "ś" for Wrześni-.
    if (length >= 5 && word.ends_with(U"ień")) {
        Chars base(cut(word, 3));
        if (base.ends_with(U"dz")) base.pop_back();
        else if (base.ends_with(U"c")) base.back() = U't';
        else if (base.ends_with(U"s")) base.back() = U'ś';
        stems.push_back(join(base, U"ni"));
        out.add_each(stems.back(), kSoftEndings);
    }
    // Wróbel loses its "e" and gives Wróbl-, hence Wróbla and Wróblowi.
    if (length >= 5 && word.ends_with(U"el")) {
        stems.push_back(join(cut(word, 2), U"l"));
        out.add_each(stems.back(), kSoftEndings);
    }
    // Niemiec gives Niemc-. Without the "i" a soft "n", "s" or "z" needs its mark, so Koniec gives
    // Końc- and not Konc-.
    if (length >= 5 && word.ends_with(U"iec")) {
        Chars base(cut(word, 3));
        if (base.ends_with(U"n")) base.back() = U'ń';
        else if (base.ends_with(U"s")) base.back() = U'ś';
        else if (base.ends_with(U"z")) base.back() = U'ź';
        stems.push_back(join(base, U"c"));
        out.add_each(stems.back(), kSoftEndings);
    }
    // Kozioł gives Kozł- for Kozła, Kozłowi and Kozłem. The locative is built apart, as the
    // consonant before "le" is softened: Koźle.
    if (length >= 5 && word.ends_with(U"ioł")) {
        Chars base(cut(word, 3));
        stems.push_back(join(base, U"ł"));
        out.add_each(stems.back(), {U"a", U"owi", U"em"});
        static constexpr View kPlain = U"zscn";
        static constexpr View kSoft = U"źśćń";
        // Both strings have to keep the same order, since the position in one picks the letter
        // from the other.
        if (!base.empty() && one_of(base.back(), kPlain)) base.back() = kSoft[kPlain.find(base.back())];
        out.add(join(base, U"le"));
    }
    // The vowel before the last consonant opens up in the other cases: Mróz gives Mroz- and Gołąb
    // gives Gołęb-.
    if (length >= 2 && one_of(word[length - 2], U"óą")) {
        Chars stem(word);
        stem[length - 2] = stem[length - 2] == U'ó' ? U'o' : U'ę';
        out.add_each(stem, {U"a", U"owi", U"em", U"iem", U"u", U"e", U"ie"});
        if (auto softened = alternate(stem)) out.add(std::move(*softened));
        stems.push_back(stem);
        // After a lip consonant the stem may also be soft, which the ending alone does not show;
        // both are kept, so Gołąb gets Gołęba as well as Gołębia.
        if (one_of(word.back(), U"bpwmf")) {
            stems.push_back(join(stem, U"i"));
            out.add_each(stems.back(), kSoftEndings);
        }
    }
}

}  // namespace

Shape shape(View word) {
    using Class = Shape::Class;
    if (word.empty()) return {};
    const std::size_t letters = utf8::count_alphabetic(word);
    if (ends_any(word, {U"ski", U"cki", U"dzki"})) return {Class::Ski, Chars(word)};
    if (letters >= 3 && word.ends_with(U"y")) return {Class::Y, Chars(cut(word, 1))};
    if (letters >= 3 && word.ends_with(U"i")) return {Class::I, Chars(word)};
    if (ends_any(word, {U"ska", U"cka", U"dzka"})) return {Class::Ska, Chars(cut(word, 1))};
    if (word.ends_with(U"a")) return {Class::A, Chars(cut(word, 1))};
    if (word.ends_with(U"ek")) {
        Chars stem(cut(word, 2));
        static constexpr View kHard[] = {U"si", U"ci", U"ni"};
        static constexpr char32_t kSoft[] = {U'ś', U'ć', U'ń'};
        for (std::size_t i = 0; i < 3; ++i) {
            // Without the "ie" the softness has to be written on the consonant: Maciek goes from
            // Maci to Mać and, with the "k" added below, to Maćk. Marek has no such ending and
            // gives Mark.
            if (stem.ends_with(kHard[i])) {
                stem.resize(stem.size() - 2);
                stem.push_back(kSoft[i]);
                break;
            }
        }
        stem.push_back(U'k');
        return {Class::Ek, std::move(stem)};
    }
    // Words ending in another vowel, a digit or a sign get no class and are not declined.
    if (utf8::alphabetic(word.back()) && !vowel(word.back())) return {Class::Consonant, consonant_stem(word)};
    return {};
}

// Softens the last consonant and adds the locative ending, as Piotr to Piotrze. The two tables run
// in parallel, so a letter and its ending have to be added at the same place. No result means the
// letter has no entry, and the caller chooses what to do then.
std::optional<Chars> alternate(View stem) {
    static constexpr View kLetters = U"rłtdnmszwbpf";
    static constexpr View kSoftened[] = {U"rze", U"le",  U"cie", U"dzie", U"nie", U"mie",
                                         U"sie", U"zie", U"wie", U"bie",  U"pie", U"fie"};
    if (stem.empty()) return std::nullopt;
    const std::size_t at = kLetters.find(stem.back());
    if (at == View::npos) return std::nullopt;
    return join(cut(stem, 1), kSoftened[at]);
}

// Drops the letter before the last one without looking at it; callers have checked that it is an
// "e".
Chars drop_e(View word) {
    if (word.size() < 2) return Chars(word);
    Chars out(word);
    out.erase(out.size() - 2, 1);
    return out;
}

// Gives the one form of a single word that its class prescribes for the case. forms_and_stems runs
// this over kCases, so a change here also changes the list of forms.
Chars decline_word(View word, Case grammatical_case) {
    using Class = Shape::Class;
    if (grammatical_case == Case::Nom) return Chars(word);
    const Shape found = shape(word);
    // A view into `found`, which has to live as long as the stem is used.
    const View stem = found.stem;
    switch (found.kind) {
        case Class::Ski:
        case Class::I:
            // Kowalski gives Kowalskiego, Kowalskiemu and Kowalskim; the accusative equals the
            // genitive.
            switch (grammatical_case) {
                case Case::Gen:
                case Case::Acc: return join(word, U"ego");
                case Case::Dat: return join(word, U"emu");
                default: return join(word, U"m");
            }
        case Class::Y:
            // The "y" is already off the stem, so the last ending brings its own: Konieczny gives
            // Koniecznym.
            switch (grammatical_case) {
                case Case::Gen:
                case Case::Acc: return join(stem, U"ego");
                case Case::Dat: return join(stem, U"emu");
                default: return join(stem, U"ym");
            }
        case Class::Ska:
            // Here accusative and instrumental coincide (Kowalską) and the other cases share
            // Kowalskiej.
            switch (grammatical_case) {
                case Case::Acc:
                case Case::Ins: return join(stem, U"ą");
                default: return join(stem, U"iej");
            }
        case Class::A:
            switch (grammatical_case) {
                case Case::Gen: return a_genitive(stem);
                case Case::Acc: return join(stem, U"ę");
                case Case::Ins: return join(stem, U"ą");
                default: return a_dative(stem, word);
            }
        case Class::Ek:
            // Built on the stem without "e": Marek gives Marka, Markowi, Markiem, Marku.
            switch (grammatical_case) {
                case Case::Gen:
                case Case::Acc: return join(stem, U"a");
                case Case::Dat: return join(stem, U"owi");
                case Case::Ins: return join(stem, U"iem");
                default: return join(stem, U"u");
            }
        case Class::Consonant:
            // A word ending in one of these soft letters is left as it is, since a plain ending
            // would be misspelt after it; forms_and_stems adds such forms from other stems.
            if (stem.empty() || one_of(stem.back(), U"ńśćź")) return Chars(word);
            switch (grammatical_case) {
                case Case::Gen:
                case Case::Acc: return join(stem, U"a");
                case Case::Dat: return join(stem, U"owi");
                // After "g" and "k" the ending needs an "i": Nowakiem, but Adamem.
                case Case::Ins: return join(stem, one_of(stem.back(), U"gk") ? U"iem" : U"em");
                default: return consonant_locative(stem, word);
            }
        case Class::None: break;
    }
    return Chars(word);
}

namespace {

// The forms of a word, and the stems its family's names are built on ("Nowak": Nowakowie,
// Nowakowa; "Stępień": Stępniowie, Stępniowa).
std::vector<Chars> forms_and_stems(View word, std::vector<Chars>& plural_stems) {
    using Class = Shape::Class;
    // Collects more than decline_word writes: several possible endings are tried on several stems,
    // and Forms drops the repeats. `plural_stems` has to come in empty, because the consonant
    // branch runs over everything in it.
    Forms out(word);
    const Shape found = shape(word);
    const View stem = found.stem;
    switch (found.kind) {
        case Class::Ski:
            out.add_each(word, {U"ego", U"emu", U"m"});
            // The plural of the family softens the "k": Kowalski gives Kowalscy.
            out.add(join(cut(word, 2), U"cy"));
            break;
        case Class::Y: out.add_each(stem, {U"ego", U"emu", U"ym"}); break;
        case Class::I: out.add_each(word, {U"ego", U"emu", U"m"}); break;
        case Class::Ska: out.add_each(stem, {U"iej", U"ą"}); break;
        case Class::A: out.add_each(stem, {U"a", U"y", U"i", U"ie", U"ę", U"ą", U"o", U"u"}); break;
        case Class::Ek:
            out.add_each(stem, {U"a", U"owi", U"iem", U"u"});
            plural_stems.emplace_back(stem);
            break;
        case Class::Consonant: {
            const bool mobile = word.size() > 2 && ends_any(word, {U"eń", U"ec"});
            // Two stems go in, the word's own (less its "e" in "-eń" and "-ec") and the one from
            // shape. For Nowak they are equal, so the list may hold repeats.
            plural_stems.push_back(mobile ? drop_e(word) : Chars(word));
            plural_stems.emplace_back(stem);
            for (const Chars& each : plural_stems) {
                out.add_each(each, {U"a", U"owi", U"em", U"iem", U"u", U"e", U"ie"});
                if (auto softened = alternate(each)) out.add(std::move(*softened));
            }
            static constexpr View kSoft = U"śćń";
            static constexpr View kHard[] = {U"si", U"ci", U"ni"};
            if (const std::size_t at = kSoft.find(word.back()); at != View::npos) {
                // The mark on the last letter turns into an "i" before a vowel: Jaś gives Jasi-,
                // hence Jasia and Jasiowi.
                plural_stems.push_back(join(cut(word, 1), kHard[at]));
                out.add_each(plural_stems.back(), kSoftEndings);
            }
            break;
        }
        case Class::None: break;
    }
    // Adds the forms made by changing the consonant, such as Monice, which the fixed endings above
    // do not reach.
    for (const Case each : kCases) out.add(decline_word(word, each));

    // Has to run before the plural endings, because it adds stems that take them too: Wróbl- gives
    // Wróblowie.
    if (found.kind == Class::Consonant) consonant_extras(word, out, plural_stems);
    for (const Chars& each : plural_stems) out.add_each(each, kPluralEndings);
    if (found.kind == Class::Ski) out.add_each(word, {U"ch", U"mi"});
    if (found.kind == Class::Y) out.add_each(stem, {U"ych", U"ymi"});
    // An "-a" surname may decline as an adjective, as Biała does with Białej.
    if (found.kind == Class::A) out.add(join(stem, U"ej"));
    return std::move(out).take();
}

}  // namespace

std::vector<Chars> forms(View word) {
    std::vector<Chars> plural_stems;
    return forms_and_stems(word, plural_stems);
}

// Builds the "-owa" and "-ówna" names of wives and daughters, such as Nowakowa and Nowakówna. Only
// the Consonant and Ek classes form them; other surnames and those under three letters give an
// empty list.
std::vector<Chars> married_forms(View surname) {
    using Class = Shape::Class;
    const Shape found = shape(surname);
    if (found.kind != Class::Consonant && found.kind != Class::Ek) return {};
    if (utf8::count_alphabetic(surname) < 3) return {};
    std::vector<Chars> stems;
    // Called for the stems alone; the forms it returns are not needed.
    forms_and_stems(surname, stems);
    // An "-ek" surname also keeps its "e", as its own forms do (Kowalczeka, Kowalczekowa).
    if (found.kind == Class::Ek) stems.emplace_back(surname);
    std::vector<Chars> out;
    // The wife's name is declined as an adjective, the daughter's as a noun.
    for (const Chars& stem : stems) {
        for (const View ending : {U"owa", U"owej", U"ową", U"owo", U"ówna", U"ówny", U"ównie", U"ównę", U"ówną", U"ówno"}) {
            Chars form = join(stem, ending);
            // The stems may repeat, as they do for Nowak, so the same name can come up twice.
            if (std::find(out.begin(), out.end(), form) == out.end()) out.push_back(std::move(form));
        }
    }
    return out;
}

// Splits at white space and yields no empty words, however many spaces there are. The views point
// into `text`, which has to outlive them.
std::vector<View> words(View text) {
    std::vector<View> out;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && utf8::white_space(text[at])) ++at;
        const std::size_t start = at;
        while (at < text.size() && !utf8::white_space(text[at])) ++at;
        if (at > start) out.push_back(text.substr(start, at - start));
    }
    return out;
}

// Splits at hyphens and, unlike words, keeps empty pieces: "Anna-" gives "Anna" and "". That lets
// decline put every hyphen back where it was. An empty word gives one empty part.
std::vector<View> parts(View word) {
    std::vector<View> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = word.find(U'-', start);
        out.push_back(word.substr(start, dash == View::npos ? View::npos : dash - start));
        if (dash == View::npos) return out;
        start = dash + 1;
    }
}

// The index of the first word with a part known as a first name, so with the surname written
// first, "Nowak Anna" gives 1 if Anna is known. The index counts words, not hyphenated parts.
std::optional<std::size_t> known_first_name(View name) {
    const std::vector<View> all = words(name);
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const View part : parts(all[i])) {
            if (full_first_name(part)) return i;
        }
    }
    return std::nullopt;
}

// Without a known first name the first word is taken. The 0 is an index only if the name has a
// word, so callers check for that first.
std::size_t first_name(View name) { return known_first_name(name).value_or(0); }

Chars given_name(View name) {
    const std::vector<View> all = words(name);
    if (all.empty()) return Chars(name);
    // The whole word is returned, so a double name keeps both parts.
    return Chars(all[first_name(name)]);
}

// Declines a full name part by part and joins it again with single spaces and the original
// hyphens. "Jan Nowak" in the genitive gives "Jana Nowaka", "Anna Nowak" gives "Anny Nowak".
Chars decline(View name, Case grammatical_case) {
    using Class = Shape::Class;
    const std::vector<View> all = words(name);
    if (all.empty()) return {};
    // The name counts as feminine if its first word has the "-a" class or some part ends like
    // Kowalska. This is settled before the loop, as it decides how every part is treated.
    bool feminine = shape(all[0]).kind == Class::A;
    for (const View word : all) {
        for (const View part : parts(word)) feminine = feminine || shape(part).kind == Class::Ska;
    }
    const std::size_t first = first_name(name);
    Chars out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) out.push_back(U' ');
        bool first_part = true;
        for (const View part : parts(all[i])) {
            if (!first_part) out.push_back(U'-');
            first_part = false;
            const Class kind = shape(part).kind;
            // Initials and abbreviations such as "J." stay as written.
            bool keep = part.ends_with(U".") || utf8::count_alphabetic(part) < 2;
            if (feminine) {
                // In a feminine name, surnames of these classes do not change, as Nowak in "Anny
                // Nowak".
                keep = keep || kind == Class::Y || kind == Class::I || kind == Class::Ek || kind == Class::Consonant;
            } else {
                // Otherwise "-y" and "-i" words stay unchanged only in the first name's place; a
                // surname such as Konieczny is declined.
                keep = keep || (i == first && (kind == Class::Y || kind == Class::I));
            }
            out.append(keep ? Chars(part) : decline_word(part, grammatical_case));
        }
    }
    return out;
}

// Maps a marked Polish letter to its base letter and returns everything else unchanged. The
// strings run in parallel; note that both capitals of "z" come before both small ones.
char32_t plain(char32_t c) {
    static constexpr View kMarked = U"ÓóĄąĆćĘęŁłŃńŚśŹŻźż";
    static constexpr View kBase = U"OoAaCcEeLlNnSsZZzz";
    const std::size_t at = kMarked.find(c);
    return at == View::npos ? c : kBase[at];
}

// One character gives one character, so positions in the result match those in `text`: Łódź
// becomes Lodz.
Chars plain(View text) {
    Chars out(text);
    for (char32_t& c : out) c = plain(c);
    return out;
}

// Folds case only; dropping the Polish marks is left to plain.
char32_t key(char32_t c) { return utf8::lower(c); }

Chars key(View text) { return utf8::lower(text); }

}  // namespace mask

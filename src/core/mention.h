// Journal notes and descriptions arrive as HTML; these turn them into text that a rule can read:
// all markup gone, the note without what it quotes, and whether it calls someone by "@login".
// Pure functions of their text; nothing here fails, whatever the markup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mention {

// The text of every element, markup removed, in HTML form ("&", "<", ">" written as entities).
// Script and style hold no text of the note; block elements and breaks part words.
std::string plain_text(std::string_view html);

// The note's own words, one line per paragraph, break or list item: quoted blocks, scripts and
// styles are gone, and so is every line that starts (after white space) with a quoted "&gt;".
std::string unquoted(std::string_view html);

// Whether the text calls the login with an at sign: letter case does not matter, and the mention
// must stand apart from the words around it (a full stop after it may end a sentence).
bool mentions(std::string_view text, std::string_view login);

// One text asked about many logins: lower-cased once.
class Mentions {
public:
    explicit Mentions(std::string_view text);
    bool of(std::string_view login) const;

private:
    std::u32string text_;  // lower case, one element per scalar value; empty without an at sign
};

// Whether the HTML can hold an at sign once its entities are read: a literal one or a character
// reference that may decode to one. Without it nothing in the HTML mentions anybody.
bool may_mention(std::string_view html);

// Whether the HTML holds any character that is not white space once its markup is gone and its
// entities read (so "&nbsp;" alone is nothing). The one test of "this entry has a note".
bool has_text(std::string_view html);

// One note read in the ways a rule asks for, each reading made once and only when first asked
// for. Holds a view of the note: the note's text must outlive it.
class Note {
public:
    explicit Note(std::string_view html) : html_(html) {}

    const std::string& plain();
    const std::string& unquoted();
    // The mentions of plain() and of unquoted(), for asking about one login after another.
    const Mentions& plain_mentions();
    const Mentions& own_mentions();
    bool has_text();
    bool may_mention() const;
    // Whether the note may call this login: false only where no reading of it can, told from the
    // HTML as it stands without parsing it.
    bool may_mention(std::string_view login) const;

private:
    std::string_view html_;
    std::optional<std::string> plain_;
    std::optional<std::string> unquoted_;
    std::optional<Mentions> plain_mentions_;
    std::optional<Mentions> own_mentions_;
    // Whether the HTML may hold an at sign, and whether it has no reference and no NUL: each
    // looked for once.
    mutable std::optional<bool> may_;
    mutable std::optional<bool> bare_;
};

}  // namespace mention

// One comment of a ticket as the tools show it, built from its journal entry and the note already
// cleaned by the caller, and the Markdown form of a note for the user's own comments, so that the
// agent can quote or revise the user's words as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/journal.h"
#include "core/model/lookups.h"
#include "core/json/decode.h"

namespace ticket {

// A ticket's comment as shown: its journal entry, author, time and cleaned note.
struct Comment {
    std::uint64_t id = 0;  // the journal entry carrying the note
    std::string author;
    std::string at;    // the entry's own timestamp text
    std::string html;  // the note, sanitised
    bool edited = false;
    bool mine = false;
    std::optional<std::string> markdown;  // only for the user's own comments
    bool operator==(const Comment&) const = default;
};


// The comment of the entry: "edited" when it was updated more than 60 seconds after it was
// written (both times read as RFC 3339); "mine" and "markdown" only when `me` is given, wrote the
// entry and the entry has a note. The Markdown is the entry's source when Velmora kept it.
Comment comment(const model::Journal& journal, std::string html, std::optional<model::Id> me);

// The HTML cleaned with the default lists and written as Markdown, where an escaped underscore
// inside a word (a letter or digit on both sides) loses its backslash.
std::string markdown(std::string_view html);

}  // namespace ticket

template <>
constexpr auto json::fields<ticket::Comment>() {
    using ticket::Comment;
    return json::record("Comment",
        json::defaulted("id", &Comment::id),
        json::required("author", &Comment::author),
        json::required("at", &Comment::at),
        json::required("html", &Comment::html),
        json::defaulted("edited", &Comment::edited),
        json::defaulted("mine", &Comment::mine),
        json::defaulted("markdown", &Comment::markdown));
}

// Building a comment and the Markdown of a note.
#include "team/ticket/comment.h"

#include "core/changes.h"
#include "core/html/sanitizer.h"
#include "core/sanitize.h"
#include "core/utf8.h"
#include "core/workdays.h"

namespace ticket {

namespace {

constexpr auto kEditedAfter = std::chrono::seconds(60);

bool edited(const model::Journal& journal) {
    if (!journal.updated_on) return false;
    const auto created = workdays::parse_nanoseconds(journal.created_on);
    const auto updated = workdays::parse_nanoseconds(*journal.updated_on);
    // A time that cannot be read makes the entry count as unedited. The comparison is strict, so
    // an update exactly 60 seconds after creation is still unedited.
    return created && updated && *updated - *created > kEditedAfter;
}

// Markdown escapes every underscore; inside a word it cannot start emphasis, so the backslash only
// gets in the reader's way there.
std::string word_underscores(std::string_view markdown) {
    // Text without an escaped underscore is returned as it came, which spares decoding and
    // encoding it.
    if (markdown.find("\\_") == std::string_view::npos) return std::string(markdown);
    // Decoded to whole characters so that the neighbour tests below see a letter such as "é" as
    // one unit, not as UTF-8 bytes.
    const utf8::Chars chars = utf8::decode(markdown);
    utf8::Chars out;
    out.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // The two bounds keep both neighbour reads inside the text, so a backslash at the very
        // start, or one whose underscore ends the text, stays. Neighbours are read from the input:
        // "a\_b\_c" becomes "a_b_c", while "a\_\_b" is unchanged because neither underscore has a
        // letter or digit on both sides.
        if (chars[i] == U'\\' && i > 0 && i + 2 < chars.size() && chars[i + 1] == U'_' && utf8::alphanumeric(chars[i - 1]) &&
            utf8::alphanumeric(chars[i + 2])) {
            continue;
        }
        out.push_back(chars[i]);
    }
    return utf8::encode(out);
}

}  // namespace

Comment comment(const model::Journal& journal, std::string html, std::optional<model::Id> me) {
    Comment out;
    out.id = journal.id;
    out.author = std::string(journal.user.name);
    out.at = std::string(journal.created_on);
    out.edited = edited(journal);
    out.mine = me && *me == journal.user.id && changes::has_note(journal);
    // Taken from the entry's own source or notes, not from `html`, into which detail() has already
    // written attachment placeholders.
    if (out.mine) out.markdown = journal.source ? std::string(*journal.source) : markdown(journal.notes.value_or(""));
    out.html = std::move(html);
    return out;
}

std::string markdown(std::string_view html) {
    // The underscores come last because the backslashes they lose are written by the Markdown
    // conversion.
    return word_underscores(sanitize::to_markdown(html::clean(html, sanitize::default_config())));
}

}  // namespace ticket

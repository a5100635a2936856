// The three ways the texts for the agent name the ticket server: its name ("Redmine" / "Easy8"),
// its long name (instructions only) and its name with an article. The only place that names the
// server, so no text ever disagrees with another on a word.
#pragma once

#include <string_view>

#include "core/instance.h"
#include "core/lang.h"

namespace mcp {

struct ServerWords {
    std::string_view name;
    std::string_view long_name;
    std::string_view with_article;

    static constexpr ServerWords redmine() { return {"Redmine", "Redmine", "a Redmine"}; }
    static constexpr ServerWords easy8() { return {"Easy8", "Easy8 (Easy Redmine)", "an Easy8"}; }
    static constexpr ServerWords of(instance::Kind kind) { return kind == instance::Kind::Redmine ? redmine() : easy8(); }
    // The words for the server kind of the request being handled.
    static ServerWords current() { return of(instance::current()); }

    // The name as a sentence in that language takes it: Polish has no articles.
    constexpr std::string_view with_article_in(lang::Lang lang) const {
        return lang == lang::Lang::Pl ? name : with_article;
    }

    bool operator==(const ServerWords&) const = default;
};

}  // namespace mcp

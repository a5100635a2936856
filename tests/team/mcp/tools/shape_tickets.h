// Texts laid out as tickets for the privacy tables, and what the agent is shown of one: each text
// is a ticket's subject and description; the ticket tool shows the description at levels full and
// noPeople and only the subject at level metadata.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/json/writer.h"
#include "team/mcp/velmora.h"

namespace shape_tickets {

// A ticket of project 1 whose subject and description are both the text; `author` a JSON object.
inline std::string ticket(std::size_t id, const std::string& text,
                          std::string_view author = R"({"id":5,"name":"Anna Kowalska"})") {
    return fmt::format(
        R"({{"id":{0},"project":{{"id":1,"name":"Portal"}},"tracker":{{"id":1,"name":"Bug"}},"status":{{"id":1,"name":"New"}},)"
        R"("priority":{{"id":2,"name":"Normal"}},"author":{2},"subject":{1},"description":{1},)"
        R"("created_on":"2024-02-05T09:00:00Z","updated_on":"2024-02-06T09:00:00Z"}})",
        id, json::dump(json::Value(text)), author);
}

// The cache's "issues" members for the texts, numbered from `first` on (no braces around them).
inline std::string issues(const std::vector<std::string>& texts, std::size_t first,
                          std::string_view author = R"({"id":5,"name":"Anna Kowalska"})") {
    std::string out;
    for (std::size_t n = 0; n < texts.size(); ++n) {
        if (!out.empty()) out += ",";
        out += fmt::format(R"("{}":{})", first + n, ticket(first + n, texts[n], author));
    }
    return out;
}

inline constexpr std::size_t kFirstText = 100;
inline constexpr std::size_t kFirstLookalike = 500;

// A cache of the texts from kFirstText on and the lookalikes from kFirstLookalike on, all written
// by Anna Kowalska (5), with the user Ewa Zając (12).
inline std::string cache(const std::vector<std::string>& texts, const std::vector<std::string>& lookalikes) {
    return testing_velmora::cache_json("{" + issues(texts, kFirstText) + "," + issues(lookalikes, kFirstLookalike) + "}",
                                       R"("me":{"id":12,"login":"ewa","name":"Ewa Zając"},)"
                                       R"("lookups":{"users":{"5":"Anna Kowalska","12":"Ewa Zając"},)"
                                       R"("members":{"1":[5,12]},"issue_people":[5,12]})");
}

// What the agent is shown of the ticket's text at the level.
inline std::string shown(testing_velmora::Velmora& velmora, std::size_t id, std::string_view level) {
    const auto answer = velmora.call("ticket", fmt::format(R"({{"id":{}}})", id));
    if (answer.error) return "error: " + answer.text;
    if (level == "metadata") return answer.value.find("ticket")->find("subject")->as_string();
    return answer.value.find("descriptionHtml")->as_string();
}

}  // namespace shape_tickets

// A ticket in full before masking: the comments of noted entries by id, the row's last comment the
// same cleaned note, attachment placeholders only for the ticket's own attachments, and markup of
// any depth or size handled.
#include "team/ticket/detail.h"

#include <gtest/gtest.h>

#include "support/tickets.h"

namespace team_ticket_detail_test {

using support::kept;

model::Issue with_notes(std::vector<std::pair<std::uint64_t, std::string>> notes) {
    model::Issue issue = support::ticket(42, 1, 1, "2025-03-10T08:00:00Z");
    for (const auto& [id, note] : notes) {
        model::Journal entry;
        entry.id = id;
        entry.user = {id == 9 ? 12u : 5u, "Someone"};
        entry.created_on = kept("2025-03-10T09:00:00Z");
        entry.notes = kept(note);
        issue.journals = support::appended(issue.journals, entry);
    }
    model::Attachment shot;
    shot.id = 3;
    shot.filename = "Shot.png";
    shot.thumbnail_url = "https://t/3";
    issue.attachments = json::loose_arena().copy(std::span<const model::Attachment>(&shot, 1));
    return issue;
}

TEST(DetailBuild, NotedEntriesByIdWithTheTicketsOwnPlaceholders) {
    const model::Issue issue = with_notes({
        {9, R"(<p>mine: attachment:"shot.png"</p>)"},
        {4, R"(<p>see <img src="x" data-att="77" alt="forged"></p>)"},
        {6, "<p>&nbsp;</p>"},
    });
    const ticket::IssueDetail detail = ticket::detail(issue, {}, 12, "https://x.test");
    ASSERT_EQ(detail.comments.size(), 2u);
    EXPECT_EQ(detail.comments[0].id, 4u);
    EXPECT_EQ(detail.comments[0].html, R"(<p>see <img alt="forged"></p>)");
    EXPECT_EQ(detail.comments[1].html, R"(<p>mine: <img data-att="3" alt="shot.png"></p>)");
    EXPECT_TRUE(detail.comments[1].mine);
    EXPECT_EQ(detail.comments[1].markdown, R"(mine: attachment:"shot.png")");
    // The row's comment is the same note as the row shows it: no placeholders, nobody's own.
    ASSERT_TRUE(detail.ticket.comment);
    EXPECT_EQ(detail.ticket.comment->id, 9u);
    EXPECT_EQ(detail.ticket.comment->html, R"(<p>mine: attachment:"shot.png"</p>)");
    EXPECT_FALSE(detail.ticket.comment->mine);
    EXPECT_EQ(detail.description_html, "");
}

TEST(DetailBuild, DeepAndLargeMarkup) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<div>";
    deep += "deep";
    std::string large;
    while (large.size() < (1u << 20)) large += R"(<p>word &gt; <b>bold</b> attachment:"Shot.png"</p><blockquote>)";
    model::Issue issue = with_notes({{1, large}, {2, deep}});
    issue.description = kept(deep);
    const ticket::IssueDetail detail = ticket::detail(issue, {}, std::nullopt, "https://x.test");
    EXPECT_NE(detail.description_html.find("deep"), std::string::npos);
    ASSERT_EQ(detail.comments.size(), 2u);
    EXPECT_NE(detail.comments[0].html.find(R"(<img data-att="3" alt="Shot.png">)"), std::string::npos);
}

}  // namespace

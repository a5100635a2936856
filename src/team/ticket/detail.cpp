// Building a ticket in full. Attachment references become placeholders after the cleaning, in the
// cleaned text: the cleaning lets no "data-att" of the server's own markup through, so the only
// ones the agent sees are those written here for the ticket's own attachments.
#include "team/ticket/detail.h"

#include <algorithm>
#include <span>

#include "core/attachments.h"
#include "core/json/writer.h"
#include "core/sanitize.h"
#include "team/ticket/comment.h"

namespace ticket {

namespace {

// The span points into the issue's own storage, so it must not outlive the issue. A ticket without
// an attachment list gives an empty span, which callers can loop over without a test.
std::span<const model::Attachment> attachments_of(const model::Issue& issue) {
    if (!issue.attachments) return {};
    return std::span<const model::Attachment>(issue.attachments->begin(), issue.attachments->end());
}

// Copies every text, so the result does not depend on the issue. Whether it is an image follows
// from the presence of a thumbnail link alone; the content type is not consulted.
AttachmentView shown(const model::Attachment& attachment) {
    AttachmentView out;
    out.id = attachment.id;
    out.filename = std::string(attachment.filename);
    out.size = attachment.filesize;
    if (attachment.content_type) out.content_type = std::string(*attachment.content_type);
    if (attachment.author) out.author = std::string(attachment.author->name);
    out.created_on = std::string(attachment.created_on);
    out.image = attachment.thumbnail_url.has_value();
    return out;
}

}  // namespace

IssueDetail detail(const model::Issue& issue, const model::Lookups& lookups, std::optional<model::Id> me,
                  std::string_view base) {
    const std::span<const model::Attachment> files = attachments_of(issue);

    // The noted entries by id, equal ids in stored order, each with its cleaned note.
    struct Noted {
        // Points into the issue's journals, which stay unchanged for the whole call; sorting moves
        // these pointers, not the entries.
        const model::Journal* entry;
        std::string html;
    };
    std::vector<Noted> noted;
    for (const model::Journal& entry : issue.journals) {
        if (!entry.notes) continue;
        // A note for which this gives nothing is left out of the comments and cannot become the
        // row's last comment either.
        if (auto html = sanitize::noted(*entry.notes, base)) noted.push_back({&entry, std::move(*html)});
    }
    // The sort must be stable so that back() is the later listed entry among equal greatest ids,
    // the same choice last_comment() makes in row.cpp. Ids 7, 5, 7 become 5, first 7, second 7,
    // and the second 7 is last.
    std::stable_sort(noted.begin(), noted.end(), [](const Noted& a, const Noted& b) { return a.entry->id < b.entry->id; });

    IssueDetail out;
    std::optional<Comment> last;
    // The HTML is copied, not moved, because the loop over `noted` below still needs it. Without a
    // user id the row's comment never carries "mine" or Markdown, and its attachment references
    // are not replaced.
    if (!noted.empty()) last = comment(*noted.back().entry, noted.back().html, std::nullopt);
    // Handing over the comment picks the overload of row() that does not parse the notes again.
    out.ticket = row(issue, lookups, base, std::move(last));
    if (issue.description) out.description_html = attachments::inline_images(sanitize::sanitize(*issue.description, base), files);
    out.comments.reserve(noted.size());
    // The user's id is passed only here, so the user's own comments are marked in this list and
    // not in the row.
    for (Noted& one : noted) out.comments.push_back(comment(*one.entry, attachments::inline_images(one.html, files), me));
    out.attachments.reserve(files.size());
    for (const model::Attachment& attachment : files) out.attachments.push_back(shown(attachment));
    if (issue.children) {
        for (const model::Child& child : *issue.children) out.children.push_back({child.id, std::string(child.subject)});
    }
    return out;
}

// Takes the detail by value so that its texts can be moved into the JSON. The order of the push
// calls below is the order of the keys.
json::Value to_json(IssueDetail detail) {
    json::Array comments;
    comments.reserve(detail.comments.size());
    for (Comment& one : detail.comments) comments.push_back(json::encode(one));
    json::Array attachments;
    attachments.reserve(detail.attachments.size());
    for (AttachmentView& one : detail.attachments) {
        json::Value row = json::object({{"id", one.id}, {"filename", std::move(one.filename)}, {"size", one.size}});
        // A missing content type is written as null, so the key is always present; a missing
        // author is the empty text set in shown().
        row.push("contentType", one.content_type ? json::Value(std::move(*one.content_type)) : json::Value());
        row.push("author", std::move(one.author));
        row.push("createdOn", std::move(one.created_on));
        row.push("image", one.image);
        attachments.push_back(std::move(row));
    }
    json::Array children;
    children.reserve(detail.children.size());
    for (ChildView& one : detail.children) children.push_back(json::object({{"id", one.id}, {"subject", std::move(one.subject)}}));

    json::Value out = json::object({{"ticket", json::encode(detail.ticket)}});
    out.push("descriptionHtml", std::move(detail.description_html));
    out.push("comments", json::Value(std::move(comments)));
    out.push("attachments", json::Value(std::move(attachments)));
    out.push("myLastEntry", json::Value());
    out.push("sinceLines", json::Value(json::Array{}));
    out.push("statusLife", json::Value());
    out.push("children", json::Value(std::move(children)));
    return out;
}

}  // namespace ticket

// A ticket in full, as the ticket tool shows it before masking: the display row, the description
// and every noted comment as cleaned HTML with the ticket's attachment references in place, the
// attachments and the subtasks the ticket lists. Each note is parsed once: whether it says
// anything, its cleaning and the row's last comment share that one parse.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/value.h"
#include "core/model/issue.h"
#include "core/model/lookups.h"
#include "team/ticket/row.h"

namespace ticket {

// One attachment as shown.
struct AttachmentView {
    std::uint64_t id = 0;
    std::string filename;
    std::uint64_t size = 0;
    std::optional<std::string> content_type;
    std::string author;  // "" when the attachment names none
    std::string created_on;
    bool image = false;  // the server made a thumbnail of it
    bool operator==(const AttachmentView&) const = default;
};

// A subtask as the ticket lists it.
struct ChildView {
    std::uint64_t id = 0;
    std::string subject;
    bool operator==(const ChildView&) const = default;
};

struct IssueDetail {
    Row ticket;
    std::string description_html;          // "" without a description
    std::vector<Comment> comments;   // by journal id, ascending
    std::vector<AttachmentView> attachments;  // the ticket's order
    std::vector<ChildView> children;
    bool operator==(const IssueDetail&) const = default;
};

// `me` is the user's id when Velmora knows the user: their own comments carry "mine" and Markdown.
IssueDetail detail(const model::Issue& issue, const model::Lookups& lookups, std::optional<model::Id> me,
                  std::string_view base);

// The object in the tool's key order; the three keys of what Velmora keeps no longer ("myLastEntry"
// and "statusLife" null, "sinceLines" empty) stand in their places.
json::Value to_json(IssueDetail detail);

}  // namespace ticket

// Ticket texts name their attachments as attachment:"file name"; before the agent sees a text,
// such a reference becomes a placeholder image it can name (for an attachment with a thumbnail) or
// the plain name. And HTML spaces of every spelling become plain spaces first, so that the privacy
// mask reads "Anna&nbsp;Kowalska" as the name it is. Pure functions of their text; linear time.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/model/parts.h"

namespace attachments {

// Space entities (&nbsp; &ensp; &emsp; &thinsp; and numeric references to white space) and
// Unicode white space other than tab, line feed, vertical tab, form feed, carriage return and
// space, each as one " ".
std::string plain_spaces(std::string_view text);

// "&", "<", ">" and the double quote as entities; the apostrophe stays.
std::string escape(std::string_view text);
// plain_spaces, then "&lt;", "&gt;", "&quot;", "&#39;" and last "&amp;" read back.
std::string unescape(std::string_view text);

// The attachment a reference names: file names compared after plain_spaces in lower case, the
// newest by created_on among equals (the last listed among those of the same time).
const model::Attachment* resolve(std::string_view name, std::span<const model::Attachment> attachments);

// Every attachment:"name" replaced: by the placeholder <img data-att="{id}" alt="{name}"> for an
// attachment with a thumbnail, else by the escaped name alone. A reference without its closing
// quote stays as it is, with the rest of the text.
std::string inline_images(std::string_view text, std::span<const model::Attachment> attachments);

}  // namespace attachments

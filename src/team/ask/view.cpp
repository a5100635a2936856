// Reading and writing a screen description.
#include "team/ask/view.h"

#include "core/json/entry.h"

namespace ask {

core::Result<View> read(const json::Value& value) { return json::decode<View>(value); }

json::Value write(const View& view) { return json::Codec<View>::encode(view); }

// The names listed in view.h pair with the variant's alternatives by position, so reordering one
// list alone would give a view another kind's name.
std::string_view kind_name(const View& view) { return json::Codec<View>::name_of(view); }

std::string_view section_name(Section section) { return json::Codec<Section>::name_of(section); }

}  // namespace ask

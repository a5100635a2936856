// Builds the text of one JSON object from a table of keys, so a test can leave one key out or put
// another in front (a key given twice is kept twice, for the reader to refuse).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

using Keys = std::vector<std::pair<std::string, std::string>>;

inline std::string object_text(const Keys& keys, std::string_view extra = "", std::string_view drop = "") {
    std::string text = "{";
    text += extra;
    for (const auto& [key, value] : keys) {
        if (key == drop) continue;
        if (text.back() != '{' && text.back() != ',') text += ',';
        text += '"' + key + "\":" + value;
    }
    if (text.back() == ',') text.pop_back();
    return text + "}";
}

}  // namespace support

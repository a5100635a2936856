// What a proposal changes, by name: the field of a ticket that a field-change proposal sets, and
// the text of a roadmap row that an edit change sets. Both travel as JSON strings, in
// proposals.json and in the proposal tools' arguments; an unknown name reads as a fault beginning
// "unknown variant", which the proposals file takes as the mark of a newer build.
#pragma once

#include <string_view>

#include "core/json/decode.h"

namespace proposals {

enum class Field { Due, Sprint, Priority, Parent, Status };

enum class RowField { Title, Info, Ac, Pm, PmBackup };

// The word the proposal tools use for the field in their messages ("due date", "PM backup").
std::string_view word(Field field);
std::string_view word(RowField field);

}  // namespace proposals

template <>
constexpr auto json::variants<proposals::Field>() {
    using proposals::Field;
    return json::enumeration<Field>("Field", {{"due", Field::Due},
                                              {"sprint", Field::Sprint},
                                              {"priority", Field::Priority},
                                              {"parent", Field::Parent},
                                              {"status", Field::Status}});
}

template <>
constexpr auto json::variants<proposals::RowField>() {
    using proposals::RowField;
    return json::enumeration<RowField>("RowField", {{"title", RowField::Title},
                                                    {"info", RowField::Info},
                                                    {"ac", RowField::Ac},
                                                    {"pm", RowField::Pm},
                                                    {"pmBackup", RowField::PmBackup}});
}

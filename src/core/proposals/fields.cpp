// The words stand here once, beside the names, so a new field cannot get a name without a word.
#include "core/proposals/fields.h"

namespace proposals {

std::string_view word(Field field) {
    switch (field) {
        case Field::Due: return "due date";
        case Field::Sprint: return "sprint";
        case Field::Priority: return "priority";
        case Field::Parent: return "parent";
        case Field::Status: return "status";
    }
    return {};
}

std::string_view word(RowField field) {
    switch (field) {
        case RowField::Title: return "title";
        case RowField::Info: return "description";
        case RowField::Ac: return "acceptance criteria";
        case RowField::Pm: return "PM";
        case RowField::PmBackup: return "PM backup";
    }
    return {};
}

}  // namespace proposals

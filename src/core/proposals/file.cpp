// Loading and saving proposals.json. The entries are read one by one from the parsed file, so one
// entry's fault names that entry's problem alone.
#include "core/proposals/file.h"

#include <fmt/format.h>

namespace proposals {
namespace {

using json::Kind;
using json::Value;

// The offset handed on is the value's end, not its start; json::read later turns it into a line
// and column.
core::Unexpected<LoadFault> frame_fault(std::string message, const Value& at) {
    return core::fail(LoadFault{std::move(message), at.end()});
}

// Only the text of the codec's error is kept; the position comes from the value itself, through
// frame_fault.
core::Result<std::uint64_t, LoadFault> read_next(const Value& value) {
    std::uint64_t next = 0;
    json::Context context;
    if (!json::Codec<std::uint64_t>::decode(&value, next, context)) return frame_fault(context.error, value);
    return next;
}

// Sorts each entry into the known list or the kept-aside entries.
core::Status<LoadFault> read_entries(const Value& list, Proposals& out) {
    if (!list.is_array()) return frame_fault(json::invalid_type(json::describe(&list), "a sequence"), list);
    for (const Value& entry : list.as_array()) {
        if (!entry.is_object()) {
            // An entry that is no object, such as a bare 5, fails the whole load instead of being
            // kept aside.
            return core::fail(LoadFault{json::invalid_type(json::describe(&entry), "struct Proposal"), std::nullopt});
        }
        // Fresh for each entry, so neither fields nor error text of a failed decode reach the next
        // one.
        Proposal proposal;
        json::Context context;
        if (json::Codec<Proposal>::decode(&entry, proposal, context)) {
            out.list.push_back(std::move(proposal));
        } else if (context.error.starts_with("unknown variant")) {
            // The half-filled proposal is dropped and the raw entry copied whole, so encode can
            // write back members this build never decoded.
            out.unknown.push_back(entry);
        } else {
            return core::fail(LoadFault{std::move(context.error), std::nullopt});
        }
    }
    return core::Ok{};
}

}  // namespace

core::Result<Proposals, LoadFault> from_value(const Value& root) {
    Proposals out;
    // Points into root and is read only after the loop, so a fault in "next" is reported before
    // one in "list", whichever key stands first.
    const Value* list = nullptr;
    if (root.is_object()) {
        for (const json::Member& member : root.as_object()) {
            if (member.key == "next") out.next = TRY(read_next(member.value));
            else if (member.key == "list") list = &member.value;
            else out.others.push(member.key, member.value);  // the parser already kept each key once
        }
    } else if (root.is_array()) {
        // The positional form [next, list], either of them may be left out from the end.
        const json::Array& items = root.as_array();
        // [7, [], 0] is refused here, while [7] gives next 7 with no entries and [] leaves both
        // defaults.
        if (items.size() > 2) return frame_fault(json::invalid_length(items.size(), "fewer elements in array"), root);
        if (!items.empty()) out.next = TRY(read_next(items[0]));
        if (items.size() > 1) list = &items[1];
    } else {
        return frame_fault(json::invalid_type(json::describe(&root), "struct Wire"), root);
    }
    if (list != nullptr) TRY(read_entries(*list, out));
    return out;
}

}  // namespace proposals

template <>
core::Result<proposals::Proposals, json::ReadError> json::read<proposals::Proposals>(std::string_view text) {
    // Repeats must collapse here: from_value does not look for them, and the Proposal codec
    // refuses a repeated header key, which would fail the whole load.
    auto parsed = parse(text, ReadOptions{Duplicates::Collapse, Depth::Limit});
    if (!parsed) return core::fail(ReadError{parsed.error().message(), parsed.error().eof});
    auto loaded = proposals::from_value(*parsed);
    if (!loaded) {
        const proposals::LoadFault& fault = loaded.error();
        // An entry's fault has no offset, so its text goes out without a line and column.
        if (!fault.offset) return core::fail(ReadError{fault.message, false});
        const Position at = position_of(text, *fault.offset);
        return core::fail(ReadError{fmt::format("{} at line {} column {}", fault.message, at.line, at.column), false});
    }
    return std::move(loaded).value();
}

// The result is an object even when the file was read in the positional form. With x unknown, a
// list A, x, B is written as A, B, x.
json::Value json::Codec<proposals::Proposals>::encode(const proposals::Proposals& proposals) {
    Value list = Value::array();
    list.as_array().reserve(proposals.list.size() + proposals.unknown.size());
    for (const proposals::Proposal& proposal : proposals.list) list.push(Codec<proposals::Proposal>::encode(proposal));
    for (const Value& entry : proposals.unknown) list.push(entry);
    Value out = Value::object();
    out.push("next", Value(proposals.next));
    out.push("list", std::move(list));
    // from_value never puts "next" or "list" in here, so its results yield neither key twice.
    if (proposals.others.is_object()) {
        for (const Member& member : proposals.others.as_object()) out.push(member.key, member.value);
    }
    return out;
}

// The contents of proposals.json in the shared directory: the next id, the proposals this build
// can read, and, kept exactly as they were read, the entries of kinds it does not know and the
// top-level members it does not know. Velmora and newer builds of this server write the same file,
// so nothing this build cannot interpret may be lost when it writes the file back.
//
// Reading: a member repeated within any object keeps its last value at the place where it first
// stood. An entry whose first fault is a name outside a fixed set ("unknown variant ...") is kept
// aside; any other fault in any entry makes the whole file unreadable. Writing puts the known
// entries first, then the kept ones in their order, then the unknown top-level members.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/json/decode.h"
#include "core/json/value.h"
#include "core/proposals/proposal.h"
#include "core/result.h"

namespace proposals {

struct Proposals {
    std::uint64_t next = 0;             // the id the next new proposal gets, unless 0
    std::vector<Proposal> list;         // the entries this build reads, in file order
    std::vector<json::Value> unknown;   // entries of a newer build, exactly as read
    json::Value others = json::Value::object();  // top-level members besides "next" and "list"
    bool operator==(const Proposals&) const = default;
};

// The file's contents from its parsed value. A fault of the file's frame ("next", "list", the top
// level) carries the offset of the value at fault; a fault inside an entry carries none, since the
// entry's own error text is what is reported.
struct LoadFault {
    std::string message;
    std::optional<std::size_t> offset;
};
core::Result<Proposals, LoadFault> from_value(const json::Value& root);

}  // namespace proposals

// The file's reader: parses with repeated members collapsed (last value, first place) and reports
// frame faults with their line and column.
template <>
core::Result<proposals::Proposals, json::ReadError> json::read<proposals::Proposals>(std::string_view text);

template <>
struct json::Codec<proposals::Proposals> {
    static constexpr std::string_view expecting() { return "struct Wire"; }
    template <class N>
    static bool decode(N node, proposals::Proposals& out, Context& context) {
        Value owned;
        const Value* root = nullptr;
        if constexpr (std::is_same_v<N, const Value*>) {
            root = node;
        } else {
            if (!Codec<Value>::decode(node, owned, context)) return false;
            root = &owned;
        }
        auto loaded = proposals::from_value(*root);
        if (!loaded) return context.fail(std::move(loaded.error().message), loaded.error().offset.value_or(0));
        out = std::move(loaded).value();
        return true;
    }
    static Value encode(const proposals::Proposals& proposals);
};

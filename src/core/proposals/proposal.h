// One pending proposal: who proposed it, about which ticket, why, when it was stored and last
// revised, and the action the user is asked to accept. The same object form serves the proposals
// file and the privacy guard, which masks a stored proposal before the agent sees it.
//
// Reading checks the header first, whatever the order of the keys, and only then the action, so
// an entry of a kind this build does not know fails with "unknown variant ..." only when its
// header is sound (the proposals file keeps such an entry aside instead of failing).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/decode.h"
#include "core/json/value.h"
#include "core/proposals/action.h"

namespace proposals {

struct Proposal {
    std::uint64_t id = 0;
    std::string created_at;  // RFC 3339 UTC, whole seconds
    std::string source;      // the client whose agent proposed it
    std::uint64_t issue_id = 0;  // 0 when it concerns no existing ticket
    std::string subject;
    std::string why;
    Action action;
    std::optional<std::string> revised_at;  // RFC 3339 UTC with milliseconds; absent until revised
    std::optional<json::Value> previous;    // an object: the action's values the last revision replaced
    json::Value masked = json::Value::object();  // the agent's texts in stored form; never read here
    bool operator==(const Proposal&) const = default;
};

}  // namespace proposals

template <>
struct json::Codec<proposals::Proposal> {
    static std::string_view expecting() { return "struct Proposal"; }

    template <class N>
    static bool decode(N node, proposals::Proposal& out, Context& context) {
        using Ops = NodeOps<N>;
        if (Ops::kind(node) != Kind::Object) return wrong_type(node, expecting(), context);
        if (!enter(node, context)) return false;
        const bool ok = decode_header(node, out, context) && Codec<proposals::Action>::decode_members(node, out.action, context);
        --context.depth;
        return ok;
    }

    static Value encode(const proposals::Proposal& proposal) {
        Value out = Value::object();
        out.push("id", Value(proposal.id));
        out.push("createdAt", Value(proposal.created_at));
        out.push("source", Value(proposal.source));
        out.push("issueId", Value(proposal.issue_id));
        out.push("subject", Value(proposal.subject));
        out.push("why", Value(proposal.why));
        Codec<proposals::Action>::encode_into(proposal.action, out);
        if (proposal.revised_at) out.push("revisedAt", Value(*proposal.revised_at));
        if (proposal.previous) out.push("previous", *proposal.previous);
        if (proposal.masked.is_object() && !proposal.masked.as_object().empty()) out.push("masked", proposal.masked);
        return out;
    }

    enum Key : std::size_t { Id, CreatedAt, Source, IssueId, Subject, Why, RevisedAt, Previous, Masked, Count };
    // The header's keys; no kind of action may use one of them.
    static constexpr std::array<std::string_view, Count> kKeys = {"id",      "createdAt", "source",   "issueId", "subject",
                                                                  "why",     "revisedAt", "previous", "masked"};

private:

    // An object, or (where allowed) null for none; anything else is refused as "expected a map".
    template <class N>
    static bool decode_object(N node, Value& out, Context& context) {
        if (NodeOps<N>::kind(node) != Kind::Object) return wrong_type(node, "a map", context);
        return Codec<Value>::decode(node, out, context);
    }

    template <class N>
    static bool decode_key(std::size_t key, N node, proposals::Proposal& out, Context& context) {
        switch (key) {
            case Id: return Codec<std::uint64_t>::decode(node, out.id, context);
            case CreatedAt: return Codec<std::string>::decode(node, out.created_at, context);
            case Source: return Codec<std::string>::decode(node, out.source, context);
            case IssueId: return Codec<std::uint64_t>::decode(node, out.issue_id, context);
            case Subject: return Codec<std::string>::decode(node, out.subject, context);
            case Why: return Codec<std::string>::decode(node, out.why, context);
            case RevisedAt: return Codec<std::optional<std::string>>::decode(node, out.revised_at, context);
            case Previous:
                if (NodeOps<N>::kind(node) == Kind::Null) {
                    out.previous.reset();
                    return true;
                }
                out.previous.emplace();
                return decode_object(node, *out.previous, context);
            case Masked: return decode_object(node, out.masked, context);
        }
        return true;
    }

    template <class N>
    static bool decode_header(N node, proposals::Proposal& out, Context& context) {
        using Ops = NodeOps<N>;
        std::bitset<Count> seen;
        const bool ok = Ops::members(node, [&](std::string_view key, N item) {
            std::size_t index = 0;
            while (index < Count && kKeys[index] != key) ++index;
            if (index == Count) return true;  // the action's, or nobody's
            if (seen[index]) return context.fail(duplicate_field(key), Ops::offset(node));
            seen[index] = true;
            return decode_key(index, item, out, context);
        });
        if (!ok) return false;
        for (const std::size_t required : {Id, CreatedAt, Source, IssueId, Subject, Why}) {
            if (!seen[required]) return context.fail(missing_field(kKeys[required]), Ops::offset(node));
        }
        if (!seen[RevisedAt]) out.revised_at.reset();
        if (!seen[Previous]) out.previous.reset();
        if (!seen[Masked]) out.masked = Value::object();
        return true;
    }
};

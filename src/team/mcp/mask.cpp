// The one place a tool call's Mask is built, and the run's end that saves what it handed out. It
// is built from what the call read once (level, language, team, cache) and shares the process's
// vault, so a placeholder keeps its meaning across calls, and the pseudonym numbers the process
// has seen given and shown, so a token the agent holds is never read as somebody else.
#include "team/mcp/call.h"
#include "team/mcp/derived.h"
#include "team/mcp/process.h"

namespace mcp {

Part<mask::Mask> Call::mask() {
    if (!mask_) {
        // The tables come from the store of the call's cache: built once per kept cache and team.json.
        team();
        const team::TeamSettings masked_as_team = team::masking_team(*team_);
        auto made = mask::Mask::make(level(), process_.data_dir, derived().tables(masked_as_team), lang(), process_.given);
        if (!made) return core::fail(ToolError{std::move(made).error().message});
        made->vault = process_.held;
        mask_ = std::move(made).value();
    }
    return std::cref(*mask_);
}

core::Result<json::Value, ToolError> Call::finish(json::Value value) {
    if (!mask_) return value;
    auto done = mask_->done(std::move(value));
    if (done) return std::move(done).value();
    std::string text = std::move(done).error().message;
    // The mask words the conflict; the kind is what the request handler runs the call again on.
    const auto kind = text == kPseudonymsChanged ? ToolError::Kind::PseudonymsChanged : ToolError::Kind::Refusal;
    return core::fail(ToolError{std::move(text), kind});
}

}  // namespace mcp

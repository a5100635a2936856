// The quiet rule and the "history" object of the proposals tool.
#include "team/proposals/learned.h"

namespace proposals {

std::vector<KindRate> learned(const std::vector<signals::Rate>& rates) {
    std::vector<KindRate> out;
    out.reserve(rates.size());
    for (const signals::Rate& rate : rates) {
        // The added 1 and 2 start a kind at one half and pull few answers towards it: 0 of 4
        // accepted gives 1/6 and is quiet, 1 of 4 gives 1/3 and is not.
        const double share = double(rate.accepted + 1) / double(rate.answered + 2);
        out.push_back(KindRate{rate.kind, rate.accepted, rate.answered, rate.answered >= kQuietAnswers && share < kQuietShare});
    }
    return out;
}

json::Value history(const std::vector<KindRate>& rates) {
    json::Value out = json::Value::object();
    for (const KindRate& rate : rates) {
        // Needs `accepted` to be at most `answered`, as the difference is unsigned: 7 answers with
        // 2 accepted give 5 dismissed.
        out.push(rate.kind, json::object({{"accepted", rate.accepted},
                                          {"dismissed", rate.answered - rate.accepted},
                                          {"quiet", rate.quiet}}));
    }
    return out;
}

}  // namespace proposals

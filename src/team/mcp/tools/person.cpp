// The `person` tool: its catalogue entry and its run.
#include "team/mcp/tools/person.h"

#include <fmt/format.h>

#include "team/mcp/schema.h"
#include "team/mcp/tools/not_available.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "person";
constexpr int kListLimit = 30;

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"personId",
         person_property(fmt::format("The person, by the id the read tools show: Person-<number>, or the {} user id "
                                     "when they show names",
                                     context.words.name))},
    });
    return tool(
        kName,
        fmt::format(
            "One person's work as Velmora knows it: their open assigned tickets (status, working days in that "
            "status, what the ticket waits on, due date), their Stuck rows (own is true on their own ticket and "
            "false where someone else's ticket waits on them; overdue marks a row past its due date), what moved on "
            "their tickets this week, and their load (open, usual, and free: the usual count minus open tickets "
            "minus pending hand-offs of open tickets to them); each list keeps at most {} and ticketsMore, "
            "stuckMore and movedMore count the rest. For the user, waiting or quiet Stuck rows on tickets the user "
            "marked as noted in Velmora are left out until the ticket changes again, and noted counts them. Use it "
            "for any question about what someone has or how they are doing, such as \"what does Person-A have\" or "
            "\"co u Person-A:gen\". It also works for someone outside the team as far as the cache knows them: then "
            "involved lists the tickets they authored or commented on, with their comments, at most {}, and "
            "involvedMore counts the rest.",
            kListLimit, kListLimit),
        schema(std::move(properties), {"personId"}));
}

ToolResult body(Call&, const PersonArgs&) { return not_available(kName); }

}  // namespace

constinit const Tool person_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<PersonArgs, body>,
};

}  // namespace mcp

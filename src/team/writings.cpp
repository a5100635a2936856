// One walk over the cache's tickets and journals, sorted out by writer.
#include "team/writings.h"

namespace writings {

ByPerson by_person(const model::Cache& cache) {
    ByPerson out;
    for (const auto& [id, ticket] : cache.issues) {
        out[ticket.author.id].push_back({&ticket, nullptr});
        for (const model::Journal& journal : ticket.journals) out[journal.user.id].push_back({&ticket, &journal});
    }
    return out;
}

}  // namespace writings

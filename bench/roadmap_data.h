// The roadmap of the roadmap benchmarks: 2 000 rows in 20 teams over 26 two-week columns, half of
// the rows linked to tickets whose subtasks were fetched, over the 20 000-ticket bench cache.
#pragma once

#include <chrono>
#include <string>

#include <fmt/format.h>

#include "cache_generator.h"
#include "team/roadmap/file.h"

namespace bench_data {

using namespace std::chrono_literals;

constexpr std::size_t kRows = 2000;
constexpr std::size_t kTeams = 20;
constexpr std::size_t kColumns = 26;
constexpr std::size_t kTickets = 20000;

// The bench cache with a fetched subtask list (three tickets) for every ticket a row links to.
inline std::string roadmap_cache_text() {
    Shape shape;
    shape.tickets = kTickets;
    std::string text = generate_cache(shape);
    Random random(7);
    std::string subtasks = R"(,"subtasks":{)";
    for (std::size_t row = 0; row < kRows; row += 2) {
        const std::uint64_t parent = 10000 + row * 7 % kTickets;
        if (row) subtasks += ',';
        subtasks += fmt::format(R"("{}":{{"issues":[)", parent);
        for (std::uint64_t s = 0; s < 3; ++s) {
            if (s) subtasks += ',';
            ticket(subtasks, random, 200000 + row * 3 + s, shape);
        }
        subtasks += R"(],"fetchedAt":"2024-06-09T14:02:11Z","lastUsed":"2024-06-09T14:02:11Z"})";
    }
    subtasks += '}';
    text.insert(text.size() - 1, subtasks);
    return text;
}

inline roadmap::RoadmapFile roadmap_file() {
    roadmap::RoadmapFile file;
    for (std::size_t c = 0; c < kColumns; ++c) file.columns.push_back({fmt::format("s{}", c), fmt::format("Sprint {}", c), c + 1 == kColumns});
    file.current = "s10";
    file.anchor = 2024y / 6 / 3;
    for (std::size_t t = 0; t < kTeams; ++t) file.teams.push_back(fmt::format("Team {}", t));
    Random random(11);
    for (std::size_t r = 0; r < kRows; ++r) {
        roadmap::Row row;
        row.id = fmt::format("row-{}", r);
        row.team = fmt::format("Team {}", random.between(0, kTeams - 1));
        row.title = fmt::format("Plan item {}", r);
        row.from = fmt::format("s{}", random.between(0, 12));
        row.to = fmt::format("s{}", random.between(8, kColumns - 1));
        if (r % 2 == 0) row.issue_id = 10000 + r * 7 % kTickets;
        file.rows.push_back(std::move(row));
    }
    return file;
}

}  // namespace bench_data

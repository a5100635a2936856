// The shape of the guard's corpus: texts that hold a name, a personal number or a credential
// (positives), and texts that only look as if they did (lookalikes). Each family keeps its rows in
// a header of its own beside this one; one test runs them all through the server and reports
// recall on the positives and the share of lookalikes changed.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace guard_corpus {

struct Positive {
    std::string family;
    std::string text;                 // a ticket's description (HTML) and subject
    std::vector<std::string> absent;  // none of these may reach the agent where they are masked
    std::string shown;                // shown in their place, with the text around it
    bool person = false;              // a name: shown as written at level full
};

struct Lookalike {
    std::string family;
    std::string text;  // shown exactly as written at every level that shows the text
};

// A family's rows as written in its header: views of literals, laid out by the compiler as constant
// data. Thousands of rows built as strings in one braced list took the compiler minutes under the
// sanitizers; built from these, the test makes them at run time instead.
struct PositiveRow {
    std::string_view family;
    std::string_view text;
    std::array<std::string_view, 8> absent;  // the unused places left empty
    std::string_view shown;
    bool person = false;
};

struct LookalikeRow {
    std::string_view family;
    std::string_view text;
};

template <std::size_t N>
std::vector<Positive> owned(const PositiveRow (&rows)[N]) {
    std::vector<Positive> out;
    out.reserve(N);
    for (const PositiveRow& row : rows) {
        out.push_back({std::string(row.family), std::string(row.text), {}, std::string(row.shown), row.person});
        for (std::string_view absent : row.absent) {
            if (!absent.empty()) out.back().absent.emplace_back(absent);
        }
    }
    return out;
}

template <std::size_t N>
std::vector<Lookalike> owned(const LookalikeRow (&rows)[N]) {
    std::vector<Lookalike> out;
    out.reserve(N);
    for (const LookalikeRow& row : rows) out.push_back({std::string(row.family), std::string(row.text)});
    return out;
}

}  // namespace guard_corpus

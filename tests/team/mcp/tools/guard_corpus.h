// The shape of the guard's corpus: texts that hold a name, a personal number or a credential
// (positives), and texts that only look as if they did (lookalikes). Each family keeps its rows in
// a header of its own beside this one; one test runs them all through the server and reports
// recall on the positives and the share of lookalikes changed.
#pragma once

#include <string>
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

}  // namespace guard_corpus

// Ordinary prose for the benchmarks that hold a writing to the cost of text of the same length:
// sentences about the work, a name now and then.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace bench_text {

// Whole sentences, as many as fit in `length` bytes.
inline std::string prose(std::size_t length) {
    static constexpr std::array<std::string_view, 6> kSentences = {
        "The invoice export fails when the month has no working days left. ",
        "Agnieszka Nowak checked the report on Monday and found two rows missing. ",
        "After the update the list of projects loads a little slower than before. ",
        "We agreed to move the deadline to the end of the sprint. ",
        "Please attach the log from the server once the job has finished. ",
        "The customer asked whether the import can skip empty columns.\n"};
    std::string out;
    for (std::size_t n = 0;; ++n) {
        const std::string_view sentence = kSentences[n % kSentences.size()];
        if (out.size() + sentence.size() > length) break;
        out += sentence;
    }
    return out;
}

}  // namespace bench_text

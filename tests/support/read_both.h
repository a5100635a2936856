// Reads a record through both front ends (our own reader and the fast one-pass reader) and fails
// the test when they disagree, so every table of cases also checks that both accept the same
// documents and read the same values.
#pragma once

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "core/json/decode.h"
#include "core/json/fast_reader.h"

namespace support {

template <class T>
std::optional<T> read_both(std::string_view text) {
    auto slow = json::read<T>(text);
    json::FastReader reader;
    reader.load_text(text);
    auto fast = reader.read<T>();
    EXPECT_EQ(slow.ok(), fast.ok()) << "front ends disagree on: " << text;
    if (!slow.ok() || !fast.ok()) return std::nullopt;
    EXPECT_TRUE(*slow == *fast) << "front ends read different values from: " << text;
    return std::move(*slow);
}

// The reader's message for a refused text (empty when it was accepted).
template <class T>
std::string refusal(std::string_view text) {
    auto result = json::read<T>(text);
    return result.ok() ? std::string() : result.error().message;
}

}  // namespace support

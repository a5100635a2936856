// The skips and picks of the day plan (briefing.json in the shared directory, written by Velmora,
// only read here): a skip pushes a ticket out of the plan until a later day, a pick pulls one into
// today's plan. The file is read whole and anew for each question, and read all or nothing: a file
// with one bad record gives no skips and no picks, only the reader's fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/dates.h"
#include "core/json/decode.h"
#include "core/result.h"
#include "core/shared_file.h"
#include "core/workdays.h"

namespace briefing {

struct Skip {
    std::uint64_t issue_id = 0;
    workdays::Date until;                   // the first day the ticket is no longer skipped
    std::optional<workdays::Timestamp> at;  // when the user skipped it
    json::Value others = json::Value::object();  // keys Velmora may add, kept unread
    bool operator==(const Skip&) const = default;
};

struct Pick {
    std::uint64_t issue_id = 0;
    workdays::Date on;  // the day it was picked for
    json::Value others = json::Value::object();
    bool operator==(const Pick&) const = default;
};

struct SkipFile {
    std::uint32_t version = 1;  // read, never checked
    std::vector<Skip> skips;
    std::vector<Pick> picks;
    json::Value others = json::Value::object();
    bool operator==(const SkipFile&) const = default;
};

// A handle on the shared directory; it owns nothing else.
class Skips {
public:
    explicit Skips(std::filesystem::path directory) : directory_(std::move(directory)) {}

    // The skips whose `until` is after today, in file order.
    core::Result<std::vector<Skip>, shared::IoError> active_skips(workdays::Date today) const;
    // The tickets picked for today, in file order, repeats kept.
    core::Result<std::vector<std::uint64_t>, shared::IoError> picked(workdays::Date today) const;

private:
    std::filesystem::path directory_;
};

}  // namespace briefing

template <>
constexpr auto json::fields<briefing::Skip>() {
    using briefing::Skip;
    return json::record("Skip",
        json::required("issueId", &Skip::issue_id),
        json::required("until", &Skip::until),
        json::optional("at", &Skip::at))
        .keeping_rest(&Skip::others);
}

template <>
constexpr auto json::fields<briefing::Pick>() {
    using briefing::Pick;
    return json::record("Pick",
        json::required("issueId", &Pick::issue_id),
        json::required("on", &Pick::on))
        .keeping_rest(&Pick::others);
}

template <>
constexpr auto json::fields<briefing::SkipFile>() {
    using briefing::SkipFile;
    return json::record("SkipFile",
        json::required("version", &SkipFile::version),
        json::defaulted("skips", &SkipFile::skips),
        json::defaulted("picks", &SkipFile::picks))
        .keeping_rest(&SkipFile::others);
}

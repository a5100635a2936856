// "roadmap.json" of Velmora's data directory: the sprint columns, which one is current and the
// day it started, the teams and the rows of planned work. Velmora writes it and the server only
// reads it, anew for each call, without a lock; a faulty file in any part reads as the empty
// roadmap and nothing is reported. Changes to it are only ever proposed, never written here.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/json/decode.h"
#include "core/local_zone.h"
#include "core/workdays.h"

namespace roadmap {

using Id = std::uint64_t;
using Date = std::chrono::year_month_day;

struct Column {
    std::string key;  // compared byte for byte wherever a column is named
    std::string label;
    bool later = false;  // a column without dates
    bool operator==(const Column&) const = default;
};

// Kept with a row and copied with it; nothing here reads it.
struct Moved {
    std::optional<std::string> from;
    std::optional<std::string> to;
    Date on;
    bool operator==(const Moved&) const = default;
};

struct Row {
    std::string id;
    std::string team;
    std::string title;
    std::string info;
    std::string ac;
    std::string pm;         // a person's name, not an id
    std::string pm_backup;  // likewise
    std::optional<std::string> from;  // column keys of the plan; neither: unplanned
    std::optional<std::string> to;
    std::optional<Id> issue_id;
    std::optional<Moved> moved;
    bool detected = false;
    bool operator==(const Row&) const = default;
};

struct Source {
    std::string file;
    workdays::Timestamp imported_at;  // in this computer's zone
    bool operator==(const Source&) const = default;
};

struct RoadmapFile {
    std::uint32_t version = 1;
    std::vector<Column> columns;  // time order, earliest first
    std::optional<std::string> current;
    std::optional<Date> anchor;  // the day the current column started
    std::vector<std::string> teams;
    std::vector<Row> rows;
    std::optional<Source> source;
    std::vector<Id> dismissed;
    bool operator==(const RoadmapFile&) const = default;
};

// "roadmap.json" of the data directory; the default roadmap for a missing or faulty file.
RoadmapFile load(const std::filesystem::path& data_dir);

// An RFC 3339 date-time with its offset, held in this computer's zone.
struct LocalTimestamp {
    static constexpr std::string_view expecting() { return json::Codec<workdays::Timestamp>::expecting(); }
    template <class N>
    static bool decode(N node, workdays::Timestamp& out, json::Context& context) {
        if (!json::Codec<workdays::Timestamp>::decode(node, out, context)) return false;
        out = local_zone::at(out.instant);
        return true;
    }
    static json::Value encode(const workdays::Timestamp& value) { return json::Codec<workdays::Timestamp>::encode(value); }
};

}  // namespace roadmap

// Values nested too deep fail the file even where no record reads them.
template <>
inline constexpr json::Depth json::read_depth<roadmap::RoadmapFile> = json::Depth::Limit;

template <>
constexpr auto json::fields<roadmap::Column>() {
    using roadmap::Column;
    return json::record("Column",
        json::required("key", &Column::key),
        json::required("label", &Column::label),
        json::required("later", &Column::later));
}

template <>
constexpr auto json::fields<roadmap::Moved>() {
    using roadmap::Moved;
    return json::record("Moved",
        json::optional("from", &Moved::from),
        json::optional("to", &Moved::to),
        json::required("on", &Moved::on));
}

template <>
constexpr auto json::fields<roadmap::Row>() {
    using roadmap::Row;
    return json::record("Row",
        json::defaulted("id", &Row::id),
        json::defaulted("team", &Row::team),
        json::defaulted("title", &Row::title),
        json::defaulted("info", &Row::info),
        json::defaulted("ac", &Row::ac),
        json::defaulted("pm", &Row::pm),
        json::defaulted("pmBackup", &Row::pm_backup),
        json::defaulted("from", &Row::from),
        json::defaulted("to", &Row::to),
        json::defaulted("issueId", &Row::issue_id),
        json::defaulted("moved", &Row::moved),
        json::defaulted("detected", &Row::detected));
}

template <>
constexpr auto json::fields<roadmap::Source>() {
    using roadmap::Source;
    return json::record("Source",
        json::required("file", &Source::file),
        json::required("importedAt", &Source::imported_at).with_codec<roadmap::LocalTimestamp>());
}

template <>
constexpr auto json::fields<roadmap::RoadmapFile>() {
    using roadmap::RoadmapFile;
    return json::record("RoadmapFile",
        json::defaulted("version", &RoadmapFile::version),
        json::defaulted("columns", &RoadmapFile::columns),
        json::defaulted("current", &RoadmapFile::current),
        json::defaulted("anchor", &RoadmapFile::anchor),
        json::defaulted("teams", &RoadmapFile::teams),
        json::defaulted("rows", &RoadmapFile::rows),
        json::defaulted("source", &RoadmapFile::source),
        json::defaulted("dismissed", &RoadmapFile::dismissed));
}

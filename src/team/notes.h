// The user's private notes in Velmora: notes.json (one note per ticket) and free-notes.json (notes
// tied to no ticket), both in the data directory. Velmora is their only writer; the server reads
// them whole, without a lock, and never writes, repairs or sets them aside. A file that does not
// read whole (one bad note included) reads as no notes at all.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "core/json/decode.h"
#include "core/model/lookups.h"

namespace notes {

// The user's note on one ticket.
struct Note {
    std::string text;
    std::string updated_at;  // a timestamp text, compared as text where ordered
    bool operator==(const Note&) const = default;
};

// A note tied to no ticket.
struct FreeNote {
    std::string text;
    std::string created_at;
    std::string updated_at;
    bool operator==(const FreeNote&) const = default;
};

// By ticket id, ascending; of a ticket listed twice the later note.
using Notes = std::map<model::Id, Note>;
// By Velmora's key of the note, in byte order; of a key listed twice the later note.
using FreeNotes = std::map<std::string, FreeNote>;

inline constexpr std::string_view kNotesFile = "notes.json";
inline constexpr std::string_view kFreeNotesFile = "free-notes.json";

Notes load(const std::filesystem::path& data_dir);
FreeNotes load_free(const std::filesystem::path& data_dir);

}  // namespace notes

template <>
constexpr auto json::fields<notes::Note>() {
    return json::record("Note",
        json::required("text", &notes::Note::text),
        json::required("updatedAt", &notes::Note::updated_at));
}

template <>
constexpr auto json::fields<notes::FreeNote>() {
    return json::record("FreeNote",
        json::required("text", &notes::FreeNote::text),
        json::required("createdAt", &notes::FreeNote::created_at),
        json::required("updatedAt", &notes::FreeNote::updated_at));
}

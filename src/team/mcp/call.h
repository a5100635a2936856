// One run of a tool: everything it reads of the user's data and builds from it, made by the
// dispatcher for each run and handed to the tool. Each part is read or built the first time it is
// asked for and held for the rest of the run, so two steps of one run never see two versions of a
// file and no file is read twice. A run after the pseudonym conflict gets a new Call and reads
// afresh. Per-call state lives here and is never written into a value another call sees: the cache
// is shared, but only as a const value. A tool body asks the Call, never the Process.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/accepted.h"
#include "core/briefing/skips.h"
#include "core/habits.h"
#include "core/lang.h"
#include "core/learn/store.h"
#include "core/model/cache.h"
#include "core/on_demand/requests.h"
#include "core/proposals/numbers.h"
#include "core/proposals/proposal.h"
#include "core/signals.h"
#include "core/ticket_reminders.h"
#include "core/workdays.h"
#include "team/mask/agents.h"
#include "team/mask/mask.h"
#include "team/loads/load_file.h"
#include "team/mask/pseudonyms.h"
#include "team/mcp/cache_read.h"
#include "team/mcp/kept_file.h"
#include "team/mcp/server_words.h"
#include "team/mcp/tool_outcome.h"
#include "team/moved/events.h"
#include "team/notes.h"
#include "team/roadmap/file.h"
#include "team/side_files.h"
#include "team/stash.h"
#include "team/team.h"
#include "team/team_file.h"
#include "team/team_history/history.h"
#include "team/team_history/view.h"
#include "team/timesheet.h"
#include "team/writings.h"

namespace mcp {

class Process;

// The tool error of every tool that needs the cache while Velmora has never synced. English only.
inline constexpr std::string_view kNeverSynced = "Velmora has not synced yet. Open Velmora once and try again.";
// The text of the tool error after which a call is run again: another process numbered people.
inline constexpr std::string_view kPseudonymsChanged = mask::kPseudonymsChanged;

// What the connection check and every use of the cache in a run read: instance.json, then, only
// when it gives an address, cache.json, logins.json and people.json, once.
struct Snapshot {
    std::optional<std::string> address;  // the normalised server address; none: not connected
    // Never null: the empty cache when cache.json is unread, missing, unreadable or malformed.
    // Once read, its lookups hold the logins and the resolved override of the shared directory.
    std::shared_ptr<const model::Cache> cache;
    std::optional<std::string> recorded;  // the address cache.json was synced from
    std::optional<FileStamp> stamp;       // which file the cache was read from; none when none was read whole
    // What calls derive from `cache`: the kept cache's store, else one for this call alone. Never null.
    std::shared_ptr<Derived> derived;
};

// The cache of a call that needs one ticket, and that ticket in it (in "issues" or fetched on
// request). Both live as long as the call's snapshot of cache.json.
struct Looked {
    const model::Cache* cache = nullptr;
    const model::Issue* ticket = nullptr;
};

template <class T>
using Part = core::Result<std::reference_wrapper<const T>, ToolError>;

class Call {
public:
    // The process must outlive the call.
    explicit Call(Process& process);
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    // What outlives the run, for the run's own parts beside this class (the wait, the store);
    // no tool body includes the process header.
    const Process& process() const { return process_; }

    // The user's language (lang.json).
    lang::Lang lang();
    // The server's name in the texts, by the kind of the request being handled.
    const ServerWords& words();
    // instance.json and cache.json as this run sees them.
    const Snapshot& snapshot();
    // The loaded cache of the snapshot, norms learned, the shared directory's lookups in it; also
    // one Velmora never synced (`synced` refuses that).
    const model::Cache& cache() { return *snapshot().cache; }
    // Reads cache.json again into the snapshot (the wait for a fetched ticket, after Velmora
    // rewrote the file). References to the earlier cache become invalid.
    void reread_cache();
    // The store of values derived from the snapshot's cache (derived.h), shared with later calls
    // while the cache is kept. Invalidated with the cache by reread_cache.
    Derived& derived() { return *snapshot().derived; }
    // team.json, as team_file.h reads it: whole, or without the parts that cannot be used.
    const team::TeamSettings& team();
    // The sentence a team's answer carries when team.json did not read whole (team_file.h).
    std::optional<std::string> team_note();
    // The privacy level of agents.json.
    mask::Level level();
    // agents.json's "logComment": whether a log-time proposal keeps its comment.
    bool log_comment();
    // agents.json's text, read once for both: the level and the switch, each read from it strictly.
    const std::string& agents();

    // The process clock, read once per call: the moment, with this computer's offset, and its date.
    std::chrono::system_clock::time_point moment();
    workdays::Timestamp now();
    workdays::Date today();

    // base.cpp: the base address of the server Velmora is connected to, when cache.json is that
    // server's; otherwise the not-connected tool error, in the user's language.
    core::Result<std::string, ToolError> base();

    // synced.cpp: the call's cache once Velmora has synced it, else kNeverSynced.
    Part<model::Cache> synced();

    // mask.cpp: the call's Mask, from its privacy level, language, team and cache, holding the
    // process's vault and the numbers it has seen given; the tool error when pseudonyms.json
    // cannot be saved. Built once: a tool that waits for a ticket asks for it after the wait. The
    // run's end saves what it handed out.
    Part<mask::Mask> mask();
    // mask.cpp: the run's end: with a Mask built, its numbers handed out saved (Mask::done), or the
    // conflict that runs the call again; without one, the value as it is.
    core::Result<json::Value, ToolError> finish(json::Value value);

    // load.cpp: the call's synced cache once it holds the ticket (or the ticket's subtask list),
    // asked of Velmora and waited for up to the process's fetch wait when it does not; else the
    // tool error saying why it cannot be had. Rereads the snapshot when Velmora rewrites it.
    Part<model::Cache> load(model::Id id, on_demand::Kind kind);
    // load.cpp: load for the ticket itself, with the ticket found in the cache.
    core::Result<Looked, ToolError> lookup(model::Id id);

    // files.cpp: the files beside the cache, each read once. A file the call cannot do without
    // is the tool error naming it.
    // The tickets the user marked as noted (shared directory).
    Part<accepted::Map> accepted();
    // The team board's side files: standing.json, absence.json, not-delayed.json, each empty when
    // its file does not read.
    const team::SideFiles& sides();
    // The pending proposals of proposals.json, in file order. A proposal this call stores or
    // revises replaces the list with the file as written (`stored`).
    Part<std::vector<proposals::Proposal>> pending();
    void stored(std::vector<proposals::Proposal> written);
    // The numbers the server keeps for the pending proposals (proposal-numbers.json), read after
    // them; none when the file does not read, the proposals then numbered from their texts alone.
    const proposals::Numbers& kept_numbers();
    // The user's saved week (my_week.json); none before Velmora saved one.
    const std::optional<timesheet::MyWeek>& week();
    // The user's notes on tickets and free notes (data directory).
    const notes::Notes& notes();
    const notes::FreeNotes& free_notes();
    // The tickets the user set aside (stash.json, data directory); empty when it does not read.
    const stash::Stash& stash();
    // The user's ticket reminders (shared directory).
    Part<ticket_reminders::ReminderFile> reminders();
    // The roadmap (data directory).
    const roadmap::RoadmapFile& roadmap();
    // The log of the user's answers (signals.json); no answers when it does not read.
    const signals::Log& signals();
    // The day plan's learned-ranking store (plan_learn.team.json), kept by the process while the
    // file is unchanged: a copy of the call's own, which the plan's fill labels, trains and
    // extends and the call then drops. The empty store when the file is missing or does not read.
    // Each ask is a fresh copy of the file's store.
    learn::Memory learned();

    // plan_files.cpp: the day plan's files, each read once. reminders.json as `reminders` reads
    // it, with the reader's own message when it does not read (the plan words its error itself).
    core::Result<std::reference_wrapper<const ticket_reminders::ReminderFile>, shared::IoError> reminder_file();
    // briefing.json's skips in force today, then today's picks: the file is read for each, as
    // Velmora may rewrite it between the two.
    core::Result<std::vector<briefing::Skip>, shared::IoError> active_skips();
    core::Result<std::vector<std::uint64_t>, shared::IoError> picks();
    // The habit log (habits.json) with its per-ticket index, kept by the process while the file
    // is the same file; an empty log when it does not read.
    std::shared_ptr<const habits::Log> habits();

    // loads.cpp: the team's loads, each read or made once.
    // history.json (data directory), kept by the process while the file is unchanged; the default
    // history when it does not read.
    const team_history::HistoryFile& history();
    // loads.json (data directory) with the days `history` lets the server rebuild for the people
    // it covers, as of today (team_history::backfill), kept with the cache under the files it was
    // read from, the day and the zone. Never fails.
    const loads::LoadFile& load_file();
    // The pending hand-offs per proposed assignee (loads::handed_to); the proposals file's error.
    Part<std::map<std::uint64_t, std::uint32_t>> handed_to();
    // The moments of activity of the cache's tickets (moved::activity_of), made once per kept cache.
    std::shared_ptr<const moved::Activity> activity();
    // call.cpp: who wrote which tickets and journal entries of the cache (writings::by_person),
    // made once per kept cache.
    std::shared_ptr<const writings::ByPerson> written();

    // history_view.cpp: the whole content of the History screen (team_history::view) for these
    // projects (empty: every project), from the call's synced cache, team.json, history.json and
    // clock, with what is kept of the cache; the synced cache's tool error. It carries real names
    // and texts: the caller masks what it shows.
    core::Result<team_history::HistoryView, ToolError> history_view(const std::vector<std::uint64_t>& projects);

private:
    void read_into(Snapshot& snapshot);

    Process& process_;
    SharedLookups shared_;  // what the shared directory adds to the cache's lookups, read with it
    std::optional<lang::Lang> lang_;
    std::optional<ServerWords> words_;
    std::optional<Snapshot> snapshot_;
    std::optional<team::TeamFile> team_;
    std::optional<mask::Level> level_;
    std::optional<std::string> agents_;
    std::optional<std::chrono::system_clock::time_point> moment_;
    std::optional<mask::Mask> mask_;
    std::optional<accepted::Map> accepted_;
    std::optional<team::SideFiles> sides_;
    std::optional<std::vector<proposals::Proposal>> pending_;
    std::optional<proposals::Numbers> kept_numbers_;
    std::optional<std::optional<timesheet::MyWeek>> week_;
    std::optional<notes::Notes> notes_;
    std::optional<notes::FreeNotes> free_notes_;
    std::optional<stash::Stash> stash_;
    std::optional<ticket_reminders::ReminderFile> reminders_;
    std::optional<roadmap::RoadmapFile> roadmap_;
    std::optional<signals::Log> signals_;
    std::shared_ptr<const habits::Log> habits_;
    std::shared_ptr<const team_history::HistoryFile> history_;
    FileMark history_mark_;  // what history_ stands for
    std::shared_ptr<const loads::LoadFile> load_file_;
    std::optional<std::map<std::uint64_t, std::uint32_t>> handed_to_;
};

}  // namespace mcp

// A large, deterministic cache.json for the benchmarks: tickets in several projects with about six
// journals each (notes, changed fields, reactions), attachments, relations, subtasks, Polish and
// English text with escapes, plus the lookups and side entries Velmora writes. The same seed
// gives the same bytes on every run and machine (own generator, no std distributions).
#pragma once

#include <chrono>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace bench_data {

// splitmix64: tiny, fast and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high].
    std::uint64_t between(std::uint64_t low, std::uint64_t high) { return low + next() % (high - low + 1); }
    bool chance(unsigned percent) { return next() % 100 < percent; }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        return items[next() % N];
    }

private:
    std::uint64_t state_;
};

inline constexpr const char* kPeople[] = {
    "Agnieszka Nowak", "James Smith", "Katarzyna Wiśniewska", "Emily Brown", "Paweł Zieliński", "Michał Wójcik",
    "Oliver Jones", "Małgorzata Kamińska", "Sophie Taylor", "Grzegorz Lewandowski", "Harry Williams", "Zofia Dąbrowska",
    "Jack Wilson", "Łukasz Kozłowski", "Olivia Davies", "Joanna Jankowska", "Thomas Evans", "Krzysztof Mazur",
    "Amelia Thomas", "Ewa Krawczyk", "George Roberts", "Tomasz Piotrowski", "Isla Johnson", "Barbara Grabowska",
};
inline constexpr std::size_t kPeopleCount = sizeof(kPeople) / sizeof(kPeople[0]);
// Their logins, in the same order; the first is the user's ("me").
inline constexpr const char* kLogins[] = {
    "anowak", "jsmith", "kwisniewska", "ebrown", "pzielinski", "mwojcik", "ojones", "mkaminska",
    "staylor", "glewandowski", "hwilliams", "zdabrowska", "jwilson", "lkozlowski", "odavies", "jjankowska",
    "tevans", "kmazur", "athomas", "ekrawczyk", "groberts", "tpiotrowski", "ijohnson", "bgrabowska",
};
static_assert(sizeof(kLogins) / sizeof(kLogins[0]) == kPeopleCount);

// The login table a tool call gets from the people who signed in: everyone's.
inline std::map<std::uint64_t, std::string> logins() {
    std::map<std::uint64_t, std::string> out;
    for (std::size_t p = 0; p < kPeopleCount; ++p) out.emplace(p + 1, kLogins[p]);
    return out;
}

// Beyond kPeople, users are named from these two lists: surnames of every ending class, and some
// names repeat, as they do on a large server.
inline constexpr const char* kFirstNames[] = {
    "Anna", "Jan", "Piotr", "Maria", "Tomasz", "Katarzyna", "Marek", "Ewa", "Paweł", "Magdalena", "Jakub", "Zofia",
    "Michał", "Joanna", "Krzysztof", "Aleksandra", "Daniel", "Emma", "Noah", "Liam", "Olga", "Marcin", "Dorota", "Adam",
    "Wojciech", "Beata", "Kacper", "Natalia", "Szymon", "Julia", "Stanisław", "Agata", "Zbigniew", "Iwona", "Filip",
    "Hanna", "Artur", "Renata", "Dawid", "Lucy",
};
inline constexpr const char* kSurnames[] = {
    "Nowak", "Kowalski", "Wiśniewska", "Wójcik", "Kowalczyk", "Kamiński", "Lewandowska", "Zieliński", "Szymańska",
    "Woźniak", "Dąbrowski", "Kozłowska", "Jankowski", "Mazur", "Kwiatkowska", "Krawczyk", "Kaczmarek", "Piotrowski",
    "Grabowska", "Pawłowski", "Michalska", "Król", "Wieczorek", "Jabłoński", "Wróbel", "Nowakowska", "Majewski",
    "Olszewska", "Stępień", "Malinowski", "Jaworska", "Adamczyk", "Dudek", "Nowicki", "Pawlak", "Górecka", "Witkowski",
    "Sikora", "Walczak", "Baran", "Rutkowska", "Michalak", "Szewczyk", "Ostrowski", "Tomaszewska", "Pietrzak",
    "Zalewski", "Wróblewska", "Jasiński", "Marczak", "Bąk", "Zając", "Mróz", "Kozioł", "Gołąb", "Niemiec", "Smith",
    "Brown", "Taylor", "Wilson",
};

// The name of user `id` (from 1): kPeople first, then first name and surname pairs.
inline std::string user_name(std::size_t id) {
    if (id <= kPeopleCount) return kPeople[id - 1];
    const std::size_t n = id - kPeopleCount;
    constexpr std::size_t first_count = sizeof(kFirstNames) / sizeof(kFirstNames[0]);
    constexpr std::size_t surname_count = sizeof(kSurnames) / sizeof(kSurnames[0]);
    return fmt::format("{} {}", kFirstNames[n % first_count], kSurnames[(n * 7 + n / first_count) % surname_count]);
}

inline constexpr const char* kSubjects[] = {
    "Logowanie przez SSO zwraca błąd 500", "Export invoices to CSV", "Aplikacja zamyka się przy zmianie orientacji",
    "Renew the IdP signing certificate", "Dark mode for the settings screen", "Poprawić walidację numeru NIP",
    "Slow search on the customer list", "Błędne zaokrąglenie kwot w fakturze", "Add retry to the payment webhook",
    "Raport miesięczny nie uwzględnia korekt", "Password reset e-mail lands in spam", "Zmiana układu pulpitu",
    "Upgrade the database driver", "Tłumaczenie komunikatów błędów", "Timeout when uploading large files",
};

inline constexpr const char* kSentences[] = {
    "Sprawdziłem na środowisku testowym i błąd nadal występuje.",
    "Could you attach the server log from the time of the failure?",
    "Po wdrożeniu poprawki proszę o weryfikację przez zespół QA.",
    "This looks related to the change we made in the last sprint.",
    "Klient zgłosił, że problem pojawia się tylko w przeglądarce Safari.",
    "I have pushed a fix to the \\\"release/2.4\\\" branch.",
    "Wygląda na wygasły certyfikat – trzeba odnowić go przed piątkiem.",
    "The migration took 14 minutes on a copy of production data.",
    "Dodałem testy jednostkowe; pokrycie wzrosło do 82%.",
    "Please keep the old endpoint until all clients are updated.\\n\\nThanks!",
    "Zgłoszenie zduplikowane z innym, ale zostawiam do decyzji.",
    "Reproduced on Android 14 with a Samsung Galaxy A54.",
};

struct Shape {
    std::size_t tickets = 20000;
    std::size_t projects = 8;
    std::size_t statuses = 8;
    std::size_t users = kPeopleCount;  // people on tickets and in the lookups (more than kPeople: named)
    std::size_t teammates = 8;         // the first users, in team.json
    // Instead of random parents: each ticket but the last two has the next higher id as parent,
    // so the last but one tops a chain of all the others and the last stands alone.
    bool chain = false;
    // How often the user is a ticket's author, and its assignee, in percent.
    unsigned user_percent = 5;
    // The share (percent) of journal entries the user writes (0: the user is one of `users` like
    // anyone); a tenth of the user's notes end with a promise ("Zrobię to jutro.").
    unsigned my_notes = 0;
    // Two-week sprints due every other Friday from 2023-01-20 ("Sprint <n>"), each ticket's in the
    // weeks of its creation, and one journal entry in ten moving a ticket on from the sprint
    // before; off: sprints of random numbers all due 2024-03-15 (no cadence).
    bool sprints = false;
    // The serial day (days since 1970-01-01) of the first generated day; a Monday keeps the
    // sprints' Fridays. The default is 2023-01-02.
    std::int64_t first_day = 19359;
    // The share (percent) of tickets assigned to user 2, on top of the user's: one teammate who
    // holds far more than anyone else.
    unsigned heavy_percent = 0;
};

// Appends an ISO timestamp for a day offset from the first day (2023-01-02, a Monday, unless the
// shape says otherwise) and a minute of that day.
inline void timestamp(std::string& out, std::uint64_t day, std::uint64_t minute, std::int64_t first_day = 19359) {
    // Proleptic Gregorian from a day count (civil_from_days).
    const std::int64_t z = first_day + static_cast<std::int64_t>(day) + 719468;
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2);
    fmt::format_to(std::back_inserter(out), "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", y, m, d, minute / 60 % 24, minute % 60,
                   (day * 7 + minute) % 60);
}

inline void named(std::string& out, std::uint64_t id, std::string_view name) {
    fmt::format_to(std::back_inserter(out), R"({{"id":{},"name":"{}"}})", id, name);
}

inline void person(std::string& out, Random& random, const Shape& shape) {
    const std::uint64_t index = random.next() % shape.users;
    if (index < kPeopleCount) named(out, index + 1, kPeople[index]);
    else named(out, index + 1, user_name(index + 1));
}

// The user (id 1) on about `user_percent` % of tickets (5 unless the shape says otherwise),
// anyone else otherwise.
inline void user_or_other(std::string& out, Random& random, const Shape& shape) {
    const std::uint64_t index = random.chance(shape.user_percent) ? 0 : random.between(1, shape.users - 1);
    named(out, index + 1, user_name(index + 1));
}

// Sentences in paragraphs; a note (`mentions`) calls someone by login about once in twenty,
// the user half of those times.
inline void html(std::string& out, Random& random, std::size_t sentences, bool mentions = false) {
    out += "<p>";
    const bool mention = mentions && random.chance(5);
    const std::size_t at = mention ? random.between(0, sentences) : sentences + 1;
    for (std::size_t i = 0; i < sentences; ++i) {
        if (i) out += i % 3 == 0 ? "</p><p>" : " ";
        if (i == at) fmt::format_to(std::back_inserter(out), "@{} ", random.chance(50) ? kLogins[0] : kLogins[random.between(1, kPeopleCount - 1)]);
        out += random.pick(kSentences);
    }
    if (at == sentences) fmt::format_to(std::back_inserter(out), " @{}, what do you think?", random.chance(50) ? kLogins[0] : kLogins[random.between(1, kPeopleCount - 1)]);
    out += "</p>";
}

// The due date of sprint `number` of the two-week series, as text.
inline std::string sprint_due(std::uint64_t number, std::int64_t first_day = 19359) {
    std::string out;
    timestamp(out, 4 + 14 * number, 0, first_day);
    return out.substr(0, 10);
}

inline void journal(std::string& out, Random& random, std::uint64_t id, std::uint64_t day, std::uint64_t& status,
                    const Shape& shape, std::uint64_t sprint = 0) {
    fmt::format_to(std::back_inserter(out), R"({{"id":{},"user":)", id);
    const bool mine = shape.my_notes > 0 && random.chance(shape.my_notes);
    if (mine) named(out, 1, kPeople[0]);
    else person(out, random, shape);
    const bool note = random.chance(60);
    if (note) {
        out += R"(,"notes":")";
        html(out, random, random.between(1, 4), true);
        if (mine && random.chance(10)) out.insert(out.size() - 4, random.chance(50) ? " Zrobię to jutro." : " I'll finish it on Friday.");
        out += '"';
        if (random.chance(30)) out += R"(,"source":"Zobacz **log** i `stacktrace`.")";
    } else {
        out += R"(,"notes":"")";
    }
    out += R"(,"private_notes":false,"created_on":")";
    timestamp(out, day, random.between(420, 1080), shape.first_day);
    out += '"';
    if (note && random.chance(20)) {
        out += R"(,"updated_on":")";
        timestamp(out, day + 1, 600, shape.first_day);
        out += R"(","updated_by":)";
        person(out, random, shape);
    }
    out += R"(,"details":[)";
    bool first = true;
    const auto detail = [&](std::string_view name, std::string_view old_value, std::string_view new_value) {
        if (!first) out += ',';
        first = false;
        fmt::format_to(std::back_inserter(out), R"({{"property":"attr","name":"{}","old_value":{},"new_value":{}}})", name,
                       old_value, new_value);
    };
    if (!note || random.chance(40)) {
        const std::uint64_t next = random.between(1, shape.statuses);
        detail("status_id", fmt::format("\"{}\"", status), fmt::format("\"{}\"", next));
        status = next;
    }
    if (random.chance(20)) {
        detail("assigned_to_id", fmt::format("\"{}\"", random.between(1, kPeopleCount)),
               fmt::format("\"{}\"", random.between(1, kPeopleCount)));
    }
    if (random.chance(8)) detail("due_date", "null", "\"2024-06-28\"");
    if (shape.sprints && sprint > 1 && random.chance(10)) detail("easy_sprint_id", fmt::format("\"{}\"", sprint - 1), fmt::format("\"{}\"", sprint));
    out += ']';
    if (random.chance(15)) fmt::format_to(std::back_inserter(out), R"(,"reacted_by":[{},{}])", random.between(1, 24), random.between(1, 24));
    out += '}';
}

inline void ticket(std::string& out, Random& random, std::uint64_t id, const Shape& shape) {
    const std::uint64_t project = random.between(1, shape.projects);
    const std::uint64_t day = random.between(0, 600);
    std::uint64_t status = random.between(1, 3);
    const std::uint64_t journals = random.between(2, 10);
    // Journals first (they move the status), then the header with the final status.
    const std::uint64_t sprint = shape.sprints ? day / 14 + random.between(0, 1) : 0;
    std::string history;
    history.reserve(journals * 400);
    for (std::uint64_t j = 0; j < journals; ++j) {
        if (j) history += ',';
        journal(history, random, id * 16 + j, day + j * random.between(0, 3), status, shape, sprint);
    }
    fmt::format_to(std::back_inserter(out), R"({{"id":{},"project":)", id);
    named(out, project, fmt::format("Projekt {}", project));
    out += R"(,"tracker":)";
    named(out, random.between(1, 3), "Błąd");
    out += R"(,"status":)";
    named(out, status, fmt::format("Status {}", status));
    out += R"(,"priority":)";
    named(out, random.between(1, 4), "Normal");
    out += R"(,"author":)";
    user_or_other(out, random, shape);
    if (random.chance(85)) {
        out += R"(,"assigned_to":)";
        if (shape.heavy_percent > 0 && random.chance(shape.heavy_percent)) named(out, 2, user_name(2));
        else user_or_other(out, random, shape);
    }
    fmt::format_to(std::back_inserter(out), R"(,"subject":"{} #{}","description":")", random.pick(kSubjects), id);
    html(out, random, random.between(2, 8));
    out += '"';
    if (random.chance(40)) fmt::format_to(std::back_inserter(out), R"(,"due_date":"2024-{:02}-{:02}")", random.between(1, 12), random.between(1, 28));
    out += R"(,"created_on":")";
    timestamp(out, day, 480, shape.first_day);
    out += R"(","updated_on":")";
    timestamp(out, day + journals * 2, 900, shape.first_day);
    out += '"';
    if (status >= shape.statuses - 1) {
        out += R"(,"closed_on":")";
        timestamp(out, day + journals * 2, 900, shape.first_day);
        out += '"';
    }
    out += R"(,"journals":[)" + history + ']';
    if (random.chance(40)) {
        out += R"(,"attachments":[)";
        for (std::uint64_t a = 0, count = random.between(1, 3); a < count; ++a) {
            if (a) out += ',';
            const std::uint64_t attachment = id * 4 + a;
            fmt::format_to(std::back_inserter(out),
                           R"({{"id":{0},"filename":"zrzut-ekranu-{0}.png","filesize":{1},"content_type":"image/png",)"
                           R"("content_url":"https://projekty.example.pl/attachments/download/{0}/zrzut-ekranu-{0}.png",)"
                           R"("thumbnail_url":"https://projekty.example.pl/attachments/thumbnail/{0}","author":)",
                           attachment, random.between(1000, 5'000'000));
            person(out, random, shape);
            out += R"(,"created_on":")";
            timestamp(out, day, 500, shape.first_day);
            out += "\"}";
        }
        out += ']';
    }
    if (shape.sprints) {
        if (sprint > 0 && random.chance(50)) {
            fmt::format_to(std::back_inserter(out), R"(,"easy_sprint":{{"id":{0},"name":"Sprint {0}","due_date":"{1}"}})", sprint, sprint_due(sprint, shape.first_day));
        }
    } else if (random.chance(50)) {
        fmt::format_to(std::back_inserter(out), R"(,"easy_sprint":{{"id":{0},"name":"Sprint {0}","due_date":"2024-03-15"}})", random.between(1, 40));
    }
    if (random.chance(40)) fmt::format_to(std::back_inserter(out), R"(,"easy_story_points":{})", random.between(1, 13));
    if (shape.chain) {
        if (id + 2 < 10000 + shape.tickets) {
            out += R"(,"parent":)";
            named(out, id + 1, "");
        }
    } else if (random.chance(15)) {
        out += R"(,"parent":)";
        named(out, 10000 + random.between(0, shape.tickets - 1), "");
    }
    if (random.chance(70)) {
        if (random.chance(10)) fmt::format_to(std::back_inserter(out), R"(,"estimated_hours":"{}.5")", random.between(1, 40));
        else fmt::format_to(std::back_inserter(out), R"(,"estimated_hours":{})", random.between(1, 40));
    }
    if (random.chance(20)) {
        const std::uint64_t other = 10000 + random.between(0, shape.tickets - 1);
        const char* kinds[] = {"blocks", "blocked", "relates", "precedes"};
        fmt::format_to(std::back_inserter(out), R"(,"relations":[{{"issue_id":{},"issue_to_id":{},"relation_type":"{}"}}])", id, other,
                       random.pick(kinds));
    }
    if (random.chance(15)) {
        out += R"(,"children":[)";
        for (std::uint64_t c = 0, count = random.between(1, 4); c < count; ++c) {
            if (c) out += ',';
            fmt::format_to(std::back_inserter(out), R"({{"id":{},"subject":"Podzadanie {} – {}"}})", id * 10 + c, c + 1,
                           random.pick(kSubjects));
        }
        out += ']';
    }
    if (random.chance(30)) {
        fmt::format_to(std::back_inserter(out), R"(,"done_ratio":{},"custom_fields":[{{"id":4,"name":"Klient","value":"ACME sp. z o.o."}},{{"id":9,"name":"Tags","value":["a","b"]}}])",
                       random.between(0, 10) * 10);
    }
    out += '}';
}

// The whole file: "issues" keyed by id, with the lookups and the side entries around it.
inline std::string generate_cache(const Shape& shape = {}, std::uint64_t seed = 20240610) {
    Random random(seed);
    std::string out;
    out.reserve(shape.tickets * 4200);
    if (shape.first_day == 19359) {
        out += R"({"fetchedAt":"2024-06-10T07:30:00Z","baseUrl":"https://projekty.example.pl","serverDate":"2024-06-10",)";
    } else {
        // Fetched on the morning of day 602: the Monday after 86 weeks of ticket creation.
        std::string date;
        timestamp(date, 602, 0, shape.first_day);
        date.resize(10);
        fmt::format_to(std::back_inserter(out), R"({{"fetchedAt":"{0}T07:30:00Z","baseUrl":"https://projekty.example.pl","serverDate":"{0}",)", date);
    }
    out += R"("me":{"id":1,"login":"anowak","name":"Agnieszka Nowak"},"lookups":{"statuses":{)";
    for (std::size_t s = 1; s <= shape.statuses; ++s) fmt::format_to(std::back_inserter(out), R"({}"{}":"Status {}")", s > 1 ? "," : "", s, s);
    out += R"(},"priorities":{"1":"Low","2":"Normal","3":"High","4":"Urgent"},"priority_order":[1,2,3,4],"users":{)";
    for (std::size_t p = 0; p < shape.users; ++p) fmt::format_to(std::back_inserter(out), R"({}"{}":"{}")", p ? "," : "", p + 1, user_name(p + 1));
    fmt::format_to(std::back_inserter(out), R"(}},"initial_status_id":1,"closed_status_ids":[{},{}],"members":{{)", shape.statuses - 1, shape.statuses);
    for (std::size_t p = 1; p <= shape.projects; ++p) fmt::format_to(std::back_inserter(out), R"({}"{}":[1,2,3,{},{}])", p > 1 ? "," : "", p, p + 3, p + 10);
    out += R"(},"issue_people":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24],"sprints":{"1":"Sprint 1"}},)";
    out += R"("openStatusIds":[1,2,3,4,5,6],"myHours":{)";
    for (std::size_t t = 0; t < shape.tickets; t += 40) fmt::format_to(std::back_inserter(out), R"({}"{}":{}.25)", t ? "," : "", 10000 + t, t % 7);
    out += R"(},"myDays":{)";
    for (std::size_t t = 0; t < shape.tickets; t += 40) fmt::format_to(std::back_inserter(out), R"({}"{}":{{"2024-06-03":1.5,"2024-06-04":2}})", t ? "," : "", 10000 + t);
    out += R"(},"issues":{)";
    for (std::size_t t = 0; t < shape.tickets; ++t) {
        if (t) out += ',';
        fmt::format_to(std::back_inserter(out), R"("{}":)", 10000 + t);
        ticket(out, random, 10000 + t, shape);
    }
    out += R"(},"onDemand":{)";
    for (std::size_t t = 0; t < 40; ++t) {
        if (t) out += ',';
        fmt::format_to(std::back_inserter(out), R"("{}":{{"issue":)", 90000 + t);
        ticket(out, random, 90000 + t, shape);
        out += R"(,"fetchedAt":"2024-06-09T14:02:11Z","lastUsed":"2024-06-09T14:02:11+02:00"})";
    }
    out += R"(},"blockers":{"90001":{"status":"New","open":true}},"fetches":{"attempts":["2024-06-09T14:02:10Z"]},)";
    out += R"("members":{"Zespół":[{"id":1,"name":"Agnieszka Nowak","active":true,"projects":[1,2],"shared":2}]}})";
    return out;
}

// team.json: the first `teammates` users, each with a login.
inline std::string generate_team(const Shape& shape = {}) {
    std::string out = R"({"projects":[1,2,3],"people":[)";
    for (std::size_t p = 1; p <= shape.teammates; ++p) {
        fmt::format_to(std::back_inserter(out), R"({}{{"id":{},"name":"{}","login":"user.{}"}})", p > 1 ? "," : "", p, user_name(p), p);
    }
    out += "]}";
    return out;
}

// A day as history.json and the side files write it: YYYY-MM-DD.
inline std::string date_text(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

// history.json of a team of people 1..team: 5 000 tickets closed in the 55 days before `today`.
inline std::string history_json(std::chrono::sys_days today, std::size_t team) {
    Random random(team);
    std::string out = R"({"version":1,"fetched_on":null,"people":[)";
    for (std::size_t p = 1; p <= team; ++p) fmt::format_to(std::back_inserter(out), "{}{}", p > 1 ? "," : "", p);
    out += R"(],"closed":[)";
    for (std::size_t r = 0; r < 5000; ++r) {
        const std::uint64_t closed = random.between(1, 55);
        fmt::format_to(std::back_inserter(out), R"({}{{"id":{},"assignee":{},"project":{},"created":"{}","closed":"{}","estimate":4}})",
                       r ? "," : "", 100000 + r, random.between(1, team), random.between(1, 8),
                       date_text(today - std::chrono::days{closed + random.between(0, 30)}), date_text(today - std::chrono::days{closed}));
    }
    return out + "]}";
}

}  // namespace bench_data

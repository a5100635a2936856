// A held token and the ways pseudonyms.json loses it, shared by the tests through the request
// handler (given_test.cpp) and through the executable replaced mid-session (high_mark_test.cpp).
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "scratch_dir.h"

namespace testing_held_token {

namespace fs = std::filesystem;

// The user Ewa Lis (12) and her team, Anna Nowak (7) and Piotr Zielinski (8); Marek Wolny (30),
// off the team, promised a key on ticket 201. `newcomer` adds a person Velmora synced later.
inline std::string cache(bool newcomer) {
    return fmt::format(
        R"({{"baseUrl":"https://pm.example","fetchedAt":"2026-03-04T08:00:00Z","openStatusIds":[1],)"
        R"("me":{{"id":12,"login":"elis","name":"Ewa Lis"}},)"
        R"("lookups":{{"users":{{{}"7":"Anna Nowak","8":"Piotr Zielinski","12":"Ewa Lis","30":"Marek Wolny"}}}},)"
        R"("issues":{{"201":{{"id":201,"project":{{"id":1,"name":"Web"}},"tracker":{{"id":1,"name":"Task"}},)"
        R"("status":{{"id":1,"name":"New"}},"priority":{{"id":2,"name":"Normal"}},"author":{{"id":8,"name":"Piotr Zielinski"}},)"
        R"("assigned_to":{{"id":7,"name":"Anna Nowak"}},"subject":"Certificate","created_on":"2026-03-02T09:00:00Z",)"
        R"("updated_on":"2026-03-03T09:00:00Z","journals":[{{"id":1,"user":{{"id":30,"name":"Marek Wolny"}},)"
        R"("created_on":"2026-03-03T09:00:00Z","notes":"<p>Klucz prześlę jutro.</p>","details":[]}}],"relations":[]}}}}}})",
        newcomer ? R"("4":"Anna Kowalska",)" : "");
}

struct Directories {
    ScratchDir dir;
    Directories() {
        write_text(shared() / "instance.json", R"({"url":"https://pm.example","kind":"easy8"})");
        write_text(data() / "team.json",
                                  R"({"projects":[1],"people":[{"id":7,"name":"Anna Nowak","login":"anowak"},)"
                                  R"({"id":8,"name":"Piotr Zielinski","login":"pzielinski"}]})");
        write_text(data() / "cache.json", cache(false));
    }
    fs::path data() const { return dir / "data"; }
    fs::path shared() const { return dir / "shared"; }
    fs::path pseudonyms() const { return data() / "pseudonyms.json"; }

    // Velmora synced Anna Kowalska (4), and the user put her first on the team: were numbering to
    // start at 1 again, she would take 1 and Marek's old 3 would go to Piotr.
    void newcomer_first() const {
        write_text(data() / "team.json",
                   R"({"projects":[1],"people":[{"id":4,"name":"Anna Kowalska","login":"akowalska"},)"
                   R"({"id":7,"name":"Anna Nowak","login":"anowak"},{"id":8,"name":"Piotr Zielinski","login":"pzielinski"}]})");
        write_text(data() / "cache.json", cache(true));
    }

    // Marek's token as pseudonyms.json gives it.
    std::string marek() const {
        const auto file = json::parse(read_text(pseudonyms()));
        const json::Value* number = file ? file->find("ids") : nullptr;
        number = number ? number->find("30") : nullptr;
        return number ? fmt::format("Person-{}", number->as_u64()) : "none";
    }
    std::string stored() const { return read_text(shared() / "proposals.json"); }
};

// The token given to each tool that reads a person from the agent.
inline std::vector<std::pair<std::string, std::string>> uses(const std::string& token) {
    return {
        {"propose_comment", fmt::format(R"({{"issueId":201,"text":"{}, did you send the key already?","why":"It blocks the release"}})", token)},
        {"propose_comment", fmt::format(R"({{"issueId":201,"text":"Any news on the key?","why":"{} promised it yesterday"}})", token)},
        {"propose_hand_off", fmt::format(R"({{"issueId":201,"assigneeId":"{}","why":"They hold the key"}})", token)},
        {"propose_nudge", fmt::format(R"({{"issueId":201,"personId":"{}","text":"The key?","why":"Promised yesterday"}})", token)},
        {"on_screen", fmt::format(R"({{"view":{{"kind":"notes","who":"{}"}}}})", token)},
        {"person", fmt::format(R"({{"personId":"{}"}})", token)},
    };
}

// How pseudonyms.json was damaged. `kept`: the file still gives every number (no "next", or a
// "next" of 0, are allowed), so no token is lost.
struct Damage {
    std::string name;
    enum class Kind { Deleted, Bytes, Directory } kind = Kind::Bytes;
    std::string text;
    bool kept = false;
};

inline const std::vector<Damage>& damages() {
    static const std::vector<Damage> kDamages = {
        {"deleted", Damage::Kind::Deleted, "", false},
        {"no JSON", Damage::Kind::Bytes, std::string("\0garbage", 8), false},
        {"next of a wrong type", Damage::Kind::Bytes, R"({"next":"x"})", false},
        {"a directory later removed", Damage::Kind::Directory, "", false},
        {"ids not an object", Damage::Kind::Bytes, R"({"next":4,"ids":[1,2,3]})", false},
        {"a number given twice", Damage::Kind::Bytes, R"({"next":4,"ids":{"7":1,"8":2,"30":3,"4":3}})", false},
        {"no next", Damage::Kind::Bytes, R"({"ids":{"7":1,"8":2,"30":3}})", true},
        {"next 0", Damage::Kind::Bytes, R"({"next":0,"ids":{"7":1,"8":2,"30":3}})", true},
    };
    return kDamages;
}

inline void damage(const Directories& dirs, const Damage& damage) {
    switch (damage.kind) {
        case Damage::Kind::Deleted: fs::remove(dirs.pseudonyms()); break;
        case Damage::Kind::Bytes: write_text(dirs.pseudonyms(), damage.text); break;
        case Damage::Kind::Directory:
            fs::remove(dirs.pseudonyms());
            fs::create_directory(dirs.pseudonyms());
            break;
    }
}

}  // namespace testing_held_token

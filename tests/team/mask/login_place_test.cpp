// Where a person token stands in a login's place: the structures around it and the labels before
// it, read from a few characters on each side.
#include "team/mask/login_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utf8.h"

namespace team_mask_login_place_test {

TEST(LoginPlace, TheStructuresAndLabelsAroundAToken) {
    struct Case {
        std::string text;  // the token is "Person-1"
        bool expected;
    };
    const std::vector<Case> cases = {
        {"ssh Person-1@idp01", true},
        {"/home/Person-1/certs", true},
        {"cd /home/Person-1", true},
        {"C:\\Users\\Person-1\\Desktop", true},
        {"git@github.com:Person-1/portal.git", true},
        {"https://github.com/Person-1/portal", true},
        {"login Person-1", true},
        {"Login: Person-1", true},
        {"user=Person-1", true},
        {"ssh -l Person-1 idp01", true},
        {"sudo -u Person-1 ls", true},
        {"Person-2 (Person-1)", true},  // the same person, as the caller tells
        // A name's places.
        {"Ask Person-1 about it", false},
        {"Person-1@", false},
        {"Person-1 @ idp01", false},
        {"Person-1: done", false},
        {"the loginPerson-1", false},
        {"relogin Person-1", false},
        {"-lu Person-1", false},
        {"(Person-1)", false},
        {"Person-3 (Person-1)", false},
        {"Person-2 (Person-1", false},
    };
    for (const Case& c : cases) {
        const std::u32string text = utf8::decode(c.text);
        const std::size_t start = text.find(U"Person-1");
        ASSERT_NE(start, std::u32string::npos) << c.text;
        const auto same_person = [&](std::size_t end) { return end >= 8 && text.substr(end - 8, 8) == U"Person-2"; };
        EXPECT_EQ(mask::login_place(text, start, start + 8, same_person), c.expected) << c.text;
    }
}

}  // namespace team_mask_login_place_test

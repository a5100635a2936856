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
        // Glued to a command line's one-letter option.
        {"mysql -uPerson-1 -h db01", true},
        {"psql -UPerson-1", true},
        {"ssh -lPerson-1 host", true},
        {"(-DPerson-1)", true},
        // Options and words that name an account, switching user, a home directory, an owner.
        {"mysql --user=Person-1 teraz", true},
        {"--username Person-1", true},
        {"Username: Person-1", true},
        {"użytkownik Person-1", true},
        {"konto Person-1 ma sudo", true},
        {"su - Person-1", true},
        {"su Person-1", true},
        {"chown Person-2:Person-1 plik", true},  // the group, after the owner
        {"chown root:Person-1 plik", true},
        {"ls ~Person-1/.ssh", true},
        // A list goes on as it began.
        {"login Person-2, Person-1", true},
        {"login Person-2,Person-1", true},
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
        {"e-mPerson-1", false},
        {"x -uu-Person-1", false},
        {"konto Person-1:gen", false},  // the person's account: a declined name
        {"Ask Person-2, Person-1", false},
        {"Ask Person-3, Person-1", false},
        {"root:Person-1", false},
        {"choown root:Person-1", false},
    };
    for (const Case& c : cases) {
        const std::u32string text = utf8::decode(c.text);
        const std::size_t start = text.find(U"Person-1");
        ASSERT_NE(start, std::u32string::npos) << c.text;
        // A token before: Person-2 is the same person as the caller tells, Person-3 is somebody else.
        const auto token_before = [&](std::size_t end) -> std::optional<mask::TokenBefore> {
            if (end < 8 || !text.substr(end - 8, 8).starts_with(U"Person-")) return std::nullopt;
            return mask::TokenBefore{end - 8, text.substr(end - 8, 8) == U"Person-2"};
        };
        EXPECT_EQ(mask::login_place(text, start, start + 8, token_before), c.expected) << c.text;
    }
}

}  // namespace team_mask_login_place_test

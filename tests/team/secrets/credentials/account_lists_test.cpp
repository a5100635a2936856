// Accounts one to a list item under a label that names them, in every form the cache holds the
// list in; and the families read beside the ones already read: a header of another service, a
// cookie's name, a daemon's community, a gateway's key in a PHP array.
#include "team/secrets/credentials/account_lists.h"

#include <gtest/gtest.h>

#include "team/secrets/credentials/every_form.h"

namespace team_secrets_account_lists_test {

TEST(AccountLists, PasswordsOfTheItemsUnderTheLabel) {
    every_form::hidden({
        {"Konta testowe:\n<ol><li>tester1:Acc0Pw2026xA</li><li>tester2:Acc1Pw2026xB</li></ol>", "Acc1Pw2026xB", "tester2:"},
        {"Konta testowe:\n<ol><li>tester1:Acc0Pw2026xA</li><li>tester2:Acc1Pw2026xB</li></ol>", "Acc0Pw2026xA", "tester1:"},
        {"Test accounts:\n- qa.admin:QaAdm0Pw2026x\n- qa.viewer:QaView0Pw2026x", "QaView0Pw2026x", "qa.viewer:"},
        {"Dane logowania:\n1. jan@example.pl:Mail0Pw2026x", "Mail0Pw2026x", "jan@example.pl:"},
    });
    every_form::kept({
        // A label that names no accounts, an item that is no pair, a pair of prose.
        "Kontakt:\nbiuro:Sekretariat2026x",
        "Konta testowe:\n- tester1 zablokowane\n- tester2 do usunięcia",
        "Konta do sprawdzenia:\n- tester1: zablokowane od wczoraj",
        "Accounts:\n- https://example.pl/login",
    });
}

// The login and its password joined by any mark a list of accounts is written with; the lookalikes
// are items joined the same way that hold no password.
TEST(AccountLists, EveryMarkThatJoinsALoginToItsPassword) {
    every_form::hidden({
        {"Konta do testów:\n<ol><li>admin / Ol0Adm2026x</li><li>ksiegowa / Ol0Ksg2026y</li></ol>", "Ol0Ksg2026y", "ksiegowa / "},
        {"Konta do testów:\n<ol><li>admin / Ol0Adm2026x</li><li>ksiegowa / Ol0Ksg2026y</li></ol>", "Ol0Adm2026x", "admin / "},
        {"Test accounts:\n* qa.admin - Dash0Pw2026x\n* qa.viewer - Dash1Pw2026x", "Dash1Pw2026x", "qa.viewer - "},
        {"Loginy:\nmarta.k : Spaced0Pw2026x\npiotr.z : Spaced1Pw2026x", "Spaced1Pw2026x", "piotr.z"},
        {"Dostępy:\n<table><tr><td>serwis</td><td>Cell0Pw2026x</td></tr><tr><td>kadry</td><td>Cell1Pw2026x</td></tr></table>",
         "Cell1Pw2026x", "kadry"},
        {"Dostępy:\nserwis\tTab0Pw2026x", "Tab0Pw2026x", "serwis"},
    });
    every_form::kept({
        "Konta do testów:\n- src / lib\n- docs / site",
        "Konta do testów:\n- 2026 / 2027",
        "Konta do testów: admin / user / guest",
        "Konta do testów:\n- admin / user / guest",
        "Zespół:\n- Anna / backend\n- Piotr / frontend",
        "Dostępy:\n- TCP / UDP\n- 3 / 4",
        "Konta testowe:\n- tester1 / ${TESTER1_PASSWORD}\n- tester2 / <PASSWORD>",
        "Konta testowe:\n- tester1 - changeme",
        "Konta testowe:\n- tester1 - hasło w sejfie",
    });
}

TEST(AccountLists, FamiliesBesideTheOnesRead) {
    every_form::hidden({
        {"x-functions-key: FnKey0AbCdEfGhIjKlMnOpQrStUvWx2026==", "FnKey0AbCdEfGhIjKlMnOpQrStUvWx2026", "x-functions-key: "},
        {"rocommunity SnmpdRo0Com2026x 10.0.0.0/24", "SnmpdRo0Com2026x", " 10.0.0.0/24"},
        {"rwcommunity SnmpdRw0Com2026x default", "SnmpdRw0Com2026x", "rwcommunity "},
        {"'p24_crc' => 'PhpCrc0Key2026xAbCd',", "PhpCrc0Key2026xAbCd", "'p24_crc' => '"},
        {"$config = ['crc' => 'PhpCrc1Key2026xAbCd'];", "PhpCrc1Key2026xAbCd", "'crc' => '"},
    });
    every_form::kept({
        "Brakuje nagłówka x-functions-key w żądaniu.",
        "'crc' => 'a3f2b1c9',",
        "'crc' => 'disabled',",
        "rocommunity public localhost",
    });
}

}  // namespace team_secrets_account_lists_test

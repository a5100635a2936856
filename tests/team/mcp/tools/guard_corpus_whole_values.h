// The guard's corpus for values masked whole (whatever marks they hold inside), documents' id and
// password pairs written inline, writings of keys known by the command or file around them, and
// names under an encoding (LDIF's base64, quoted-printable); and the text that only looks like
// them: a credential's word before a system's name, a slogan or a search phrase, a YAML alias, a
// stranger who shares a first name, a first name's form that is an ordinary word.
// The values are made up in the published shapes; none is a live credential.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow whole_values_positives_rows[] = {
        // A value masked to its slot's end, whatever it holds.
        {"whole values", "private-key: W85yncG2kXbNnGR=3ELh_uh", {"W85yncG2", "3ELh_uh"}, "private-key: [secret]"},
        {"whole values", "Secret = abcDEF123=xyz789QWE", {"abcDEF123", "xyz789QWE"}, "Secret = [secret]"},
        {"whole values", "api_key: AbCdEf12.v1.XyZ987654321abcd", {"AbCdEf12", "XyZ987654321abcd"}, "api_key: [secret]"},
        {"whole values", "password: Ab12!Cd34?Ef56:Gh78", {"Ab12", "Gh78"}, "password: [password]"},
        {"whole values", "Token KSeF dla firmy: 3c0d9e8f1a2b3c4d5e6f708192a3b4c5d6e7f8091a2b3c4d5e6f708192a3b4c5",
         {"3c0d9e8f", "a3b4c5"}, "firmy: [secret]"},
        // A document's id and password inline.
        {"document pairs", "ID:admin/PW:Adm1nPass99", {"Adm1nPass99"}, "ID:admin/PW:[password]"},
        {"document pairs", "Username:admin/Password:Secr3tPw77", {"Secr3tPw77"}, "Password:[password]"},
        {"document pairs", "login:admin,password:Secr3tPw71", {"Secr3tPw71"}, "password:[password]"},
        {"document pairs", "Serverlogin:admin/password:Secr3tPw72", {"Secr3tPw72"}, "password:[password]"},
        {"document pairs", "vpn -id:admin -pw:Secr3tPw73", {"Secr3tPw73"}, "-pw:[password]"},
        {"document pairs", "Router 10.0.0.5(ID/PW:admin/Secr3tPw74)", {"Secr3tPw74"}, "(ID/PW:admin/[password])"},
        {"document pairs", "ID/Password=admin/Secr3tPw75", {"Secr3tPw75"}, "ID/Password=admin/[password]"},
        // Writings known by the command or the file around the value.
        {"writings", "P24_CRC=a1b2c3d4e5f6a7b8", {"a1b2c3d4e5f6a7b8"}, "P24_CRC=[secret⟨*⟩]"},
        {"writings", "Przelewy24 CRC: 9f8e7d6c5b4a3928", {"9f8e7d6c5b4a3928"}, "CRC: [secret⟨*⟩]"},
        {"writings", "{\"url\":\"https:\\/\\/admin:S3cretPw99@api.firma.pl\\/v1\"}", {"S3cretPw99"}, "[credentials]@api.firma.pl"},
        {"writings", "DB = oracle+cx_oracle://scott:Tiger2024x@db:1521/ORCL", {"Tiger2024x"}, "[credentials]@db"},
        {"writings", "curl --oauth2-bearer Xy7abc123DEF456ghi https://api.example.com", {"Xy7abc123DEF456ghi"}, "--oauth2-bearer [secret⟨*⟩]"},
        {"writings", "$p = ConvertTo-SecureString -String \"Pa55w0rd!x\" -AsPlainText -Force", {"Pa55w0rd!x"}, "[password]"},
        {"writings", "Activation key : ABCDE-12345-FGHIJ-67890-KLMNO", {"ABCDE-12345-FGHIJ"}, "Activation key : [secret⟨*⟩]"},
        {"writings", "<pre>-----BEGIN OpenVPN Static key V1-----\ne3b0c44298fc1c149afbf4c8996fb924\n27ae41e4649b934ca495991b7852b855\n-----END OpenVPN Static key V1-----</pre>",
         {"e3b0c44298fc1c149afbf4c8996fb924"}, "[secret: private key]"},
        {"writings", "%any %any : PSK \"Ipsec2024psk\"", {"Ipsec2024psk"}, "PSK \"[password]\""},
        {"writings", "key chain OSPF\n key 1\n  key-string 7 0822455D0A16", {"0822455D0A16"}, "key-string 7 [password]"},
        {"writings", "curl -H \"Authorization: Basic $(base64 <<< 'api:S3cr3tKey99')\"", {"S3cr3tKey99"}, "[credentials]"},
        {"writings", "seed: SUAMLK2ZNL35WSMW37E7UD4VZ7ELPKW7DHC3BWBSD2GCZ7IUQQXZIORRBU", {"SUAMLK2ZNL35WSMW37E7UD4VZ7ELPKW7DHC3BWBSD2GCZ7IUQQXZIORRBU"}, "[secret⟨*⟩]"},
        // Names under an encoding.
        {"encodings", "dn: uid=kwisniewska,ou=people\ndisplayName:: S2F0YXJ6eW5hIFdpxZtuaWV3c2th", {"S2F0YXJ6eW5hIFdpxZtuaWV3c2th"},
         "displayName:: Person-⟨#⟩", true},
        {"encodings", "BEGIN:VCARD\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Pawe=C5=82 Zieli=C5=84ski\nEND:VCARD", {"Zieli=C5=84ski"},
         "QUOTED-PRINTABLE:Person-⟨#⟩", true},
        {"encodings", "Pozdrawiam serdecznie\nKatarzyna Wi=C5=9Bniewska\nDzia=C5=82 kadr", {"Wi=C5=9Bniewska"}, "Person-⟨#⟩", true},
};

inline constexpr LookalikeRow whole_values_lookalikes_rows[] = {
        // A credential's word before a name that is no value.
        {"whole values", "Uwierzytelnianie odbywa się tokenem KSeF w systemie ministerstwa."},
        {"whole values", "Token GitHub wygasł, trzeba wygenerować nowy."},
        {"whole values", "token: [instrukcja](docs/token-setup.md)"},
        {"whole values", "`APP_PASSWORD`: Hasło aplikacji do skrzynki"},
        {"whole values", "POSTGRES_PASSWORD: *dbpass"},
        // "Hasło" as a slogan or a search phrase.
        {"whole values", "Hasło wyszukiwania: faktura2024"},
        {"whole values", "Wyszukiwanie po haśle FV2024 zwraca puste wyniki."},
        {"whole values", "Hasło marketingowe na plakat: SuperCena2027"},
        // Sentences end after a value's place; ordinary prose and configuration stay.
        {"whole values", "Zmieniłem hasło. Teraz działa, dzięki!"},
        {"whole values", "valid: true, pass: false"},
        {"whole values", "ID: 4512, status: zamknięte"},
        {"whole values", "CRC: 0x1f2e błędne, plik uszkodzony"},
        {"whole values", "Activation key : see the e-mail from sales"},
        {"whole values", "Polecenie base64 koduje plik, np. base64 raport.txt"},
        {"whole values", "The key-string command sets the key of a key chain."},
        // People: a stranger who shares a first name, a form that is an ordinary word.
        {"whole values", "Tomasz Regdos zgłosił błąd w module płatności."},
        {"whole values", "Marka: Bosch, model: GSR 12V"},
        {"whole values", "Lista marek samochodów do słownika."},
        {"whole values", "displayName:: dGVzdCB2YWx1ZQ=="},
        {"whole values", "Temat: Faktura=20nr=205 (kodowanie=3D)"},
};

inline std::vector<Positive> whole_values_positives() { return owned(whole_values_positives_rows); }
inline std::vector<Lookalike> whole_values_lookalikes() { return owned(whole_values_lookalikes_rows); }

}  // namespace guard_corpus

// The siblings of a generic key: what an object's members say of the number under it, and the
// reader that keeps an object's members for the other numbers in it answering as a fresh reading
// does, whatever order the numbers are asked in and however far each one's reach goes.
#include "team/secrets/numbers/number_structure.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/utf8.h"
#include "team/mask/reading.h"

namespace team_secrets_number_structure_test {

using secrets::Governs;

// Every run of digits of the text, as [start, end).
std::vector<std::pair<std::size_t, std::size_t>> numbers_of(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t at = 0; at < text.size();) {
        if (!utf8::ascii_digit(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && utf8::ascii_digit(text[end])) ++end;
        out.emplace_back(at, end);
        at = end;
    }
    return out;
}

std::string repeated(std::string_view unit, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += unit;
    return out;
}

TEST(KeySiblings, WhatTheMembersSay) {
    struct Case {
        std::string text;
        Governs governs;
    };
    const Case cases[] = {
        {R"({"number": "601234567", "name": "Jan Kowalski"})", Governs::Contact},
        {R"({"type": "mobile", "value": "601234567"})", Governs::Contact},
        {R"({"id": "601234567", "status": "paid"})", Governs::Other},
        {R"({"value": "601234567", "customer_phone": "x", "status": "paid"})", Governs::Contact},
        {R"({"value": "601234567"})", Governs::Nothing},
        {R"({"phone": "601234567", "status": "paid"})", Governs::Nothing},  // not a generic key
        {R"(<pre>{"nr": 601234567, "currency": "PLN"}</pre>)", Governs::Other},
    };
    for (const Case& c : cases) {
        const std::size_t start = c.text.find("601234567");
        EXPECT_EQ(secrets::key_siblings(c.text, start, start + 9), c.governs) << c.text;
    }
}

// One reader for the whole text gives every number what a reader of its own gives it: objects
// closed within reach and never closed, a name just past the first numbers' reach, a value cut by
// the reach, members that are no members.
TEST(KeySiblings, KeptMembersAnswerAsAFreshReading) {
    const std::string texts[] = {
        repeated(R"({"number": "601234567", "value": "601234568", )", 40),
        R"({"number": "601234567", )" + repeated(R"("value": "601234568", )", 16) + R"("name": "Jan Kowalski"})",
        R"({"id": "601234567", )" + repeated(R"("value": 601234568, "note": "a \"quoted\" word", )", 8) +
            R"("status": "open"})",
        R"({"value": "601234567", "a" "b": 1, )" + repeated(R"("id": "601234568", "x":   )", 14) + R"("label": "mobile)",
        R"(<p>{"nr": "601234567", "items": [{"value": "601234568", "unit": "szt"}], "osoba": "Anna"}</p>)",
    };
    for (const std::string& text : texts) {
        const auto numbers = numbers_of(text);
        secrets::KeySiblings forward(text);
        secrets::KeySiblings backward(text);
        std::vector<Governs> fresh, forward_answers(numbers.size()), backward_answers(numbers.size());
        for (const auto& [start, end] : numbers) fresh.push_back(secrets::key_siblings(text, start, end));
        for (std::size_t k = 0; k < numbers.size(); ++k) forward_answers[k] = forward(numbers[k].first, numbers[k].second);
        for (std::size_t k = numbers.size(); k-- > 0;) backward_answers[k] = backward(numbers[k].first, numbers[k].second);
        EXPECT_EQ(forward_answers, fresh) << text;
        EXPECT_EQ(backward_answers, fresh) << text;
    }
}

// The key of a counter's line: the first number after the key is its value; the number must be
// that value, with nothing but a cell's end or other figures after it.
TEST(CounterKey, TheKeyThatOpensTheLine) {
    struct Case {
        std::string text;
        std::string key;  // of the first number in the text at least nine digits long
    };
    const Case cases[] = {
        {"| Com_select    | 507711203 |", "Com_select"},
        {"<pre>MAIN.client_req          781223904       121.34 Good client requests received</pre>", "MAIN.client_req"},
        {"IpExtInOctets                   730228114          0.0", "IpExtInOctets"},
        {"total_commands_processed:603118442", "total_commands_processed"},
        {"$ cat /proc/vmstat\npgfault 691002345\npgmajfault 48811", "pgfault"},
        // A small-letter key without its command or a line beside it, a word or a name of the
        // dictionary, text after the number, a key that is no code, a person's word in the key.
        {"pgfault 691002345", ""},
        {"$ cat /proc/vmstat\npgfault 691002345", ""},
        {"$ cat kontakty.txt\nzenek 601234567\nkasia 601234568", ""},
        {"$ cat lista.txt\nmagazyn 601234567\nbiuro 601234568", ""},
        {"Com_select 507711203 calls back", ""},
        {"Kierowca   601234567   0", ""},
        {"JanKowalski  601234567", ""},
        {"jan.kowalski  601234567", ""},
        {"crm.customer  601234567", ""},
        {"sms_phone_no  601234567", ""},
        {"backup.tar 601234567abc", ""},
    };
    for (const Case& c : cases) {
        // Read as the scanner reads a stored text, its block markup laid out as lines.
        const std::string text(mask::Reading(c.text, mask::Reader::Secrets).text());
        std::size_t start = 0, end = 0;
        for (const auto& [from, to] : numbers_of(text))
            if (to - from >= 9) {
                start = from;
                end = to;
                break;
            }
        ASSERT_LT(start, end) << c.text;
        EXPECT_EQ(std::string(secrets::counter_key(text, start, end)), c.key) << c.text;
    }
}

}  // namespace team_secrets_number_structure_test

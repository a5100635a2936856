// A key whose value is a slot to fill in has no value, on its line or the next.
#include "team/secrets/credentials/value_slot.h"

#include <gtest/gtest.h>

#include <string>

#include "team/secrets/found.h"

namespace team_secrets_value_slot_test {

TEST(ValueSlot, SlotsAreToldFromTags) {
    for (const std::string_view text : {"<an authorization token>", "<your password>", "<TOKEN>", " <token> ", "<a token>"})
        EXPECT_TRUE(secrets::holds_value_slot(text)) << text;
    for (const std::string_view text : {"", "</b>", "<strong>", "<code> ", "<span class=\"x\">", "<a href=\"x\">"})
        EXPECT_FALSE(secrets::holds_value_slot(text)) << text;
}

TEST(ValueSlot, TheNextLineIsNoValueOfASlot) {
    for (const std::string text : {"AUTH_TOKEN=<an authorization token>\nRestart the service afterwards.",
                                   "password: <your password>\nthen press Enter",
                                   "API_KEY=<key>\nhunter2 is not it"})
        EXPECT_EQ(secrets::mask_beside(text, secrets::Vault{}, {}), text);
    // A value on the next line after a tag-decorated key is still one.
    EXPECT_EQ(secrets::mask_beside("<b>Password:</b>\nZq9xY8w7Vb", secrets::Vault{}, {}), "<b>Password:</b>\n[password]");
}

}  // namespace team_secrets_value_slot_test

// A case of a reading laid in every form the cache holds a text in (cache_forms.h): what must not
// be shown of it, what must stay beside it, and texts that must come back unchanged.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "team/mcp/tools/cache_forms.h"
#include "team/secrets/scan_shown.h"

namespace every_form {

struct Hidden {
    std::string text;    // the text as a reader sees it
    std::string secret;  // never shown
    std::string kept;    // shown in every form
};

inline void hidden(const std::vector<Hidden>& cases) {
    for (const Hidden& one : cases) {
        for (const cache_forms::Form form : cache_forms::kForms) {
            const std::optional<std::string> laid = cache_forms::laid(one.text, form);
            if (!laid) continue;
            const std::string shown = scan_shown::shown(*laid);
            EXPECT_EQ(shown.find(one.secret), std::string::npos) << cache_forms::name(form) << ": " << shown;
            const std::string kept = form == cache_forms::Form::Subject ? one.kept : cache_forms::escaped(one.kept);
            EXPECT_NE(shown.find(kept), std::string::npos)
                << cache_forms::name(form) << ": " << shown;
        }
    }
}

inline void kept(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        for (const cache_forms::Form form : cache_forms::kForms) {
            const std::optional<std::string> laid = cache_forms::laid(text, form);
            if (!laid) continue;
            EXPECT_EQ(scan_shown::shown(*laid), *laid) << cache_forms::name(form);
        }
    }
}

}  // namespace every_form

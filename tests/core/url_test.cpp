#include "core/url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace core_url_test {

std::optional<std::string> read_back(std::string_view text) {
    const auto address = url::parse_http(text);
    if (!address) return std::nullopt;
    return url::to_text(*address);
}

TEST(Url, ReadsAsBrowsersDo) {
    struct Case {
        std::string_view text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"https://example.com", "https://example.com/"},
        {"HTTPS://EXAMPLE.COM/A/b", "https://example.com/A/b"},
        {"https:example.com/x", "https://example.com/x"},
        {"https:////example.com", "https://example.com/"},
        {"http://example.com:80/", "http://example.com/"},
        {"http://example.com:0080/", "http://example.com/"},
        {"https://example.com:/", "https://example.com/"},
        {"https://example.com:8443", "https://example.com:8443/"},
        {"https://u:p@a@example.com/", "https://example.com/"},
        {"https://ex%41mple.com/", "https://example.com/"},
        {"https://Bücher.de/", "https://xn--bcher-kva.de/"},
        {"https://zażółć.pl/", "https://xn--za-6ja4f8n1l.pl/"},
        {"https://example.com./", "https://example.com./"},
        {"https://127.1/", "https://127.0.0.1/"},
        {"https://0x7f.0.0.1/", "https://127.0.0.1/"},
        {"https://2130706433/", "https://127.0.0.1/"},
        {"https://[0:0:0:0:0:0:0:1]:8080/", "https://[::1]:8080/"},
        {"https://[2001:DB8:0:0:1:0:0:1]/", "https://[2001:db8::1:0:0:1]/"},
        {"https://[1:0:0:2:0:0:0:3]/", "https://[1:0:0:2::3]/"},
        {"https://example.com/a/./b/../c", "https://example.com/a/c"},
        {"https://example.com/a/%2E%2e/b", "https://example.com/b"},
        {"https://example.com/a/..", "https://example.com/"},
        {"https://example.com/a b/ł", "https://example.com/a%20b/%C5%82"},
        {"https://example.com\\a\\b", "https://example.com/a/b"},
        {"  https://exam\tple.com/\n ", "https://example.com/"},
        {"https://example.com?q=1#f", "https://example.com/"},
        // Not an http or https address with a host.
        {"ftp://example.com/", std::nullopt},
        {"example.com/x?u=https://y", std::nullopt},
        {"https://", std::nullopt},
        {"https://user@/", std::nullopt},
        {"https://:443/", std::nullopt},
        {"https://example.com:65536/", std::nullopt},
        {"https://example.com:8o/", std::nullopt},
        {"https://exa mple.com/", std::nullopt},
        {"https://ex%25ample.com/", std::nullopt},
        {"https://%FF.com/", std::nullopt},
        {"https://1.2.3.256/", std::nullopt},
        {"https://1.2.3.4.5/", std::nullopt},
        {"https://[::1/", std::nullopt},
        {"https://[1::2::3]/", std::nullopt},
        {"1https://example.com", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(read_back(c.text), c.expected) << c.text;
}

TEST(Url, DropsCredentialsQueryAndFragment) {
    const auto address = url::parse_http("https://alice:secret@example.com:8443/a/b?token=x#part");
    ASSERT_TRUE(address);
    EXPECT_EQ(*address, (url::Http{"https", "example.com", 8443, {"a", "b"}}));
}

}  // namespace

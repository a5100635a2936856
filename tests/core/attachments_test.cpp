// Space entities, escaping, and attachment references turned into placeholders or names.
#include "core/attachments.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/json/arena.h"

namespace core_attachments_test {

// The record views its texts, so they are kept where a record read alone keeps them.
model::Attachment attachment(std::uint64_t id, std::string_view filename, std::string_view created_on, bool thumbnail) {
    model::Attachment out;
    out.id = id;
    out.filename = json::loose_arena().copy(filename);
    out.created_on = json::loose_arena().copy(created_on);
    if (thumbnail) out.thumbnail_url = "https://x/thumb";
    return out;
}

TEST(Attachments, PlainSpaces) {
    struct Case {
        std::string text;
        std::string plain;
    };
    const Case cases[] = {
        {"a&nbsp;b&#160;c&#xA0;d&#32;e&#X2003;f&#+160;g", "a b c d e f g"},
        {"a&NBSP;b &amp;nbsp; &nbsp &#65; &#xZ0;", "a&NBSP;b &amp;nbsp; &nbsp &#65; &#xZ0;"},
        {"&ensp;&emsp;&thinsp;", "   "},
        {"a\u00A0b\u3000c\u2028d\te\nf", "a b c d\te\nf"},
        {"&#0000000160;", "&#0000000160;"},        // the ";" lies past 12 bytes
        {"&#00000160;x", " x"},
        {"&#99999999999;", "&#99999999999;"},
        {"&\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0;", "&      ;"},
    };
    for (const Case& c : cases) EXPECT_EQ(attachments::plain_spaces(c.text), c.plain) << c.text;
    EXPECT_EQ(attachments::escape(R"x(<a href="x">'&</a>)x"), "&lt;a href=&quot;x&quot;&gt;'&amp;&lt;/a&gt;");
    EXPECT_EQ(attachments::unescape("&amp;lt; &lt;b&gt; &quot;&#39; &nbsp;"), "&lt; <b> \"'  ");
}

TEST(Attachments, ReferencesBecomePlaceholdersOrNames) {
    const std::vector<model::Attachment> files = {
        attachment(1, "Screen Shot.png", "2026-01-01T10:00:00Z", true),
        attachment(2, "screen shot.PNG", "2026-01-02T10:00:00Z", true),
        attachment(3, "log.txt", "2026-01-01T10:00:00Z", false),
        attachment(4, "a&b.png", "2026-01-01T10:00:00Z", true),
    };
    struct Case {
        std::string text;
        std::string inlined;
    };
    const Case cases[] = {
        {R"x(see attachment:"Screen Shot.png" now)x", R"x(see <img data-att="2" alt="Screen Shot.png"> now)x"},
        {R"x(attachment:"Screen&nbsp;shot.png")x", R"x(<img data-att="2" alt="Screen shot.png">)x"},
        {R"x(attachment:"log.txt")x", "log.txt"},
        {R"x(attachment:"missing <b>.png")x", "missing &lt;b&gt;.png"},
        {R"x(attachment:"a&amp;b.png")x", R"x(<img data-att="4" alt="a&amp;b.png">)x"},
        {R"x(x attachment:"open)x", R"x(x attachment:"open)x"},
    };
    for (const Case& c : cases) EXPECT_EQ(attachments::inline_images(c.text, files), c.inlined) << c.text;
    EXPECT_EQ(attachments::resolve("LOG.TXT", files)->id, 3u);
    EXPECT_EQ(attachments::resolve("nothing", files), nullptr);
}

// Each reference is looked up among the ticket's files; a long text naming files of a ticket with
// many of them costs time in proportion to the text and the files, not to their product.
TEST(Attachments, ManyReferencesAmongManyFilesInLinearTime) {
    constexpr int kFiles = 4000;
    constexpr int kReferences = 40000;
    std::vector<model::Attachment> files;
    for (int i = 0; i < kFiles; ++i) {
        files.push_back(attachment(static_cast<std::uint64_t>(i + 1), fmt::format("Shot {}.png", i), "2026-01-01T10:00:00Z", true));
    }
    std::string text;
    for (int i = 0; i < kReferences; ++i) text += fmt::format("attachment:\"shot {}.PNG\" ", i % (kFiles + 1));
    const std::string inlined = attachments::inline_images(text, files);
    EXPECT_TRUE(inlined.starts_with(R"x(<img data-att="1" alt="shot 0.PNG"> <img data-att="2" alt="shot 1.PNG">)x"));
    // The one name no file has stays a name.
    EXPECT_NE(inlined.find(fmt::format(" shot {}.PNG ", kFiles)), std::string::npos);
}

}  // namespace

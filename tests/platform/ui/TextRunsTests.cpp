/*
 * Checks that a label's runs and parsed text match what RichText::Parse gives for the same string
 * and rich-text setting. One label takes one text after another, and ReadsAsParsed compares it
 * with a fresh parse after each, so anything left over from the previous text shows up as a
 * difference.
 */
#include "UiTestSupport.h"

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextRun.h"
#include "platform/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

class TextRunsTest : public Testing::UiTest
{
protected:
    Text& label = UIFactory::CreateText("Label", Root(), "", {400.0f, 60.0f});

    // The label's runs and text as the rich-text parser reads the same text.
    ::testing::AssertionResult ReadsAsParsed()
    {
        const std::vector<TextRun> expected = RichText::Parse(label.GetText(), label.SupportRichText());
        const std::vector<TextRun>& runs = label.Runs();
        // Compared first because the loop indexes both vectors with one counter.
        if (runs.size() != expected.size())
        {
            return ::testing::AssertionFailure() << runs.size() << " runs, not " << expected.size();
        }
        std::string parsed;
        for (std::size_t i = 0; i < runs.size(); ++i)
        {
            if (runs[i].text != expected[i].text || !runs[i].SameStyle(expected[i]) ||
                runs[i].linkId != expected[i].linkId)
            {
                return ::testing::AssertionFailure() << "run " << i << " \"" << runs[i].text << "\" differs";
            }
            parsed += expected[i].text;
        }
        // The parsed text has to be the runs' texts joined in order, without tags.
        if (label.ParsedText() != parsed)
        {
            return ::testing::AssertionFailure() << "parsed text \"" << label.ParsedText() << "\"";
        }
        return ::testing::AssertionSuccess();
    }
};

// Texts set one after another, styled and plain, keep the parser's reading: a plain text after a styled one
// takes none of its style.
TEST_F(TextRunsTest, EveryTextSetInTurnReadsAsTheParserReadsIt)
{
    // The order matters, since each text replaces the one before it: plain follows coloured, empty
    // follows a bold link, and a long text is followed by shorter ones.
    const char* texts[] = {
        "plain",
        "<color=red>Hot</color> deal",
        "plain again",
        "<link=a><b>bold link</b></link>",
        "",
        "a < b",
        "Community level number 123, a name longer than a short string",
        "<mspace=0.6em>120</mspace> ms",
        "short",
    };
    for (const char* text : texts)
    {
        label.SetText(text);
        EXPECT_TRUE(ReadsAsParsed()) << text;
    }
    // Setting and text both change before the comparison, and the last text ran as rich text, so
    // the tag must now come out as one uncoloured run.
    label.SetSupportRichText(false);
    label.SetText("<color=red>shown as written</color>");
    EXPECT_TRUE(ReadsAsParsed());
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_FALSE(label.Runs()[0].hasColor);
}

} // namespace
} // namespace Vantrel::Platform

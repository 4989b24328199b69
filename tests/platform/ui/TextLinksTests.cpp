/*
 * Maps points on a text label to the links under them and reads link ids by number. The tests set
 * tagged text on one label, turn offsets from its top left corner into screen points with At, and
 * ask TextLinks::FindLinkAt which link is there. Font size 20 gives round cell sizes, so each
 * expected hit can be worked out by counting characters and lines.
 */
#include "UiTestSupport.h"

#include "platform/ui/Text.h"
#include "platform/ui/TextLinks.h"
#include "platform/ui/UIFactory.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform
{
namespace
{

// A 200 x 60 label at font size 20 with the built-in font: every character 10 units wide, lines 24 apart.
class TextLinksTest : public Testing::UiTest
{
protected:
    Text& label = UIFactory::CreateText("Label", Root(), "", {200.0f, 60.0f});

    void SetUp() override
    {
        label.SetFontSize(20);
        Step();
    }
    // The screen point `right` units from the label's left and `down` units below its top.
    Vector2 At(float right, float down)
    {
        const Rect area = ScreenRect(label.gameObject());
        // Screen y grows upwards, so the distance down is taken from the top edge.
        return {area.XMin() + right, area.YMax() - down};
    }
};

TEST_F(TextLinksTest, FindsTheLinkOfTheCharacterUnderThePointer)
{
    struct Case
    {
        const char* text;
        TextAnchor alignment;
        float right;
        float down;
        int link;
    };
    // In the first text "cd" covers 20 to 40 across and 0 to 24 down: 39.5 still hits, 40 already
    // belongs to "e". Two lines end at 48, so 55 down is below the text. Centred, "gh" is 20 wide
    // and covers 90 to 110 on the second line. In the wrapped text 15 + 1 + 8 characters need 240
    // units, so the link drops a line and 170 across on the first line is empty.
    const Case cases[] = {
        {"ab<link=first>cd</link>ef\n<link=second>gh</link>", TextAnchor::UpperLeft, 25, 5, 0},
        {"ab<link=first>cd</link>ef\n<link=second>gh</link>", TextAnchor::UpperLeft, 39.5f, 23, 0},
        {"ab<link=first>cd</link>ef\n<link=second>gh</link>", TextAnchor::UpperLeft, 15, 5, -1},
        {"ab<link=first>cd</link>ef\n<link=second>gh</link>", TextAnchor::UpperLeft, 40, 5, -1},
        {"ab<link=first>cd</link>ef\n<link=second>gh</link>", TextAnchor::UpperLeft, 5, 30, 1},
        {"ab<link=first>cd</link>ef\n<link=second>gh</link>", TextAnchor::UpperLeft, 25, 30, -1},
        {"ab<link=first>cd</link>ef\n<link=second>gh</link>", TextAnchor::UpperLeft, 5, 55, -1},
        {"ab<link=first>cd</link>ef\n<link=second>gh</link>", TextAnchor::UpperLeft, -5, 5, -1},
        // Centred: "abcdef" (60 wide) starts 70 in; the two lines (48 high) start 6 down.
        {"ab<link=first>cd</link>ef\n<link=second>gh</link>", TextAnchor::MiddleCenter, 95, 10, 0},
        {"ab<link=first>cd</link>ef\n<link=second>gh</link>", TextAnchor::MiddleCenter, 25, 10, -1},
        {"ab<link=first>cd</link>ef\n<link=second>gh</link>", TextAnchor::MiddleCenter, 95, 40, 1},
        // Wrapped at 200 units: the link's word moves to the second line.
        {"aaaaaaaaaaaaaaa <link=wrapped>bbbbbbbb</link>", TextAnchor::UpperLeft, 170, 5, -1},
        {"aaaaaaaaaaaaaaa <link=wrapped>bbbbbbbb</link>", TextAnchor::UpperLeft, 15, 30, 0},
    };
    for (const Case& c : cases)
    {
        label.SetText(c.text);
        label.SetAlignment(c.alignment);
        // Asked straight after the text and alignment change, with no frame in between, so the
        // lookup must not answer from the previous case's layout.
        EXPECT_EQ(TextLinks::FindLinkAt(label, At(c.right, c.down), nullptr), c.link)
            << c.text << " at " << c.right << ", " << c.down;
    }
}

TEST_F(TextLinksTest, LinkIdsByNumber)
{
    label.SetText("<link=\"https://example.test/a\">a</link> b <link=mail>c</link>");
    EXPECT_EQ(TextLinks::LinkId(label, 0), "https://example.test/a");
    EXPECT_EQ(TextLinks::LinkId(label, 1), "mail");
    // Numbers outside the label's links, negative ones included, give an empty id.
    EXPECT_EQ(TextLinks::LinkId(label, 2), "");
    EXPECT_EQ(TextLinks::LinkId(label, -1), "");
    EXPECT_EQ(TextLinks::FindLinkAt(label, At(5, 5), nullptr), 0);
    // Tags take no space: the visible text is "a b c", and "c" covers 40 to 50.
    EXPECT_EQ(TextLinks::FindLinkAt(label, At(45, 5), nullptr), 1);

    label.SetSupportRichText(false);
    // The same point now lies on the first character of the tag itself, which is shown as text.
    EXPECT_EQ(TextLinks::FindLinkAt(label, At(5, 5), nullptr), -1) << "without rich text a tag is text";
}

} // namespace
} // namespace Vantrel::Platform

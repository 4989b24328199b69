// The title screen drawn by the GL renderer into a hidden window: its progress bar part filled, then the
// notice opened over it. Saves the two pictures under <build>/screenshots.
#include "platform/engine/math/Color32.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/AnnouncementUI.h"
#include "ui/title/TitleUI.h"

#include <gtest/gtest.h>

namespace Vantrel::UI
{
namespace
{

using Platform::Color32;

bool Greenish(const Color32& pixel)
{
    return pixel.g > pixel.r + 25 && pixel.g > pixel.b + 25;
}

// The title's and the notice's screens over the shipped prefabs.
class TitleWindowFixture : public Testing::ScreenWindowFixture
{
protected:
    void Load()
    {
        LoadShippedPrefabs();
        title = &screens->Load<TitleUI>("ui/title/TitleUI", "TitleUI", Core::UILayerType::Bottom);
        screens->Load<AnnouncementUI>("ui/AnnouncementUI", "AnnouncementUI", Core::UILayerType::Top);
        engine.Step(0.016f);
    }

    TitleUI* title = nullptr;
};

TEST_F(TitleWindowFixture, TheTitleDrawsItsProgressBarAndANoticeOverIt)
{
    if (!OpenWindow("Vantrel title test"))
    {
        return;
    }
    Load();

    // The bar (1200 x 36, its middle 100 above the bottom of the 1280 x 720 window) filled to 42 %: green up
    // to x = 40 + 504, its dark ground after.
    title->SetProgress("42%", 0.42f);
    auto bare = Draw();
    Save("title_progress.png");
    const Color32 filled = bare->GetPixel32(300, 100);
    const Color32 unfilled = bare->GetPixel32(900, 100);
    EXPECT_TRUE(Greenish(filled)) << int(filled.r) << "," << int(filled.g) << "," << int(filled.b);
    EXPECT_FALSE(Greenish(unfilled)) << int(unfilled.r) << "," << int(unfilled.g) << "," << int(unfilled.b);
    EXPECT_TRUE(Greenish(bare->GetPixel32(530, 100))) << "the fill reaches 42 % of the bar";
    EXPECT_FALSE(Greenish(bare->GetPixel32(560, 100)));

    // The notice: its panel (720 x 400, #2B2B3A) in the middle, the screen behind dimmed.
    AnnouncementUI::Open("The server did not answer").Forget();
    auto noticed = Draw();
    Save("title_notice.png");
    const Color32 panel = noticed->GetPixel32(300, 545);
    EXPECT_NEAR(panel.r, 0x2B, 12);
    EXPECT_NEAR(panel.g, 0x2B, 12);
    EXPECT_NEAR(panel.b, 0x3A, 12);
    const Color32 dimmed = noticed->GetPixel32(300, 100);
    EXPECT_TRUE(Greenish(dimmed)) << "the bar still shows under the dim";
    EXPECT_LT(dimmed.g, filled.g - 60) << "the notice dims the title behind it";
    EXPECT_EQ(title->gameObject().ActiveInHierarchy(), true) << "the notice opens over the title";
}

} // namespace
} // namespace Vantrel::UI

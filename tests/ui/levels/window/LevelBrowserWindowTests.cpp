// The level browser's rows and the details screen drawn by the GL renderer into a hidden window: each row and
// the details screen show their level's picture. Saves the pictures under <build>/screenshots.
#include "platform/engine/math/Color32.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/levels/CustomLevelInfoUI.h"
#include "ui/levels/CustomLevelListUI.h"
#include "ui/levels/CustomLevelUI.h"
#include "ui/levels/LevelSlotData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI
{
namespace
{

// A level picture of one colour.
std::shared_ptr<Platform::Sprite> Picture(const Platform::Color32& colour)
{
    auto texture = std::make_shared<Platform::Texture2D>(455, 256);
    std::vector<Platform::Color32> pixels(455 * 256, colour);
    texture->SetPixels32(pixels);
    texture->Apply();
    return Platform::Sprite::Create(texture, Platform::Rect(0, 0, 455, 256), Platform::Vector2(0.5f, 0.5f));
}

std::shared_ptr<LevelSlotData> PublishedLevel(const std::string& name,
                                              std::shared_ptr<Platform::Sprite> picture)
{
    auto level = std::make_shared<LevelSlotData>();
    level->CreatorId = "creator-1";
    level->CreatorTag = "Maker#0001";
    level->MapName = name;
    level->Mode = Engine::Data::ModeType::Main;
    level->PublishedDate = Engine::DateTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1}};
    level->Thumbnail = std::move(picture);
    return level;
}

// The picture's pixels within `tolerance` of the colour.
int CountNear(const Platform::Texture2D& picture, const Platform::Color32& colour, int tolerance = 12)
{
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
    {
        for (int x = 0; x < picture.Width(); ++x)
        {
            const Platform::Color32 pixel = picture.GetPixel32(x, y);
            count += std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
                             std::abs(pixel.b - colour.b) <= tolerance
                         ? 1
                         : 0;
        }
    }
    return count;
}

class LevelBrowserWindow : public Testing::ScreenWindowFixture
{
};

TEST_F(LevelBrowserWindow, RowsAndTheDetailsScreenShowTheirLevelsPictures)
{
    if (!OpenWindow("Vantrel level browser test"))
    {
        return;
    }
    LoadShippedPrefabs();
    // The lobby's screens are laid out for 1920 x 1080 and scaled to the window, as in the game.
    auto* scaler = Manager().gameObject().GetComponent<Platform::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    scaler->SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Platform::Vector2(1920, 1080));
    auto& browser =
        screens->Load<CustomLevelUI>("ui/levels/CustomLevelUI", "CustomLevelUI", Core::UILayerType::Center);
    engine.Step(0.016f);
    // Shown without its open, which would ask the backend for the lists.
    ASSERT_NE(Manager().ActiveUI<CustomLevelUI>(true), nullptr);
    auto* list = browser.gameObject().GetComponentInChildren<CustomLevelListUI>();
    ASSERT_NE(list, nullptr);
    const Platform::Color32 orange(0xF0, 0x80, 0x10, 0xFF);
    const Platform::Color32 teal(0x10, 0xB0, 0xA0, 0xFF);
    list->SetData({PublishedLevel("Orange Hills", Picture(orange)), PublishedLevel("Teal Bay", Picture(teal)),
                   PublishedLevel("Orange Peaks", Picture(orange))});
    browser.SetTab(CustomLevelUI::Tab::New);
    auto rows = Draw();
    Save("levels_browser_rows.png");
    // Three rows of a line, each with its picture: two orange, one teal.
    const int orangeRows = CountNear(*rows, orange);
    const int tealRow = CountNear(*rows, teal);
    EXPECT_GT(tealRow, 2000) << "the teal level's row shows its picture";
    EXPECT_GT(orangeRows, 2 * tealRow * 8 / 10) << "both orange rows show theirs";

    auto& details = screens->Load<CustomLevelInfoUI>("ui/levels/CustomLevelInfoUI", "CustomLevelInfoUI",
                                                     Core::UILayerType::Center);
    engine.Step(0.016f);
    const Platform::Color32 violet(0x90, 0x30, 0xE0, 0xFF);
    details.ShowLevelInfo(PublishedLevel("Violet Cave", Picture(violet)), commons::MAIN);
    auto shown = Draw();
    Save("levels_details.png");
    ASSERT_TRUE(Manager().IsOpenedUI<CustomLevelInfoUI>());
    EXPECT_GT(CountNear(*shown, violet), 8000) << "the details screen shows the level's picture";
    EXPECT_LT(CountNear(*shown, teal), tealRow / 2) << "the screen covers the browser";
}

} // namespace
} // namespace Vantrel::UI

// The settings screen and the region choice drawn by the GL renderer into a hidden window: the settings with
// the saved control mode lit in its pair, then the region choice with the chosen row's mark, which its
// animator shows. Saves the pictures under <build>/screenshots (the settings, laid out for 1920 x 1080,
// show their left and middle part in the 1280 x 720 window).
#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/lobby/RegionSlotUI.h"
#include "ui/lobby/RegionsUI.h"
#include "ui/lobby/SettingUI.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace Vantrel::UI
{
namespace
{

using Testing::NearColour;

class SettingsWindow : public Testing::ScreenWindowFixture
{
protected:
    void Load()
    {
        Engine::Data::DataManager::Instance().ConvertToData(
            *Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET));
        Engine::Data::LocalizationManager::Instance().ConvertToData(
            *Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET));
        LoadShippedPrefabs();
        screens->Load<SettingUI>("ui/lobby/SettingUI", "SettingUI", Core::UILayerType::Center);
        screens->Load<Lobby::RegionsUI>("ui/lobby/RegionsUI", "RegionsUI", Core::UILayerType::Top);
        // The settings apply the saved screen mode as they read the options: back to the window's size.
        Platform::Screen::SetResolution(1280, 720, false);
        engine.Step(0.016f);
    }

    // The pixel in the middle of the object's rectangle, from the bottom-left corner of the window.
    static std::array<int, 2> Middle(Platform::GameObject& object, float xFraction = 0.5f)
    {
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> corners{};
        object.GetComponent<Platform::RectTransform>()->GetWorldCorners(corners);
        return {static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * xFraction),
                static_cast<int>((corners[0].y + corners[2].y) * 0.5f)};
    }
    Platform::GameObject& Find(Platform::GameObject& screen, const char* path)
    {
        Platform::Transform* found = screen.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }

    Engine::UserDataManager accounts;
};

TEST_F(SettingsWindow, TheSettingsLightTheSavedControlModeAndTheRegionChoiceMarksTheChosenRow)
{
    if (!OpenWindow("Vantrel settings test"))
    {
        return;
    }
    Load();
    SettingUI* settings = Manager().OpenUI<SettingUI>();
    ASSERT_NE(settings, nullptr);

    // The joystick (the default mode) lit (#4A90E2) beside auto-run (#44445A).
    auto options = Draw();
    Save("lobby_settings.png");
    const auto joystick = Middle(Find(settings->gameObject(), "Panel/Controls/Joystick"), 0.08f);
    const auto autoRun = Middle(Find(settings->gameObject(), "Panel/Controls/AutoRun"), 0.08f);
    EXPECT_TRUE(NearColour(options->GetPixel32(joystick[0], joystick[1]), 0x4A, 0x90, 0xE2))
        << "the joystick is lit";
    EXPECT_TRUE(NearColour(options->GetPixel32(autoRun[0], autoRun[1]), 0x44, 0x44, 0x5A))
        << "auto-run is not";

    // The region choice over it, its second row chosen: the row lit, with its mark (#FFD23F) along its left
    // edge; the other rows plain.
    Lobby::RegionsUI* regions = Manager().OpenUI<Lobby::RegionsUI>();
    ASSERT_NE(regions, nullptr);
    engine.Step(0.016f);
    engine.Step(0.016f);
    Lobby::RegionSlotUI* chosen = nullptr;
    Lobby::RegionSlotUI* other = nullptr;
    for (Lobby::RegionSlotUI* row : regions->gameObject().GetComponentsInChildren<Lobby::RegionSlotUI>())
    {
        if (row->SlotData() != nullptr)
        {
            (row->SlotData()->Idx == 1 ? chosen : other) = row;
        }
    }
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(other, nullptr);
    chosen->gameObject().GetComponent<Platform::Toggle>()->SetIsOn(true);
    auto choice = Draw();
    Save("lobby_regions.png");
    const auto mark = Middle(chosen->gameObject(), 0.004f);
    EXPECT_TRUE(NearColour(choice->GetPixel32(mark[0], mark[1]), 0xFF, 0xD2, 0x3F))
        << "the chosen row's mark";
    const auto plain = Middle(other->gameObject(), 0.004f);
    EXPECT_FALSE(NearColour(choice->GetPixel32(plain[0], plain[1]), 0xFF, 0xD2, 0x3F, 40)) << "no mark";
    const auto lit = Middle(chosen->gameObject(), 0.3f);
    EXPECT_TRUE(NearColour(choice->GetPixel32(lit[0], lit[1]), 0x4A, 0x90, 0xE2)) << "the chosen row is lit";
}

} // namespace
} // namespace Vantrel::UI

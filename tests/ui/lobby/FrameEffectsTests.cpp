// The lobby frame's labels and touch effect as the lobby scene loads them: the localised labels (the shipped
// ones and a table of keys) and the touch effect, which plays only in the frame a first touch or a mouse
// press begins.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/localization/LocalizationData.h"
#include "data/localization/LocalizationDataAsset.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIParticle.h"
#include "ui/lobby/LocalizationInspector.h"
#include "ui/lobby/ScreenTouchEffectUI.h"
#include "ui/lobby/WebViewUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace Vantrel::Testing
{
namespace
{

constexpr const char* kEffect = "Top/ScreenTouchEffectUI";
constexpr const char* kEffectPivot = "Top/ScreenTouchEffectUI/Pivot";
constexpr const char* kEffectParticles = "Top/ScreenTouchEffectUI/Pivot/Effect";
// A row whose English text is empty.
constexpr const char* kFrameBlankTextKey = "frame_effects_blank_label";

class FrameEffects : public LobbyScreenFixture
{
protected:
    // After the lobby is entered: the title's loading reads the text table again.
    static void AddBlankTextRow()
    {
        auto texts = Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET);
        texts->LocalizationData.Add(kFrameBlankTextKey,
                                    std::make_shared<const Engine::Data::LocalizationData>(
                                        Engine::Data::LocalizationData{kFrameBlankTextKey, "", ""}));
        Engine::Data::LocalizationManager::Instance().ConvertToData(*texts);
    }

    int Plays() const { return effect->Plays(); }
    bool ParticlesPlaying() { return Screens().Get<Platform::ParticleSystem>(kEffectParticles).IsPlaying(); }
    void StopParticles() { Screens().Get<Platform::ParticleSystem>(kEffectParticles).Stop(true); }
    void ExpectPivotAt(const Platform::Vector2& at)
    {
        const Platform::Vector2 pivot = Screens().ScreenCenter(kEffectPivot);
        EXPECT_NEAR(pivot.x, at.x, 0.5f);
        EXPECT_NEAR(pivot.y, at.y, 0.5f);
    }

    void EnterWithEffect()
    {
        EnterLobby();
        effect = &Screens().Get<UI::ScreenTouchEffectUI>(kEffect);
    }

    UI::ScreenTouchEffectUI* effect = nullptr;
};

TEST_F(FrameEffects, TheShippedLabelsTakeTheirKeysTextsWhenFirstShown)
{
    EnterLobby();
    EXPECT_EQ(Screens().Text("Top/TopFrameUI/Bar/Buttons/Setting/Label"), "Settings");
    // The home button and the web view are hidden from their creation: their labels start when shown.
    EXPECT_EQ(Screens().Text("Top/TopFrameUI/Bar/Buttons/Home/Label"), "");
    ScreenManager().OpenUI<UI::WebViewUI>();
    Step();
    EXPECT_EQ(Screens().Text("Top/WebViewUI/CloseButton/Label"), "Close");
    EXPECT_EQ(Screens().Text("Top/TopFrameUI/Bar/Buttons/Home/Label"), "Home");
    ScreenManager().CloseUI<UI::WebViewUI>();
    Step();
}

struct FrameLabelKeyCase
{
    const char* name;
    const char* key;
    const char* shown;
};

class FrameLabelKeys : public FrameEffects, public ::testing::WithParamInterface<FrameLabelKeyCase>
{
};

TEST_P(FrameLabelKeys, TheLabelShowsTheKeysTextWhenItStartsAndKeepsItsOwnForAnEmptyText)
{
    EnterLobby();
    AddBlankTextRow();
    Platform::GameObject& row = Platform::GameObject::CreateWith<Platform::RectTransform>(
        "LabelRow", &ScreenManager().GetUILayer(Core::UILayerType::Top));
    row.AddComponent<Platform::HorizontalLayoutGroup>();
    Platform::GameObject& label =
        Platform::GameObject::CreateWith<Platform::RectTransform>("Label", &row.Transform());
    label.AddComponent<Platform::Text>().SetText("kept");
    label.AddComponent<UI::LocalizationInspector>().SetKey(GetParam().key);
    EXPECT_EQ(label.GetComponent<Platform::Text>()->GetText(), "kept") << "nothing before the label starts";
    Step();
    EXPECT_EQ(label.GetComponent<Platform::Text>()->GetText(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Keys, FrameLabelKeys,
                         ::testing::Values(FrameLabelKeyCase{"Known", "webview_close", "Close"},
                                           FrameLabelKeyCase{"EmptyText", kFrameBlankTextKey, "kept"},
                                           FrameLabelKeyCase{"MissingRow", "frame_effects_no_such_key",
                                                             "frame_effects_no_such_key"},
                                           FrameLabelKeyCase{"TrimmedKey", "  topframe_home ", "Home"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameEffects, TheTouchEffectPlaysOnlyInTheFrameAFirstTouchOrAMousePressBegins)
{
    EnterWithEffect();
    Platform::InputSystem& input = Platform::InputSystem::Of(engine);
    Step();
    ASSERT_EQ(Plays(), 0);
    EXPECT_FALSE(ParticlesPlaying());

    const Platform::Vector2 first(300.0f, 200.0f);
    input.BeginTouch(1, first);
    Step();
    EXPECT_EQ(Plays(), 1);
    EXPECT_TRUE(ParticlesPlaying());
    ExpectPivotAt(first);

    // Held, moved, and joined by a second finger: nothing plays again.
    StopParticles();
    Step(3);
    input.MoveTouch(1, {320.0f, 210.0f});
    Step();
    input.BeginTouch(2, {700.0f, 500.0f});
    Step(2);
    EXPECT_EQ(Plays(), 1);
    EXPECT_FALSE(ParticlesPlaying());
    ExpectPivotAt(first);

    input.EndTouch(1);
    input.EndTouch(2);
    Step(2);
    const Platform::Vector2 second(900.0f, 420.0f);
    input.BeginTouch(3, second);
    Step();
    EXPECT_EQ(Plays(), 2);
    ExpectPivotAt(second);
    input.EndTouch(3);
    Step(2);

    // With no touch present the primary mouse button's press plays it, once while held.
    const Platform::Vector2 click(150.0f, 600.0f);
    Screens().PressAt(click);
    EXPECT_EQ(Plays(), 3);
    ExpectPivotAt(click);
    Step(3);
    Screens().ReleasePointer();
    EXPECT_EQ(Plays(), 3);
}

} // namespace
} // namespace Vantrel::Testing

// The battle-pass track page's showcased skin and the tip about its repeatable last step, on the lobby's
// real window with the content set's season.

#include "tests/ui/rewards/pass/BattlePassScreenFixture.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Renderer.h"
#include "tests/support/backend/LogCapture.h"
#include "ui/rewards/BattlePassAdvertiseReward.h"
#include "ui/rewards/BattlePassProductPopupUI.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::BattlePass::BattlePassAdvertiseReward;
using UI::Lobby::BattlePass::BattlePassProductPopupUI;

// Matched as text against the captured log, so rewording the page's warning makes the wait for it
// time out.
constexpr const char* kNoShowcaseWarning = "Can't find BattlePass Advertise Reward of current season";

class BattlePassShowcase : public BattlePassScreenFixture
{
protected:
    BattlePassAdvertiseReward& Showcase()
    {
        return Screens().Get<BattlePassAdvertiseReward>(InPage("Showcase"));
    }
    // Both halves are needed: a model may exist while its parent is hidden, and a parent may be
    // shown with nothing made under it.
    bool ModelShown()
    {
        return Showcase().PreviewModel() != nullptr && Screens().Shown(InPage("Showcase/ModelParent"));
    }
    bool TipShown() { return Screens().Shown(InPage("ExtraTrackTip")); }
    // Takes a screen point and not a widget, so that a place with no element under it can be
    // pressed too.
    void PressAndRelease(const Platform::Vector2& at)
    {
        Screens().PressAt(at);
        Screens().ReleasePointer();
    }
};

TEST_F(BattlePassShowcase, TheSeasonsSkinStandsWhileTheWindowIsOnTopAndGoesUnderAScreenOpenedOverIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith({}));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());

    // The content set's first season showcases its last VVIP step's skin.
    const Engine::Data::CharacterSkinData* skin = Engine::Data::DataManager::Instance().GetSkin(302, 3);
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(ModelShown()) << (Showcase().PreviewModel() != nullptr)
                              << Screens().Shown(InPage("Showcase/ModelParent"));
    Platform::GameObject* model = Showcase().PreviewModel();
    EXPECT_EQ(&model->Transform().Parent()->gameObject(),
              &Screens().Get<Platform::Transform>(InPage("Showcase/ModelParent")).gameObject());
    const int uiLayer = Platform::LayerMask::NameToLayer("UI");
    const auto renderers = model->GetComponentsInChildren<Platform::Renderer>(true);
    // An empty list would let the loop below pass without checking a single layer, so the test
    // ends here instead.
    ASSERT_FALSE(renderers.empty()) << skin->LobbyAssetPath << " has nothing to draw";
    for (const Platform::Renderer* renderer : renderers)
    {
        EXPECT_EQ(renderer->gameObject().Layer(), uiLayer);
    }

    // The purchase popup over the window takes the model away; the window back on top brings it back.
    Page().OnClickActivate();
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<BattlePassProductPopupUI>(); }));
    EXPECT_FALSE(ModelShown());
    EXPECT_FALSE(Screens().Shown(InPage("Showcase/ModelParent")));
    ScreenManager().CloseUI<BattlePassProductPopupUI>();
    ASSERT_TRUE(StepUntilTrue([&] { return ModelShown(); }));

    // A refresh makes it afresh, and closing the window takes it away.
    const Platform::Ref<Platform::GameObject> before(Showcase().PreviewModel());
    ScreenManager().RefreshUI<UI::Lobby::BattlePass::BattlePassUI>();
    Step(2);
    EXPECT_TRUE(ModelShown());
    // The Ref reads null once its object is destroyed. ModelShown alone would also hold if the
    // refresh had kept the old model.
    EXPECT_EQ(before.Get(), nullptr) << "the earlier model is released";
    ASSERT_NO_FATAL_FAILURE(CloseWindow());
    EXPECT_EQ(Showcase().PreviewModel(), nullptr);
}

TEST_F(BattlePassShowcase, ASeasonWithoutAShowcasedSkinShowsNothingAndWarnsAtEveryRefresh)
{
    // Capturing starts before the lobby is entered, so the warning given while the window opens is
    // already counted.
    LogCapture logs;
    PassState pass;
    pass.season = "season_without_rows";
    ASSERT_NO_FATAL_FAILURE(EnterWith(pass));
    // OpenWindow is not used here because it also waits for a fetched row, and a season without
    // rows gives none.
    UI::Lobby::BattlePass::BattlePassUI::Open(UI::Lobby::BattlePass::BattlePassPage::Track);
    ASSERT_TRUE(StepUntilTrue([&] { return WindowOpen() && List().IsScrollListReady(); }));
    ASSERT_TRUE(StepUntilTrue([&] { return logs.Count(kNoShowcaseWarning) > 0; }));
    Step(2);
    // The count is taken after two more frames, so warnings from the opening itself are in the
    // baseline and only the refresh below can raise it.
    const std::size_t warned = logs.Count(kNoShowcaseWarning);
    EXPECT_FALSE(ModelShown());

    ScreenManager().RefreshUI<UI::Lobby::BattlePass::BattlePassUI>();
    Step(2);
    EXPECT_GT(logs.Count(kNoShowcaseWarning), warned) << "the lookup runs again until it succeeds";
    EXPECT_FALSE(ModelShown());
}

TEST_F(BattlePassShowcase, TheExtraTrackTipClosesOnAPressOnOtherUIOnly)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith({}));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    EXPECT_FALSE(TipShown());
    Screens().Click(InPage("SeasonTime/TipButton"));
    ASSERT_TRUE(TipShown());

    // The two presses that must leave the tip open come before the one that closes it, since the
    // tip is opened only once. A tip closed by either of them would fail at its own check.
    PressAndRelease(Screens().ScreenCenter(InPage("ExtraTrackTip/Text")));
    EXPECT_TRUE(TipShown()) << "a press inside the tip";
    PressAndRelease({-50.0f, -50.0f});
    EXPECT_TRUE(TipShown()) << "a press where no UI element is";
    PressAndRelease(Screens().ScreenCenter(InPage("Track")));
    EXPECT_FALSE(TipShown()) << "a press on the track";
}

} // namespace
} // namespace Vantrel::Testing

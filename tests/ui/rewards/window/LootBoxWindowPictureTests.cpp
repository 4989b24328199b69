// The loot-box opening drawn by the GL renderer into a hidden window over the lobby's hub: the box model
// stands in the lobby's world where the loot-box camera looks, and the world camera draws it behind the
// opening's screen, which is see-through there. Saves the pictures under <build>/screenshots.
#include "app/startup/OutOfGameUIRoot.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tests/support/rewards/RewardTables.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/rewards/LootBoxCamController.h"
#include "ui/rewards/LootBoxModel.h"
#include "ui/rewards/LootBoxModelController.h"
#include "ui/rewards/LootBoxReward.h"
#include "ui/rewards/LootBoxRewardUI.h"
#include "ui/rewards/LootBoxSequenceEvent.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Vantrel::UI
{
namespace
{

using Engine::Data::LootBoxTier;
using Rewards::LootBoxRewardUI;
using Seq = Rewards::LootBoxSequenceEvent::E;
using Testing::NearColour;

class LootBoxWindowPicture : public Testing::ScreenWindowFixture
{
protected:
    void Load()
    {
        Testing::RewardTables::Load();
        LoadShippedPrefabs();
        Platform::Screen::SetResolution(1280, 720, false);
        camera = &Engine::OutOfGameUIRoot::BuildLobbyCamera();
        screens->Load<LobbyUI>("ui/lobby/LobbyUI", "LobbyUI", Core::UILayerType::Bottom);
        boxes = &screens->Load<LootBoxRewardUI>("ui/rewards/LootBoxRewardUI", "LootBoxRewardUI",
                                                Core::UILayerType::Center);
        engine.Step(0.016f);
        ASSERT_NE(Manager().OpenUI<LobbyUI>(), nullptr);
        engine.Step(0.016f);
    }
    // Steps until the sequence reaches the step, within a generous bound.
    bool StepUntil(Seq step)
    {
        for (int frame = 0; frame < 600; ++frame)
        {
            if (boxes->CurrentSequence() == step)
            {
                return true;
            }
            engine.Step(0.016f);
        }
        return false;
    }
    // The window pixel (from the bottom-left corner) where a point of the box's part stands.
    std::array<int, 2> PixelOf(const Platform::Transform& part, const Platform::Vector3& offset = {}) const
    {
        const Platform::Vector3 screen = camera->WorldToScreenPoint(part.Position() + offset);
        return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
    }

    Platform::Camera* camera = nullptr;
    LootBoxRewardUI* boxes = nullptr;
};

TEST_F(LootBoxWindowPicture, TheBoxIsDrawnByTheWorldCameraBehindTheOpeningsScreen)
{
    if (!OpenWindow("Vantrel loot box test"))
    {
        return;
    }
    Load();
    auto hub = Draw();
    // The hub's play button (#FFB300) in the middle 80 above the bottom, before the opening.
    EXPECT_TRUE(NearColour(hub->GetPixel32(640, 80), 0xFF, 0xB3, 0x00)) << "the hub before the opening";

    LootBoxRewardUI::Open(
        {Rewards::LootBoxReward(LootBoxTier::Rare, std::vector{Testing::RewardTables::Entry("9001", 100)})},
        {});
    ASSERT_TRUE(StepUntil(Seq::BoxIdle));
    auto* rig = Rewards::LootBoxCamController::Current();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->Model(), nullptr);
    Rewards::LootBoxModel* model = rig->Model()->ModelOf(LootBoxTier::Rare);
    ASSERT_TRUE(model != nullptr && model->gameObject().ActiveInHierarchy());
    auto picture = Draw();
    Save("loot_box_idle.png");

    // The box's gold lock (#FFD54F, drawn unlit, under the faint idle glow) where the camera sees it, on the
    // turned box's front a little right of the middle and above the texts, where the opening's screen leaves
    // the world to be seen.
    const Platform::Transform* lock = model->transform().Find("Lock");
    ASSERT_NE(lock, nullptr);
    const auto lockPixel = PixelOf(*lock);
    EXPECT_NEAR(lockPixel[0], 640, 100);
    EXPECT_GT(lockPixel[1], 360) << "the box stands above the texts";
    EXPECT_TRUE(NearColour(picture->GetPixel32(lockPixel[0], lockPixel[1]), 0xFF, 0xD5, 0x4F, 24))
        << "the lock";
    // The rare box's blue body beside the lock: blue well above red, lit.
    const Platform::Transform* body = model->transform().Find("Body");
    ASSERT_NE(body, nullptr);
    const auto bodyPixel = PixelOf(*body, model->transform().Right() * -0.3f);
    const Platform::Color32 blue = picture->GetPixel32(bodyPixel[0], bodyPixel[1]);
    EXPECT_GT(int(blue.b), int(blue.r) + 60) << int(blue.r) << "," << int(blue.g) << "," << int(blue.b);
    // The hub is hidden under the opening: where its play button was, the world's backdrop (#141826).
    EXPECT_TRUE(NearColour(picture->GetPixel32(640, 80), 0x14, 0x18, 0x26)) << "the hub under the opening";

    // The box opens and shows its reward in front of it.
    boxes->ProgressToNextSequence();
    ASSERT_TRUE(StepUntil(Seq::ShowFirstReward));
    for (int frame = 0; frame < 40; ++frame)
    {
        engine.Step(0.016f);
    }
    Draw();
    Save("loot_box_reward.png");
}

} // namespace
} // namespace Vantrel::UI

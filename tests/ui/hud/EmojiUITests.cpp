// The emoji bubble as its prefab shows it: beside the runner on the side it faces and mirrored with it, the
// own runner's bubble drawn above the others', each showing restarting the bubble, and Clear hiding it.

#include "app/startup/StartupPrefabs.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "ui/hud/EmojiUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel;

// One showing and its expected look. The facing decides x and scaleX (right gives 1.0 and 1, left
// gives -1.5 and -1), and own decides the sorting order (1 for the own runner, 0 for others).
// hitAction selects the call to make and changes none of the expected values.
struct EmojiBubbleLook
{
    const char* name;
    float facingX;
    bool hitAction;
    bool own;
    float x;
    float scaleX;
    int sortingOrder;
};

// Sets up one hidden bubble from the shipped prefab and a bare object whose transform serves as
// the runner's model, since the tests need nothing of a runner but its facing.
class EmojiBubblePrefab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The content path has to be set before the prefabs load, and the prefabs have to be
        // loaded before one can be instantiated by name.
        Platform::Application::SetContentPath(VANTREL_CONTENT_DIR);
        _prefabs = Engine::StartupPrefabs::Load(*_content, Engine::StartupPrefabs::Folder());
        // Over a runner the bubble sits in the runner's world-space canvas.
        Platform::Canvas& runnerCanvas = Platform::UIFactory::CreateCanvas("RunnerCanvas");
        runnerCanvas.SetRenderMode(Platform::RenderMode::WorldSpace);
        _bubbleObject = Platform::PrefabRegistry::Instantiate("ui/hud/EmojiUI", &runnerCanvas.transform());
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // these pointers without checking them.
        ASSERT_NE(_bubbleObject, nullptr);
        _bubble = _bubbleObject->GetComponent<UI::EmojiUI>();
        ASSERT_NE(_bubble, nullptr);
        EXPECT_FALSE(_bubbleObject->ActiveSelf()) << "hidden until an emoji shows";
        _runnerModel = &Platform::GameObject::Create("RunnerModel");
    }

    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // content system and outlives it.
    Platform::Engine _engine;
    std::unique_ptr<Platform::Content::ContentSystem> _content =
        std::make_unique<Platform::Content::ContentSystem>();
    std::vector<std::shared_ptr<const Platform::DataPrefab>> _prefabs;
    Platform::GameObject* _bubbleObject = nullptr;
    UI::EmojiUI* _bubble = nullptr;
    Platform::GameObject* _runnerModel = nullptr;
};

class EmojiBubble : public EmojiBubblePrefab, public ::testing::WithParamInterface<EmojiBubbleLook>
{
};

TEST_P(EmojiBubble, SitsOnTheFacedSideMirroredAndOrderedByOwner)
{
    const EmojiBubbleLook& c = GetParam();
    _runnerModel->transform().SetForward(Platform::Vector3(c.facingX, 0.0f, 0.0f));
    auto* rect = dynamic_cast<Platform::RectTransform*>(&_bubbleObject->transform());
    ASSERT_NE(rect, nullptr);
    // The height is read before the showing, so the later comparison needs no number from the
    // prefab.
    const float y = rect->AnchoredPosition().y;

    // Init hands over the model's transform, and the Set call that follows shows the bubble for
    // the direction set above.
    _bubble->Init(0, &_runnerModel->transform());
    if (c.hitAction)
    {
        _bubble->SetHitAction(c.own);
    }
    else
    {
        _bubble->SetItem(1, c.own);
    }

    EXPECT_TRUE(_bubbleObject->ActiveSelf());
    EXPECT_NEAR(rect->AnchoredPosition().x, c.x, 1e-4f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, y) << "only the side changes";
    // Mirroring is a negative x scale. The y scale stays at 1, so the bubble is flipped sideways
    // but not upside down.
    EXPECT_FLOAT_EQ(_bubbleObject->transform().LocalScale().x, c.scaleX);
    EXPECT_FLOAT_EQ(_bubbleObject->transform().LocalScale().y, 1.0f);
    EXPECT_EQ(_bubbleObject->GetComponent<Platform::Canvas>()->SortingOrder(), c.sortingOrder);

    _bubble->Clear();
    EXPECT_FALSE(_bubbleObject->ActiveSelf());
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmojiBubble,
    ::testing::Values(EmojiBubbleLook{"OwnItemFacingRight", 1.0f, false, true, 1.0f, 1.0f, 1},
                      EmojiBubbleLook{"OtherItemFacingLeft", -1.0f, false, false, -1.5f, -1.0f, 0},
                      EmojiBubbleLook{"OwnHitActionFacingLeft", -1.0f, true, true, -1.5f, -1.0f, 1},
                      EmojiBubbleLook{"OtherHitActionFacingRight", 1.0f, true, false, 1.0f, 1.0f, 0}),
    [](const ::testing::TestParamInfo<EmojiBubbleLook>& info) { return std::string(info.param.name); });

// Init runs once, before the turn. The second SetItem alone moves x from 1.0 to -1.5, so the
// facing is read at each showing and not kept from Init.
TEST_F(EmojiBubblePrefab, TurningBetweenShowingsMovesTheBubbleToTheOtherSide)
{
    _runnerModel->transform().SetForward(Platform::Vector3(1.0f, 0.0f, 0.0f));
    _bubble->Init(0, &_runnerModel->transform());
    _bubble->SetItem(1, true);
    auto* rect = dynamic_cast<Platform::RectTransform*>(&_bubbleObject->transform());
    EXPECT_NEAR(rect->AnchoredPosition().x, 1.0f, 1e-4f);

    _runnerModel->transform().SetForward(Platform::Vector3(-1.0f, 0.0f, 0.0f));
    _bubble->SetItem(1, true);
    EXPECT_NEAR(rect->AnchoredPosition().x, -1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(_bubbleObject->transform().LocalScale().x, -1.0f);
}

} // namespace

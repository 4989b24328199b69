// The off-screen indicator's arrow follows what the main camera shows of its object, and the shared canvas
// goes away at the match's result.

#include "levelobjects/presentation/OffScreenCharacterIndicator.h"
#include "levelobjects/presentation/OffScreenIndicator.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/VisibilityNotifier.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine
{
namespace
{

// Builds one scene for either indicator type: a main camera, the shared canvas, and a runner that
// owns a model, an arrow and the marker with the indicator. The constructor ends with an engine
// step, so each test starts with the runner in view and its visibility already worked out.
template <class Indicator> class OffScreenIndicatorTest : public ::testing::Test
{
protected:
    OffScreenIndicatorTest()
    {
        Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
        camera.SetTag(Platform::Camera::kMainCameraTag);
        camera.AddComponent<Platform::Camera>();
        // The indicator is never given this object; the first test expects it to hold exactly this
        // canvas on its own.
        canvas = &Platform::GameObject::Create(OffScreenIndicator::kCanvasName);

        runner = &Platform::GameObject::Create("Runner");
        // The camera stays at the origin, so z = 10 is in front of it and z = -10 behind it.
        runner->transform().SetPosition({0.0f, 0.0f, 10.0f});
        Platform::GameObject& model = Platform::GameObject::Create("Model", &runner->transform());
        model.AddComponent<Platform::MeshFilter>().SetSharedMesh(std::make_shared<Platform::Mesh>());
        arrow = &Platform::GameObject::Create("Arrow", &runner->transform());

        // The indicator object is made inactive so its fields are set before it wakes.
        marker = &Platform::GameObject::Create("OffScreen", &runner->transform());
        marker->SetActive(false);
        // Left without a mesh on purpose: the indicator has to fill it from the filter on Model.
        marker->AddComponent<Platform::MeshFilter>();
        marker->AddComponent<Platform::MeshRenderer>();
        marker->AddComponent<Platform::VisibilityNotifier>().SetRadius(0.5f);
        indicator = &marker->AddComponent<Indicator>();
        indicator->Indicator = arrow;
        indicator->Owner = runner;
        indicator->Model = &model;
        marker->SetActive(true);
        engine.Step(0.02f);
    }

    // Members are built in this order before the constructor body runs, so the engine and the
    // display exist when the first object is created, and the engine is destroyed after the
    // display.
    Platform::Engine engine;
    Platform::Display display{1920, 1080};
    Platform::GameObject* canvas = nullptr;
    Platform::GameObject* runner = nullptr;
    Platform::GameObject* arrow = nullptr;
    Platform::GameObject* marker = nullptr;
    Indicator* indicator = nullptr;
};

using Indicators = ::testing::Types<OffScreenIndicator, OffScreenCharacterIndicator>;
// Every test below runs once for each listed type, so both indicators have to keep the same
// behaviour.
TYPED_TEST_SUITE(OffScreenIndicatorTest, Indicators);

TYPED_TEST(OffScreenIndicatorTest, TheArrowShowsOnlyWhileTheCameraDoesNotSeeItsObject)
{
    EXPECT_EQ(this->indicator->Canvas(), this->canvas);
    // The fixture depends on the type parameter, so its members need this-> and the member
    // template call needs the template keyword.
    EXPECT_NE(this->marker->template GetComponent<Platform::MeshFilter>()->SharedMesh(), nullptr)
        << "the indicator takes the model's shape";
    EXPECT_FALSE(this->arrow->ActiveSelf()) << "in front of the camera";

    this->runner->transform().SetPosition({0.0f, 0.0f, -10.0f});
    // Visibility is worked out during a step, so each move is followed by one before the arrow is
    // checked.
    this->engine.Step(0.02f);
    EXPECT_TRUE(this->arrow->ActiveSelf()) << "behind the camera";

    this->runner->transform().SetPosition({0.0f, 0.0f, 10.0f});
    this->engine.Step(0.02f);
    EXPECT_FALSE(this->arrow->ActiveSelf());

    // No step follows here: deactivating the marker has to hide the arrow at once. The arrow is a
    // child of the runner, not of the marker, so it would not go inactive with it, and ActiveSelf
    // reads its own flag in any case.
    this->marker->SetActive(false);
    EXPECT_FALSE(this->arrow->ActiveSelf()) << "a disabled indicator hides its arrow";

    // An indicator removed from its object leaves the view test without callbacks into it.
    this->marker->SetActive(true);
    // The step after this comes before the runner moves, so the change of visibility happens with
    // the indicator already gone. The notifier stays on the marker and must still report that it
    // is out of view.
    Platform::Object::Destroy(*this->indicator);
    this->engine.Step(0.02f);
    this->runner->transform().SetPosition({0.0f, 0.0f, -10.0f});
    this->engine.Step(0.02f);
    EXPECT_FALSE(this->marker->template GetComponent<Platform::VisibilityNotifier>()->IsVisible());
}

TYPED_TEST(OffScreenIndicatorTest, TheResultHidesTheCanvasForGood)
{
    // An earlier phase must leave the canvas up, which shows that the result itself hides it and
    // not just any phase change.
    GamePhaseChangedEvent::Trigger(GamePhase::Running);
    EXPECT_TRUE(this->canvas->ActiveSelf());
    GamePhaseChangedEvent::Trigger(GamePhase::GameResult);
    EXPECT_FALSE(this->canvas->ActiveSelf());
    // The scene has no local player's runner to point from, so the indicator never places its
    // arrow.
    EXPECT_FALSE(this->indicator->IsPlaced()) << "outside a match the arrow stays where it was made";
}

} // namespace
} // namespace Vantrel::Engine

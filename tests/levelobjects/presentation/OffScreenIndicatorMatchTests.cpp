// The off-screen indicator of another player's runner during a real match of a host and a client: under the
// shared canvas, turned towards that runner from the host's own and on the screen's edge in that direction.

#include "tests/support/match/MatchFixture.h"

#include "levelobjects/presentation/IndicatorEdgePoint.h"
#include "levelobjects/presentation/OffScreenCharacterIndicator.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/render/Display.h"
#include "platform/render/VisibilityNotifier.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

// Adds a lookup to the match fixture that picks the host's copy of a runner, since host and client
// run in the same process.
class OffScreenIndicatorMatchTest : public MatchFixture
{
protected:
    // The authority's copy of a player's runner.
    IAgent* OnAuthority(PlayerRef player) const
    {
        for (IAgent* agent : AgentManager::AllAgents())
        {
            const auto* networked = agent->AgentGameObject().GetComponent<NetworkObject>();
            // The player reference alone does not tell whose copy an agent is, so the network
            // object's runner must also be the server. Agents without a network object are
            // skipped, and null is returned if none fits.
            if (agent->PlayerRef() == player && networked != nullptr && networked->Runner() == _server)
            {
                return agent;
            }
        }
        return nullptr;
    }
};

TEST_F(OffScreenIndicatorMatchTest, DuringTheRaceTheArrowSitsOnTheEdgeTowardsTheOtherRunner)
{
    // The same 1920 x 1080 is passed to the edge calculation in the loop below; the two have to
    // change together.
    Platform::Display display{1920, 1080};
    // Made under the name the indicator class defines, before the indicator wakes; the test never
    // hands it over directly.
    Platform::GameObject& canvas = Platform::GameObject::Create(OffScreenIndicator::kCanvasName);
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    const PlayerRef client = _clients[0]->LocalPlayer();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);

    IAgent* theirs = OnAuthority(client);
    ASSERT_NE(theirs, nullptr);
    Platform::GameObject& runner = theirs->AgentGameObject();
    Platform::GameObject& marker = Platform::GameObject::Create("OffScreen", &runner.transform());
    // Kept inactive while the components are added and the references set, so that the indicator
    // wakes with all of them in place.
    marker.SetActive(false);
    Platform::GameObject& arrow = Platform::GameObject::Create("Arrow", &marker.transform());
    Platform::GameObject& rotation = Platform::GameObject::Create("Rotation", &arrow.transform());
    marker.AddComponent<Platform::VisibilityNotifier>();
    auto& indicator = marker.AddComponent<OffScreenCharacterIndicator>();
    indicator.Indicator = &arrow;
    indicator.RotationBase = &rotation.transform();
    indicator.Owner = &runner;
    marker.SetActive(true);

    ASSERT_GE(StepUntil([&] { return indicator.IsPlaced(); }), 0);
    // The arrow was created under the marker, so a parent equal to the canvas shows that placing
    // it moved it there.
    EXPECT_EQ(arrow.transform().Parent(), &canvas.transform()) << "the arrow moves under the shared canvas";
    EXPECT_FLOAT_EQ(arrow.transform().LocalScale().x, 0.5f);
    ASSERT_TRUE(arrow.ActiveSelf()) << "no camera sees the runner";

    for (int frame = 0; frame < 30; ++frame)
    {
        Step();
        // Positions are read after the step, so the expected angle uses where both runners stand
        // at the end of the frame the arrow was last updated in.
        IAgent* local = AgentManager::Get(_server->LocalPlayer());
        ASSERT_NE(local, nullptr);
        const Platform::Vector3 from = local->AgentTransform().Position();
        const Platform::Vector3 to = runner.transform().Position();
        // Only x and y count; a difference in depth does not turn the arrow.
        const float angle = IndicatorEdgePoint::AngleOf({to.x - from.x, to.y - from.y});
        // The border lies at 85 % of the half screen: 960 * 0.85 = 816 across and 540 * 0.85 = 459
        // up. A runner straight to the right gives an angle of 0 and the point (816, 0).
        const Platform::Vector2 edge = IndicatorEdgePoint::For(angle, 1920.0f, 1080.0f);
        const Platform::Vector3 at = arrow.transform().LocalPosition();
        EXPECT_NEAR(at.x, edge.x, 0.01f);
        EXPECT_NEAR(at.y, edge.y, 0.01f);
        // On the border of the pulled-in screen.
        EXPECT_NEAR(std::max(std::abs(at.x) / 816.0f, std::abs(at.y) / 459.0f), 1.0f, 1e-3f);
        // The transform reports its angle from 0 to 360 while AngleOf gives negative values below
        // the x axis, so -90 is expected as 270.
        EXPECT_NEAR(rotation.transform().LocalEulerAngles().z, angle < 0.0f ? angle + 360.0f : angle, 0.05f);
    }

    // The result phase is announced directly instead of playing the race to its end; the canvas
    // has to be hidden as soon as the call returns.
    GamePhaseChangedEvent::Trigger(GamePhase::GameResult, _server);
    EXPECT_FALSE(canvas.ActiveSelf());
}

} // namespace
} // namespace Vantrel::Engine::Testing

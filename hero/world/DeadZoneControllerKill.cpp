// The dead zone's outside test, eliminations, edge anchors, on-screen following and death effect.
#include "framework/core/VT.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "hero/camera/CameraFollowerEvent.h"
#include "hero/world/DeadZoneController.h"
#include "hero/world/RaceRanking.h"
#include "match/core/hero/IAgent.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraProjection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine
{

namespace
{
// Fixed rather than taken from the window, so that who is outside does not depend on a peer's
// resolution.
const Platform::Vector2 kReferenceScreen{static_cast<float>(DeadZoneSettings::kAreaWidth),
                                         static_cast<float>(DeadZoneSettings::kAreaHeight)};
// The outside test treats the reference screen as a canvas of scale one.
const Platform::Vector2 kReferenceScale{1.0f, 1.0f};

// Drops the depth; the rectangle tests compare only x and y.
Platform::Vector2 Flat(const Platform::Vector3& v)
{
    return {v.x, v.y};
}
} // namespace

// Works in two passes: it first collects the runners outside the rectangle, then hurts or
// eliminates them, so OnDead never runs while the agent list is being walked. A hidden canvas or a
// missing camera means that nobody is hurt in this tick.
void DeadZoneController::KillAgentsInDeadZone(float tickDuration)
{
    _agentsInDeadZone.clear();
    Platform::Camera* camera = ViewCamera();
    if (!_view->IsShown() || camera == nullptr)
    {
        return;
    }
    const Platform::CameraProjection projection(*camera, kReferenceScreen);
    // The rectangle is centred on the projected target, not on the drawn canvas root, which trails
    // behind it through the smoothing in DeadZoneMove.
    const Platform::Vector2 center = Flat(projection.WorldToScreenPoint(SharedTargetPosition()));
    const Platform::Vector2 offsets{_settings.WidthOffset, _settings.HeightOffset};
    for (IAgent* agent : AgentManager::AllAgents())
    {
        // The list of eliminated ids keeps a runner from being eliminated twice, even if its state
        // does not read Dead yet.
        if (!RaceRanking::IsOwn(*agent, Runner()) || agent->State() == NetState::Dead || agent->Rank() == 1 ||
            std::find(_deadAgents.begin(), _deadAgents.end(), agent->NetworkId()) != _deadAgents.end())
        {
            continue;
        }
        const Platform::Vector2 point =
            Flat(projection.WorldToScreenPoint(agent->AgentTransform().Position()));
        if (!IsInside(point, center, kReferenceScale, _shrink.mask, offsets))
        {
            _agentsInDeadZone.push_back(agent);
        }
    }
    for (IAgent* agent : _agentsInDeadZone)
    {
        // The rank is read again here, so a runner that leads at the moment of damage is spared.
        if (agent->Rank() == 1)
        {
            continue;
        }
        if (agent->State() != NetState::Groggy)
        {
            const StatsStorage* stats = StatsManager::Instance().Get(agent->PlayerRef());
            // Without stats the maximum is taken as 0, which makes the damage 0 instead of
            // failing.
            const float maxHp = stats != nullptr ? stats->GetValue(Data::StatType::MaxHp) : 0.0f;
            // The tick duration turns the rate per second into a share for one tick: 1000 hit
            // points at a rate of 0.1 and ticks of 0.02 seconds lose 2 per tick, or 100 per
            // second.
            agent->ApplyDamage(Platform::Net::PlayerRef::None(),
                               maxHp * _settings.DamageHpPercent * tickDuration, false);
        }
        else
        {
            Eliminate(*agent);
        }
    }
    // Emptied again so that no agent pointer is held beyond the tick.
    _agentsInDeadZone.clear();
}

// Expects a groggy runner from KillAgentsInDeadZone. The id is recorded before OnDead, so the
// runner already counts as eliminated while its death is handled.
void DeadZoneController::Eliminate(IAgent& agent)
{
    if (std::find(_deadAgents.begin(), _deadAgents.end(), agent.NetworkId()) == _deadAgents.end())
    {
        _deadAgents.push_back(agent.NetworkId());
    }
    // Taken before OnDead so that the log and the metric name the player as it was before the
    // death.
    const Platform::Net::PlayerRef player = agent.PlayerRef();
    agent.OnDead();
    CameraFollowerEvent::Trigger(CameraFollowerEvent::E::PlayerDead);
    // An elimination during the initial wait cuts the wait short: with 20 seconds left, the new
    // timer is due at once and Tick starts the shrink. Once the shrink has started,
    // _isStartDeadZone is false and renewing the timer starts nothing again.
    if (DeadZoneStartTimer.Get().IsRunning())
    {
        DeadZoneStartTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), 0.0f);
    }
    Platform::Debug::Log("[DeadZoneController] kill agent in DeadZoneArea " + player.ToString());
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        Core::VTMetricsManager::Instance().WriteMetrics(player, Core::VTMetricsManager::AgentDead, 1.0f,
                                                        Core::VTMetricUnit::Count);
    }
}

// Moves the four world anchors to the edges of the drawn rectangle, so that death effects parented
// to them travel with the edges. It uses the real window and canvas scale because it follows the
// picture, not the reference screen of the kill test.
void DeadZoneController::UpdateDeadZoneOutlineArea()
{
    Platform::Camera* camera = ViewCamera();
    if (camera == nullptr)
    {
        return;
    }
    const Platform::Vector2 window = WindowSize();
    const Platform::CameraProjection projection(*camera, window);
    const Platform::Vector2 scale = _view->Scale();
    const Platform::Vector2 anchored = _view->Root().AnchoredPosition();
    // The rectangle's centre in window pixels: half the window plus the root's offset, converted
    // from canvas units. In a window 1920 wide at scale 0.5, an offset of 100 gives 960 + 50 =
    // 1010.
    const float x0 = window.x / 2.0f + anchored.x * scale.x;
    const float y0 = window.y / 2.0f + anchored.y * scale.y;
    const float hh = _shrink.mask.y * scale.y / 2.0f;
    const float hw = _shrink.mask.x * scale.x / 2.0f;
    // The camera's distance to the plane z = 0, used as the depth for unprojecting: a camera at z
    // = -20 gives 20.
    const float d = -camera->transform().Position().z;
    const auto place = [&](Platform::Transform& anchor, float x, float y, const Platform::Vector3& shift)
    {
        Platform::Vector3 world = projection.ScreenToWorldPoint({x, y, d}) + shift;
        // The depth is overwritten after the unprojection, so all anchors lie at z = -3 wherever
        // the camera stands.
        world.z = -3.0f;
        anchor.SetPosition(world);
    };
    // Each shift pulls its anchor inwards in world units: top and bottom by 2, left and right by
    // 4.
    place(_view->TopAnchor(), x0, y0 + hh, {0.0f, -2.0f, 0.0f});
    place(_view->BottomAnchor(), x0, y0 - hh, {0.0f, 2.0f, 0.0f});
    place(_view->LeftAnchor(), x0 - hw, y0, {4.0f, 0.0f, 0.0f});
    place(_view->RightAnchor(), x0 + hw, y0, {-4.0f, 0.0f, 0.0f});
}

void DeadZoneController::LateUpdate()
{
    DeadZoneMove();
}

// Lets the drawn rectangle glide after the shared target. Without a valid phase manager or a
// camera it snaps back to the middle of the screen.
void DeadZoneController::DeadZoneMove()
{
    Platform::RectTransform& root = _view->Root();
    Platform::Camera* camera = ViewCamera();
    if (MatchPhaseQuery::ValidPhaseManager() == nullptr || camera == nullptr)
    {
        root.SetAnchoredPosition({0.0f, 0.0f});
        return;
    }
    const Platform::Vector2 window = WindowSize();
    const Platform::CameraProjection projection(*camera, window);
    const Platform::Vector2 scale = _view->Scale();
    const Platform::Vector2 center = Flat(projection.WorldToScreenPoint(SharedTargetPosition()));
    // Dividing by the canvas scale turns the pixel distance from the window's middle into canvas
    // units, the unit of the anchored position.
    const Platform::Vector2 goal{(center.x - window.x / 2.0f) / scale.x,
                                 (center.y - window.y / 2.0f) / scale.y};
    // The share of the remaining distance covered in this frame: a frame of 0.02 seconds at speed
    // 5 gives 0.1, so a gap of 100 closes by 10. The clamp to 1 stops a long frame from
    // overshooting the goal.
    const float step = Platform::Mathf::Clamp01(Platform::Time::DeltaTime() * _settings.MoveSpeed);
    const Platform::Vector2 current = root.AnchoredPosition();
    const Platform::Vector2 moved = current + (goal - current) * step;
    root.SetAnchoredPosition(moved);
    const Platform::Vector2 size = _view->Size();
    // The blur grows by 2.2 times the distance moved, on top of the canvas size, to keep covering
    // the screen when the root is off centre: a move of 100 makes a width of 1920 into 2140.
    DeadZoneView::SetSize(_view->OuterBlur(),
                          {size.x + 2.2f * std::abs(moved.x), size.y + 2.2f * std::abs(moved.y)});
    if (ShowDeadZoneOffset)
    {
        Platform::Color colour = _view->OuterBlur().GetColor();
        colour.a = 0.5f;
        _view->OuterBlur().SetColor(colour);
    }
}

// Measures in world units against the rectangle reduced by the margins, on the reference screen.
// The offset stays zero on an axis where the leader is within the bounds.
bool DeadZoneController::GetMarginedOffset(const Platform::Vector3& camTargetPos,
                                           Platform::Vector2& offset) const
{
    offset = {0.0f, 0.0f};
    Platform::Camera* camera = ViewCamera();
    if (camera == nullptr)
    {
        return false;
    }
    const Platform::CameraProjection projection(*camera, kReferenceScreen);
    // Without a runner ranked first, the target itself takes the leader's place.
    Platform::Vector2 leader{camTargetPos.x, camTargetPos.y};
    if (IAgent* first = AgentManager::GetAgentFromRank(1))
    {
        leader = Flat(first->AgentTransform().Position());
    }
    const Platform::Vector3 s = projection.WorldToScreenPoint(camTargetPos);
    const Platform::Vector2 scale = kReferenceScale;
    const float w = _shrink.mask.x;
    const float h = _shrink.mask.y;
    // The corner is unprojected at the target's own depth, s.z, so the bounds lie at the same
    // distance from the camera as the target.
    const Platform::Vector3 low =
        projection.ScreenToWorldPoint({s.x - scale.x * w / 2.0f + scale.x * _settings.MarginWidth,
                                       s.y - scale.y * h / 2.0f + scale.y * _settings.MarginHeight, s.z});
    const Platform::Vector3 high =
        projection.ScreenToWorldPoint({s.x + scale.x * w / 2.0f - scale.x * _settings.MarginWidth,
                                       s.y + scale.y * h / 2.0f - scale.y * _settings.MarginHeight, s.z});
    // When the margins exceed half the mask, the bounds cross and the low side is tested first. A
    // mask 300 wide with margins of 200 puts low at s.x + 50 and high at s.x - 50.
    if (leader.x < low.x)
    {
        offset.x = low.x - leader.x;
    }
    else if (leader.x > high.x)
    {
        offset.x = high.x - leader.x;
    }
    if (leader.y < low.y)
    {
        offset.y = low.y - leader.y;
    }
    else if (leader.y > high.y)
    {
        offset.y = high.y - leader.y;
    }
    return true;
}

void DeadZoneController::OnDeadEffect(Platform::Transform& at)
{
    Platform::Camera* camera = ViewCamera();
    if (camera == nullptr)
    {
        return;
    }
    const Platform::Vector2 window = WindowSize();
    const Platform::CameraProjection projection(*camera, window);
    const Platform::Vector2 scale = _view->Scale();
    const Platform::Vector2 center = Flat(projection.WorldToScreenPoint(SharedTargetPosition()));
    const Platform::Vector3 agentScreen = projection.WorldToScreenPoint(at.Position());
    const float w = _shrink.mask.x;
    const float h = _shrink.mask.y;
    const float a = agentScreen.x / scale.x - 960.0f - (center.x - window.x / 2.0f);
    // The bottom edge is the default, kept when none of the other three tests matches. The sides
    // are tested before the top, so a death beyond a corner goes to the left or right anchor.
    Platform::Transform* anchor = &_view->BottomAnchor();
    float angle = 0.0f;
    Platform::Vector3 shift{0.0f, 5.0f, 0.0f};
    if (a < -(w / 2.0f) - scale.x * _settings.WidthOffset)
    {
        anchor = &_view->LeftAnchor();
        angle = 90.0f;
        shift = {5.0f, 0.0f, 0.0f};
    }
    else if (a > w / 2.0f + scale.x * _settings.WidthOffset)
    {
        anchor = &_view->RightAnchor();
        angle = -90.0f;
        shift = {-5.0f, 0.0f, 0.0f};
    }
    else
    {
        const float b = agentScreen.y / scale.y - 540.0f - (center.y - window.y / 2.0f);
        if (b > h / 2.0f + scale.y * _settings.HeightOffset)
        {
            anchor = &_view->TopAnchor();
            angle = 180.0f;
            shift = {0.0f, -5.0f, 0.0f};
        }
    }
    // The shift moves the effect 5 world units towards the inside, away from the chosen edge, and
    // the lower z brings it to the front.
    Platform::Vector3 point = at.Position() + shift;
    point.z -= 3.0f;
    if (Core::IEffectPoolManager* pool = Core::VT::EffectPoolManager())
    {
        if (Platform::GameObject* effect = pool->Get(kDeadEffect))
        {
            // Parented first and placed afterwards in world space, so the effect starts at the
            // death point and then rides along with the anchor. It is activated last, once
            // position and rotation are set.
            effect->Transform().SetParent(anchor, true);
            effect->Transform().SetPosition(point);
            effect->Transform().SetRotation(Platform::Quaternion::Euler(0.0f, 0.0f, angle));
            effect->SetActive(true);
        }
    }
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(kDeadSound, point, true, Core::SoundManager::SameClipPlayType::Skip);
    }
    UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::Show, point, "Dead!!",
                                        Platform::Color(1.0f, 0.2706f, 0.0f, 1.0f), 2.0f);
    // The glow takes its position as viewport coordinates, which do not depend on the window size.
    const Platform::Vector3 viewport = projection.WorldToViewportPoint(at.Position());
    _view->SetGlow(kTargetPosX, viewport.x);
    _view->SetGlow(kTargetPosY, viewport.y);
    // Only arms the glow; the following Tick calls lower the value and write it to the view until
    // it reaches 0. Another death before then starts it again from 1 at the new place.
    _glow = 1.0f;
}

} // namespace Vantrel::Engine

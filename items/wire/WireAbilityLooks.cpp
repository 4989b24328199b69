/*
 * Turns the wire's networked record into what a peer sees and hears. A change of the wire state
 * runs ShowLooks once, which switches the rope line, hook object, hook model and effects for the
 * new state. The frame methods then keep them in step: RenderProcessAbility moves a flying hook
 * and its rope, and LateUpdate redraws the rope of a shot or latched wire and adds the boost
 * indicator. The rope runs from the hand to HookedPosition in the record.
 */
#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "items/wire/WireAbility.h"
#include "items/wire/WireAbilityNetworkState.h"
#include "items/wire/WireHook.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ShapeList.h"

#include <cmath>
#include <limits>
#include <vector>

namespace Vantrel::Engine::Item
{

using Platform::Vector3;

namespace
{

constexpr const char* kHookPointEffect = "VP_wirehook_simple01";
constexpr const char* kHitEffect = "VP_vfx_wirehit_simple_01";
constexpr int kHookHitSound = 4;

} // namespace

void WireAbility::RenderProcessAbility()
{
    Ability::RenderProcessAbility();
    if (State() == WireStates::ShotWire)
    {
        HookMove();
        WireLineUpdate();
    }
}

void WireAbility::LateUpdate()
{
    const WireAbilityNetworkState* state = NetworkState();
    const VTNetworkObjectController* agent = Agent();
    // Frames can run before the object is on the network, so WireState is read only once its
    // networked storage exists and the runner is Active.
    if (state == nullptr || state->Object() == nullptr || !state->HasState() || agent == nullptr ||
        agent->State() != NetState::Active)
    {
        return;
    }
    switch (state->WireState.Get())
    {
    case WireStates::HookedWire:
        WireLineUpdate();
        if (HasInputAuthority())
        {
            DrawWireBoostRange(Platform::ShapeList::Of(Platform::Engine::Require()));
        }
        break;
    case WireStates::ShotWire:
        WireLineUpdate();
        break;
    default:
        break;
    }
}

void WireAbility::OnWireStateChange()
{
    ShowLooks(State());
}

void WireAbility::OnActiveWireBoostChange()
{
    HeroMovementController* movement = Movement();
    // The callback comes for the fall of the flag as well as its rise; only the rise shows the
    // text.
    if (!ActiveWireBoost() || movement == nullptr)
    {
        return;
    }
    // Two units ahead of the runner: at x 10 facing left (forward x -1) the text stands at x 8.
    const Vector3 at =
        movement->transform().Position() + Vector3(2.0f * movement->transform().Forward().x, 0, 0);
    UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::Show, at, "WireBoost",
                                        Platform::Color(0.0f, 1.0f, 0.0f, 1.0f), 1.0f, NetRunner());
}

void WireAbility::ShowLooks(WireStates state)
{
    const Vector3 hook = Data().HookedPosition;
    Platform::LineRenderer* line = _lineRenderer.Get();
    WireHook* hookObject = _wireHook.Get();
    switch (state)
    {
    case WireStates::Ready:
    case WireStates::UnHookedWire:
        DisableWire();
        if (Platform::GameObject* model = _wireHookModel.Get())
        {
            model->SetActive(false);
        }
        break;
    case WireStates::ShotWire:
        if (line != nullptr)
        {
            line->SetEnabled(true);
        }
        if (hookObject != nullptr)
        {
            hookObject->gameObject().SetActive(true);
            hookObject->transform().SetPosition(hook);
        }
        if (Platform::GameObject* model = _wireHookModel.Get())
        {
            model->SetActive(true);
            model->transform().SetPosition(hook);
            model->transform().SetEulerAngles(Vector3(0.0f, 0.0f, -_wireShootAngle * Facing()));
        }
        break;
    case WireStates::HookedWire:
        if (line != nullptr)
        {
            // Enabled here too, so that the rope shows on a peer where ShowLooks did not run for
            // ShotWire.
            line->SetEnabled(true);
        }
        // The hit effect needs a hook object that was switched on by the shot; without one a peer
        // still gets the lasting effect at the hook point and the sound.
        if (hookObject != nullptr && hookObject->gameObject().ActiveSelf())
        {
            ShowPooledEffect(kHitEffect, hook);
        }
        // Taken from the pool only while none is held, so later latches move the same effect
        // instead of taking another.
        if (_hookEffect.Get() == nullptr)
        {
            if (Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager())
            {
                _hookEffect = pools->Get(kHookPointEffect);
            }
        }
        if (Platform::GameObject* effect = _hookEffect.Get())
        {
            effect->SetActive(true);
            effect->transform().SetPosition(hook);
        }
        Core::SoundManager::Instance().Play(kHookHitSound, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::Skip);
        _wireRopeSpring.Active();
        break;
    }
}

void WireAbility::HookMove()
{
    WireHook* hookObject = _wireHook.Get();
    if (hookObject == nullptr)
    {
        return;
    }
    const Vector3 hook = Data().HookedPosition;
    if (HasStateAuthority())
    {
        hookObject->transform().SetPosition(hook);
        return;
    }
    const Vector3 from = hookObject->transform().Position();
    const Vector3 toHook = hook - from;
    const Platform::Net::NetworkRunner* runner = NetRunner();
    const HeroMovementController* movement = Movement();
    // Within 0.1 of the recorded point the hook object stays where it is, which also keeps a
    // near-zero vector from being normalized below.
    if (toHook.Magnitude() < 0.1f || runner == nullptr || movement == nullptr)
    {
        return;
    }
    // Remote hooks are drawn slightly ahead of the last position received.
    const float renderTick = runner->RenderTime() / std::max(runner->DeltaTime(), 1e-6f);
    // How far the render time lies into its tick, from 0 up to 1. With a DeltaTime of 0.02 and a
    // RenderTime of 1.05, renderTick is 52.5 and the fraction 0.5; at a shooting speed of 30 the
    // hook is drawn 0.02 * 0.5 * 30 = 0.3 units past the recorded point.
    const float fraction = renderTick - std::floor(renderTick);
    hookObject->transform().SetPosition(
        hook + toHook.Normalized() * (runner->DeltaTime() * fraction * movement->WireShootingSpeed));
}

void WireAbility::WireLineUpdate()
{
    Platform::LineRenderer* line = _lineRenderer.Get();
    if (line == nullptr)
    {
        return;
    }
    const Vector3 hand = HandPosition();
    const Vector3 hook = Data().HookedPosition;
    // denorm_min is the smallest positive float, so this holds only for a velocity of exactly
    // zero; a spring that still moves keeps its wobble.
    if (std::fabs(_wireRopeSpring.Velocity()) < std::numeric_limits<float>::denorm_min())
    {
        _wireRopeSpring.Reset();
    }
    // The spring lays the rope's points from the hand to the hook, with its wobble.
    _wireRopeSpring.Update(Platform::Time::DeltaTime(), hand, hook);
}

void WireAbility::ShowPooledEffect(const char* key, const Vector3& at) const
{
    Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager();
    Platform::GameObject* effect = pools != nullptr ? pools->Get(key) : nullptr;
    if (effect != nullptr)
    {
        effect->transform().SetPosition(at);
        effect->SetActive(true);
    }
}

void WireAbility::DrawWireBoostRange(Platform::ShapeList& shapes) const
{
    const Vector3 hook = Data().HookedPosition;
    const Vector3 normal(0.0f, 0.0f, 1.0f);
    const float s = FacingSign();
    const float r = WIRE_INDICATOR_RADIOUS;
    shapes.DrawCircle(hook, normal, r, Platform::Color(0.0f, 1.0f, 1.0f, 1.0f), 1.0f);
    const float diagonal = std::cos(45.0f * Platform::Mathf::Deg2Rad);
    // A fixed mark at 45 degrees, independent of the boost windows: it points down and behind the
    // runner, (-0.71, -0.71) when facing right.
    shapes.DrawLine(hook,
                    hook + Vector3(-s * diagonal, -std::sin(45.0f * Platform::Mathf::Deg2Rad), 0.0f) * r,
                    Platform::Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f);
    // The point of angle x is hook + r (-s cos(s x), -s sin(s x)): x turns counter-clockwise from -x for a
    // runner facing +x and clockwise from +x for one facing -x.
    const auto edge = [s](float degrees)
    {
        const float x = degrees * Platform::Mathf::Deg2Rad;
        return Vector3(-s * std::cos(s * x), -s * std::sin(s * x), 0.0f);
    };
    const Platform::Color green(0.0f, 1.0f, 0.0f, 1.0f);
    const std::array<float, 4>& w = _wireBoostAngle;
    // The sweep carries the facing sign, so the windows mirror with the runner. For a window of 30
    // to 60, facing right starts at (-0.87, -0.5) and sweeps +30; facing left starts at (0.87,
    // -0.5) and sweeps -30. ValidWireBoost measures its angle the same way.
    shapes.DrawSolidArc(hook, normal, edge(w[0]), s * (w[1] - w[0]), r, green);
    shapes.DrawSolidArc(hook, normal, edge(w[2]), s * (w[3] - w[2]), r, green);
}

} // namespace Vantrel::Engine::Item

/*
 * Shows an arrow near the screen border while this object's renderer is out of view, and points it
 * at the owner. Showing and hiding follow the notifier's callbacks, set up in Awake, with the
 * current state read again on enable. Placement is polled instead: LateUpdate attaches the arrow
 * to the canvas once, then moves it to the point IndicatorEdgePoint gives for the direction from
 * the local runner to the owner. Subclasses adjust this through UsableLocalAgent and EdgeScale.
 */
#include "levelobjects/presentation/OffScreenIndicator.h"

#include "framework/core/IGamePhaseManager.h"
#include "levelobjects/presentation/IndicatorEdgePoint.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/session/SessionRunnerLookup.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Screen.h"
#include "platform/render/VisibilityNotifier.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine
{

// The canvas, notifier and mesh filter are left out of the list, since Awake looks them up for the
// copy itself.
OffScreenIndicator::OffScreenIndicator(const OffScreenIndicator& other)
    : Cloneable(other), Platform::EventListener<GamePhaseChangedEvent>(), Indicator(other.Indicator),
      RotationBase(other.RotationBase), Owner(other.Owner), Model(other.Model)
{
}

void OffScreenIndicator::Awake()
{
    _canvas = Platform::GameObject::Find(kCanvasName);
    _renderer = GetComponent<Platform::VisibilityNotifier>();
    _meshFilter = GetComponent<Platform::MeshFilter>();
    CopyModelMesh();
    if (Platform::VisibilityNotifier* notifier = _renderer.Get())
    {
        // With an owner that is missing or inactive in the hierarchy, becoming visible does not
        // hide the arrow.
        notifier->OnBecameVisible = [this]
        {
            if (Owner.Get() != nullptr && Owner->ActiveInHierarchy())
            {
                ShowIndicator(false);
            }
        };
        notifier->OnBecameInvisible = [this] { ShowIndicator(true); };
    }
    ApplyVisibility();
}

// Gives this object's filter the first mesh found under Model, passing over filters without a mesh
// and its own filter, which may lie in the same hierarchy. The mesh is shared with the model, and
// nothing changes when none is found.
void OffScreenIndicator::CopyModelMesh()
{
    Platform::MeshFilter* own = _meshFilter.Get();
    if (own == nullptr || Model.Get() == nullptr)
    {
        return;
    }
    for (Platform::MeshFilter* filter : Model->GetComponentsInChildren<Platform::MeshFilter>(true))
    {
        if (filter != own && filter->SharedMesh() != nullptr)
        {
            own->SetSharedMesh(filter->SharedMesh());
            return;
        }
    }
}

void OffScreenIndicator::OnEnable()
{
    // OnDisable hid the arrow, so the current state is read here without waiting for the
    // notifier's next callback.
    ApplyVisibility();
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void OffScreenIndicator::OnDisable()
{
    ShowIndicator(false);
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void OffScreenIndicator::OnDestroy()
{
    // The notifier may outlive this component; its callbacks must not reach it then.
    if (Platform::VisibilityNotifier* notifier = _renderer.Get())
    {
        notifier->OnBecameVisible = nullptr;
        notifier->OnBecameInvisible = nullptr;
    }
}

void OffScreenIndicator::OnEvent(const GamePhaseChangedEvent& event)
{
    // An event from another session is ignored, while one that names no source is accepted.
    if (event.Source != nullptr && event.Source != Runner())
    {
        return;
    }
    if (event.Phase == GamePhase::GameResult && _canvas.Get() != nullptr)
    {
        // This turns off the whole canvas object, and with it everything parented there, not just
        // this arrow.
        _canvas->SetActive(false);
    }
}

bool OffScreenIndicator::IsIndicatorShown() const
{
    return Indicator.Get() != nullptr && Indicator->ActiveSelf();
}

void OffScreenIndicator::ApplyVisibility()
{
    const Platform::VisibilityNotifier* notifier = _renderer.Get();
    // Without a notifier the object counts as out of view, so the arrow is shown.
    ShowIndicator(notifier == nullptr || !notifier->IsVisible());
}

void OffScreenIndicator::ShowIndicator(bool shown)
{
    if (Platform::GameObject* indicator = Indicator.Get())
    {
        indicator->SetActive(shown);
    }
}

// The owner's network object is asked first, so that in a process with several sessions the
// indicator follows its owner's. The general lookup serves owners that are missing, not networked
// or not attached to a runner.
Platform::Net::NetworkRunner* OffScreenIndicator::Runner() const
{
    if (Owner.Get() != nullptr)
    {
        if (auto* networked = Owner->GetComponentInParent<Platform::Net::NetworkObject>(true))
        {
            if (networked->Runner() != nullptr)
            {
                return networked->Runner();
            }
        }
    }
    return SessionRunnerLookup::Find();
}

IAgent* OffScreenIndicator::UsableLocalAgent(Platform::Net::NetworkRunner& runner) const
{
    return AgentManager::Get(runner.LocalPlayer());
}

void OffScreenIndicator::PlaceUnderCanvas()
{
    Platform::GameObject* indicator = Indicator.Get();
    // While the canvas or indicator is missing, _placed stays false and the next eligible
    // LateUpdate tries again.
    if (_placed || indicator == nullptr || _canvas.Get() == nullptr)
    {
        return;
    }
    Platform::Transform& arrow = indicator->transform();
    arrow.SetParent(&_canvas->transform(), false);
    // This is only a starting place at half the screen's height, such as (0, 540) on a 1080 pixel
    // screen, until the first edge position replaces it.
    arrow.SetLocalPosition({0.0f, static_cast<float>(Platform::Screen::Height()) * 0.5f, 0.0f});
    arrow.SetLocalRotation(Platform::Quaternion::Identity());
    arrow.SetLocalScale({0.5f, 0.5f, 0.5f});
    _placed = true;
}

void OffScreenIndicator::LateUpdate()
{
    Core::IGamePhaseManager* phases = MatchPhaseQuery::ValidPhaseManager();
    if (phases == nullptr)
    {
        return;
    }
    const GamePhase phase = phases->CurrentPhase();
    Platform::Net::NetworkRunner* runner = Runner();
    // Outside countdown and running, or before the local player is registered, the arrow is
    // neither attached nor moved.
    if ((phase != GamePhase::Countdown && phase != GamePhase::Running) || runner == nullptr ||
        PlayerManager::Get(runner->LocalPlayer()) == nullptr)
    {
        return;
    }
    // Attaching comes before the shown check, so a hidden arrow is already under the canvas when
    // it first appears.
    PlaceUnderCanvas();
    if (!IsIndicatorShown() || Owner.Get() == nullptr)
    {
        return;
    }
    IAgent* local = UsableLocalAgent(*runner);
    if (local == nullptr)
    {
        return;
    }
    const Platform::Vector3 from = local->AgentTransform().Position();
    const Platform::Vector3 to = Owner->transform().Position();
    // Depth is ignored. An owner 10 units straight to the left gives (-10, 0) and 180 degrees,
    // which on a 1600 pixel wide screen at scale 1 puts the arrow at x = -680, that is 85% of
    // -800.
    const float angle = IndicatorEdgePoint::AngleOf({to.x - from.x, to.y - from.y});
    if (Platform::Transform* rotation = RotationBase.Get())
    {
        // Only RotationBase turns; the indicator itself is just moved, so parts of it outside that
        // transform stay upright.
        rotation->SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, angle));
    }
    const Platform::Vector2 edge =
        IndicatorEdgePoint::For(angle, static_cast<float>(Platform::Screen::Width()),
                                static_cast<float>(Platform::Screen::Height()), EdgeScale());
    Indicator->transform().SetLocalPosition({edge.x, edge.y, 0.0f});
}

} // namespace Vantrel::Engine

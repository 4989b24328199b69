#pragma once

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/toolkit/EventListener.h"

namespace Vantrel::Platform
{
class GameObject;
class MeshFilter;
class Transform;
class VisibilityNotifier;
} // namespace Vantrel::Platform

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

class IAgent;

// An arrow at the screen's border that points at its Owner while the main camera does not show it. It sits
// on the indicated object next to the object's visibility notifier (the renderer's view test, which runs
// headless too) and a mesh filter that takes the shape of Model's first mesh. During the countdown and the
// race of the peer that shows it, the arrow moves under the shared "IndicatorCanvas" and each frame turns
// towards the Owner from the local player's runner and slides to the matching point of the screen's edge.
// The canvas is hidden for good when the match reaches its result.
class OffScreenIndicator : public Platform::Cloneable<OffScreenIndicator>,
                           public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    static constexpr const char* kCanvasName = "IndicatorCanvas";

    Platform::Ref<Platform::GameObject> Indicator;
    VANTREL_FIELD_NAMED(OffScreenIndicator, Indicator, "indicator");
    Platform::Ref<Platform::Transform> RotationBase;
    VANTREL_FIELD_NAMED(OffScreenIndicator, RotationBase, "rotationBase");
    Platform::Ref<Platform::GameObject> Owner;
    VANTREL_FIELD_NAMED(OffScreenIndicator, Owner, "owner");
    Platform::Ref<Platform::GameObject> Model;
    VANTREL_FIELD_NAMED(OffScreenIndicator, Model, "model");

    OffScreenIndicator() = default;
    OffScreenIndicator(const OffScreenIndicator& other);

    void OnEvent(const GamePhaseChangedEvent& event) override;

    Platform::GameObject* Canvas() const { return _canvas.Get(); }
    bool IsIndicatorShown() const;
    // Whether the arrow has been moved under the canvas.
    bool IsPlaced() const { return _placed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The local player's runner as far as this indicator may use it; null skips the frame.
    virtual IAgent* UsableLocalAgent(Platform::Net::NetworkRunner& runner) const;
    // The canvas scale the edge point is divided by (one: pixels).
    virtual Platform::Vector2 EdgeScale() const { return {1.0f, 1.0f}; }

    // The peer whose local player looks at the indicator: the Owner's session, else the scene's.
    Platform::Net::NetworkRunner* Runner() const;

private:
    void CopyModelMesh();
    void ApplyVisibility();
    void ShowIndicator(bool shown);
    void PlaceUnderCanvas();

    Platform::Ref<Platform::GameObject> _canvas;
    Platform::Ref<Platform::VisibilityNotifier> _renderer;
    Platform::Ref<Platform::MeshFilter> _meshFilter;
    bool _placed = false;
};

} // namespace Vantrel::Engine

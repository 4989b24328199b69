#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/LineRenderer.h"
#include "platform/toolkit/BlinkFeedback.h"

#include <functional>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::LevelObjects
{

// A laser's sight line: drawn each frame from the laser along its aim up to its length, stopped by the first
// solid thing of its mask, which it reports to its laser. It blinks while the laser warns.
class LineOfSight final : public Platform::Cloneable<LineOfSight>
{
public:
    using HitCallback = std::function<void()>;

    LineOfSight() = default;
    LineOfSight(const LineOfSight& other);

    // The hit callback, the reach and the mask; `session` names the peer whose runners the line sees.
    void Init(HitCallback onLineOfSightHit, float lineMaxLength, int lineOfSightCollisionMask,
              const Platform::Net::NetworkRunner* session = nullptr);
    // Draws the line at full length along the aim, without a ray.
    void SetLine();
    void Blinking(bool value);
    bool IsBlinking() const;

    const Platform::Vector3& CurLineDirection() const { return _curLineDirection; }
    void SetCurLineDirection(const Platform::Vector3& direction) { _curLineDirection = direction; }
    float LineMaxLength() const { return _lineMaxLength; }
    Platform::LineRenderer* Line() const { return _lineRenderer.Get(); }
    // The line's drawn end.
    Platform::Vector3 LineEnd() const;

    // The ray and the line of one frame (run each frame while enabled).
    void DrawLineOfSight();

protected:
    void Start() override;
    void Update() override { DrawLineOfSight(); }
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void DrawTo(const Platform::Vector3& end);

    Platform::Ref<Platform::LineRenderer> _lineRenderer;
    float _lineStartWidth = 0.05f;
    float _lineEndWidth = 0.05f;
    int _lineOfSightCollisionMask = 0;
    float _lineMaxLength = 10.0f;
    Platform::Color _lineColor{1.0f, 0.0f, 0.0f, 1.0f};
    Platform::Ref<Platform::BlinkFeedback> _blink;
    HitCallback _onLineOfSightHit;
    Platform::Vector3 _curLineDirection{0.0f, 1.0f, 0.0f};
    const Platform::Net::NetworkRunner* _session = nullptr;

    VANTREL_FIELD_NAMED(LineOfSight, _lineRenderer, "lineRenderer");
    VANTREL_FIELD_NAMED(LineOfSight, _lineStartWidth, "lineStartWidth");
    VANTREL_FIELD_NAMED(LineOfSight, _lineEndWidth, "lineEndWidth");
    VANTREL_FIELD_NAMED(LineOfSight, _blink, "blink");
};

} // namespace Vantrel::Engine::LevelObjects

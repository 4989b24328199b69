#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

#include <array>
#include <set>
#include <vector>

namespace Vantrel::Platform
{
class Collider;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

class VTObject;

// Finds the best target for a character: the objects in a sphere around the scan centre that lie inside
// the vision cone of the character's facing, in sight (no obstacle between), within the scan radius and not
// hiding, nearest first. It can rescan by itself at an interval and keeps a target while it stays close.
// Each peer detects for itself.
class TargetDetector : public Platform::Cloneable<TargetDetector>
{
public:
    static constexpr std::size_t kHitSlots = 10;

    VTObject* CurrentTarget = nullptr;
    std::set<VTObject*> ExcludedTargets;
    Platform::Ref<Platform::Transform> Origin;
    float VisionAngle = 20.0f;
    Platform::Vector3 Offset;
    int TargetsMask = ~0;
    int ObstacleMask = 0;
    float ScanRadius = 15.0f;
    float ResetThreshold = 10.0f;
    bool SearchAutomatically = false;
    float DurationBetweenScans = 1.0f;
    int OverlapMaximum = 10;

    TargetDetector() = default;
    TargetDetector(const TargetDetector& other);

    Platform::Vector3 Center() const;
    const std::vector<VTObject*>& PotentialTargets() const { return _potentialTargets; }
    VTObject* OriginObject() const { return _origin.Get(); }
    void SetOriginObject(VTObject* origin) { _origin = Platform::Ref<VTObject>(origin); }

    virtual void Initialization();
    void ResetTarget() { CurrentTarget = nullptr; }
    // Scans at once (recording the current target as excluded first when asked).
    VTObject* NextTarget(bool ignoreCurrent);
    // Scans when the interval has passed and the current target is not kept.
    virtual void ScanIfNeeded();
    bool ScanForTargets() { return ScanForTargets(Platform::Vector3(), nullptr); }
    // The scan; candidates are sorted by their distance from the centre plus sortOffset.
    bool ScanForTargets(const Platform::Vector3& sortOffset, VTObject* ignoreCharacter);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    bool KeepsCurrentTarget() const;

    std::vector<VTObject*> _potentialTargets;
    float _lastScanTimestamp = 0.0f;
    std::array<Platform::Collider*, kHitSlots> _hits{};
    Platform::Ref<VTObject> _origin;
};

} // namespace Vantrel::Engine

/*
 * Picks the nearest VTObject around a point that passes the tests for view angle, obstacles and
 * hiding, and holds it in CurrentTarget. OnEnable and Update scan by themselves when
 * SearchAutomatically is set, at most once per DurationBetweenScans and not while the current
 * target is still good enough; NextTarget scans at once. Both ways end in ScanForTargets, which
 * filters the physics hits into _potentialTargets and sorts them by distance. The hit buffer and
 * the list are reused between scans, so their content belongs to the latest scan only.
 */
#include "skills/detect/TargetDetector.h"

#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "skills/detect/IObjectOrientation.h"
#include "skills/detect/IUndetectableAbility.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace Vantrel::Engine
{
namespace
{

// Below this distance no direction can be computed: the division is skipped, the direction stays
// zero and no obstacle ray is cast.
constexpr float kMinLength = 1e-5f;

// Walks up the parents from t; the root itself counts as being under itself.
bool IsUnder(const Platform::Transform& t, const Platform::Transform& root)
{
    for (const Platform::Transform* at = &t; at != nullptr; at = at->Parent())
    {
        if (at == &root)
        {
            return true;
        }
    }
    return false;
}

// Angle in degrees. A vector of almost no length gives 0, so a target right at the centre counts
// as straight ahead. The clamp keeps a quotient that rounding pushed just past 1 from making acos
// return NaN.
float AngleBetween(const Platform::Vector3& a, const Platform::Vector3& b)
{
    const float lengths = a.Magnitude() * b.Magnitude();
    if (lengths < 1e-15f)
    {
        return 0.0f;
    }
    return std::acos(std::clamp(Platform::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f)) * 180.0f /
           std::numbers::pi_v<float>;
}

bool HidesItself(const VTObject& candidate)
{
    for (IUndetectableAbility* hiding :
         candidate.gameObject().GetComponentsInChildren<IUndetectableAbility>(true))
    {
        if (hiding->IsUndetectable())
        {
            return true;
        }
    }
    return false;
}

} // namespace

// Copies the settings but not the running state: the current target, exclusions, hits and scan
// time are left out, and so is _origin, which Start looks up among the copy's own parents.
TargetDetector::TargetDetector(const TargetDetector& other)
    : Cloneable(other), Origin(other.Origin), VisionAngle(other.VisionAngle), Offset(other.Offset),
      TargetsMask(other.TargetsMask), ObstacleMask(other.ObstacleMask), ScanRadius(other.ScanRadius),
      ResetThreshold(other.ResetThreshold), SearchAutomatically(other.SearchAutomatically),
      DurationBetweenScans(other.DurationBetweenScans), OverlapMaximum(other.OverlapMaximum)
{
}

Platform::Vector3 TargetDetector::Center() const
{
    return transform().Position() + Offset;
}

void TargetDetector::Start()
{
    // Without a VTObject above it the detector keeps the Origin it was given and has no
    // orientation to test the view angle against.
    if (VTObject* origin = GetComponentInParent<VTObject>(true))
    {
        _origin = Platform::Ref<VTObject>(origin);
        Origin = Platform::Ref<Platform::Transform>(&origin->transform());
    }
}

void TargetDetector::OnEnable()
{
    Initialization();
    if (SearchAutomatically)
    {
        ScanIfNeeded();
    }
}

void TargetDetector::Update()
{
    if (SearchAutomatically)
    {
        ScanIfNeeded();
    }
}

void TargetDetector::Initialization()
{
    ExcludedTargets.clear();
    _potentialTargets.clear();
    _hits.fill(nullptr);
    ResetTarget();
}

VTObject* TargetDetector::NextTarget(bool ignoreCurrent)
{
    if (ignoreCurrent && CurrentTarget != nullptr)
    {
        ExcludedTargets.insert(CurrentTarget);
    }
    ScanForTargets();
    // Stamping the time makes the automatic search wait a full interval after a scan made on
    // request.
    _lastScanTimestamp = Platform::Time::GetTime();
    return CurrentTarget;
}

bool TargetDetector::KeepsCurrentTarget() const
{
    if (CurrentTarget == nullptr)
    {
        return false;
    }
    const int layer = CurrentTarget->gameObject().Layer();
    // The range check keeps the shift defined; layer 8, for example, tests bit 256 of the mask. A
    // target moved to a layer outside TargetsMask is given up at the next due check.
    const bool targetable = layer >= 0 && layer < 32 && (TargetsMask & (1 << layer)) != 0;
    // Measured against ResetThreshold, not ScanRadius, and without the angle and obstacle tests,
    // so a chosen target is kept after it leaves the view cone.
    return targetable && (CurrentTarget->transform().Position() - Center()).Magnitude() <= ResetThreshold;
}

void TargetDetector::ScanIfNeeded()
{
    const float now = Platform::Time::GetTime();
    // Keeping the target does not renew the timestamp, so once the interval has passed, the first
    // update that finds the target lost scans at once.
    if (now - _lastScanTimestamp < DurationBetweenScans || KeepsCurrentTarget())
    {
        return;
    }
    ScanForTargets();
    _lastScanTimestamp = now;
}

bool TargetDetector::ScanForTargets(const Platform::Vector3& sortOffset, VTObject* ignoreCharacter)
{
    // Cleared first, so each early return below leaves no target behind.
    CurrentTarget = nullptr;
    _potentialTargets.clear();
    std::set<VTObject*> seen;
    const Platform::Vector3 center = Center();
    const int count = Platform::Physics::OverlapSphereNonAlloc(
        center, ScanRadius, std::span<Platform::Collider*>(_hits), TargetsMask);
    if (count <= 0)
    {
        return false;
    }
    if (ignoreCharacter != nullptr)
    {
        // Entering the ignored character as already seen makes the duplicate check below drop all
        // its colliders.
        seen.insert(ignoreCharacter);
    }
    const Platform::Transform* origin = Origin.Get();
    const IObjectOrientation* orientation =
        _origin.Get() != nullptr ? _origin->FindAbility<IObjectOrientation>() : nullptr;
    // Stays within the hits found, the buffer and the configured maximum: 12 hits with a maximum
    // of 5 examine 5. The cut comes before the sort, so it follows the order of the physics query,
    // not distance.
    const int examined = std::min({OverlapMaximum, count, static_cast<int>(kHitSlots)});
    for (int i = 0; i < examined; ++i)
    {
        Platform::Collider* hit = _hits[static_cast<std::size_t>(i)];
        if (hit == nullptr || (origin != nullptr && IsUnder(hit->transform(), *origin)))
        {
            continue;
        }
        VTObject* candidate = hit->GetComponentInParent<VTObject>(true);
        // An object with several colliders is entered once and judged by the first of them in the
        // hit list.
        if (candidate == nullptr || !seen.insert(candidate).second)
        {
            continue;
        }
        const Platform::Vector3 towards = hit->transform().Position() - center;
        const float distance = towards.Magnitude();
        const Platform::Vector3 direction = distance > kMinLength ? towards / distance : Platform::Vector3();
        // VisionAngle is the full width of the cone: 90 allows less than 45 degrees to either
        // side, and exactly 45 is out.
        if (orientation != nullptr &&
            AngleBetween(direction, orientation->ModelDirection()) >= VisionAngle / 2.0f)
        {
            continue;
        }
        // The ray ends at the hit's position, so an obstacle behind the target does not count. An
        // ObstacleMask of 0 turns the test off.
        if (ObstacleMask != 0 && distance > kMinLength &&
            Platform::Physics::Raycast(center, direction, distance, ObstacleMask))
        {
            continue;
        }
        // The sphere also finds colliders that merely reach into it: with a radius of 5, one whose
        // position is 5.5 away is dropped here.
        if (distance > ScanRadius || HidesItself(*candidate))
        {
            continue;
        }
        _potentialTargets.push_back(candidate);
    }
    if (_potentialTargets.empty())
    {
        return false;
    }
    // The offset moves only the point that distances are sorted from, not the area searched.
    // Squared distances give the same order without a square root.
    const Platform::Vector3 sortCenter = center + sortOffset;
    std::sort(_potentialTargets.begin(), _potentialTargets.end(),
              [&](const VTObject* a, const VTObject* b)
              {
                  return (a->transform().Position() - sortCenter).SqrMagnitude() <
                         (b->transform().Position() - sortCenter).SqrMagnitude();
              });
    CurrentTarget = _potentialTargets.front();
    return true;
}

} // namespace Vantrel::Engine

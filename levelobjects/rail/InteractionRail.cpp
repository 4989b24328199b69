/*
 * Holds one rail's geometry, the objects that ride it and the time it started, and computes places
 * from these instead of moving riders step by step. SetUserData fixes the two ends and the pass
 * time, AddStartObject records riders where they stand, and StartRail sets the clock. PositionOf
 * then hands the first pass and the network to RailPass, while GetTargetPosition gives the point
 * within a single pass. Because nothing accumulates, the same rail can be asked for the simulation
 * time and the render time in any order.
 */
#include "levelobjects/rail/InteractionRail.h"

#include "framework/debug/DebugPrint.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/rail/IRailNetwork.h"
#include "levelobjects/rail/InteractionRailManager.h"
#include "levelobjects/rail/RailPass.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vantrel::Engine
{
namespace
{

// The network of a rail without a manager: nothing continues it.
class LoneRail final : public IRailNetwork
{
public:
    const InteractionRail* RailStartingAt(const Platform::Vector2Int&) const override { return nullptr; }
    const InteractionRail* RailEndingAt(const Platform::Vector2Int&) const override { return nullptr; }
};

// Network() returns a reference to this object, so it has to outlive the call; it has no state and
// is shared by all rails without a manager.
const LoneRail kLoneRail;

// Widens to 64 bits before subtracting, so cells far apart do not overflow int.
float Distance(const Platform::Vector2Int& a, const Platform::Vector2Int& b)
{
    const auto dx = static_cast<float>(static_cast<std::int64_t>(b.x) - a.x);
    const auto dy = static_cast<float>(static_cast<std::int64_t>(b.y) - a.y);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

// A save without a grid starts at the default cell, and one without a target ends where it starts,
// which gives a pass time of 0. From (0, 0) to (3, 4) the length is 5, so at 4 cells per second a
// pass takes 1.25 s.
void InteractionRail::SetUserData(const UserLevelEditor::UserInteractionRailSave& save)
{
    _startGrid = save.Grid ? Platform::Vector2Int(*save.Grid) : Platform::Vector2Int();
    _nextGrid = save.TargetGrid ? Platform::Vector2Int(*save.TargetGrid) : _startGrid;
    _patrolTime = Distance(_startGrid, _nextGrid) * (1.0f / PatrolSpeed);
    const Platform::Vector3 offset(static_cast<float>(static_cast<std::int64_t>(_nextGrid.x) - _startGrid.x),
                                   static_cast<float>(static_cast<std::int64_t>(_nextGrid.y) - _startGrid.y),
                                   0.0f);
    if (Platform::LineRenderer* line = _railLine.Get())
    {
        std::vector<Platform::Vector3> points = line->Positions();
        // Makes room for the second point when the line has fewer; points beyond it are kept as
        // they are.
        points.resize(std::max<std::size_t>(points.size(), 2));
        points[1] = offset;
        line->SetPositions(std::move(points));
    }
    if (Platform::Transform* end = _endPoint.Get())
    {
        end->SetLocalPosition(offset);
    }
}

void InteractionRail::SetManager(InteractionRailManager* manager)
{
    _manager = manager;
}

const IRailNetwork& InteractionRail::Network() const
{
    const InteractionRailManager* manager = _manager.Get();
    return manager != nullptr ? static_cast<const IRailNetwork&>(*manager) : kLoneRail;
}

// The manager files the rail under this cell, so it must be rounded the same way as the cell an
// object is placed on. A rail from (1, 1) to (4, 1) has its centre at (2, 1), although its exact
// midpoint is at x = 2.5.
Platform::Vector2Int InteractionRail::GetCenter() const
{
    return Platform::Vector2Int(
        static_cast<int>((static_cast<std::int64_t>(_startGrid.x) + _nextGrid.x) / 2),
        static_cast<int>((static_cast<std::int64_t>(_startGrid.y) + _nextGrid.y) / 2));
}

// Compares the way through the cell with the direct way. On a rail from (0, 0) to (4, 0), cell (1,
// 0) gives 3 + 1 - 4 = 0, while (1, 1) gives about 0.58 and is off the rail.
bool InteractionRail::IsOnRail(const Platform::Vector2Int& cell) const
{
    return Distance(cell, _nextGrid) + Distance(cell, _startGrid) - Distance(_startGrid, _nextGrid) == 0.0f;
}

void InteractionRail::AddStartObject(Platform::GameObject& target, RailObjectMode mode)
{
    const bool known =
        std::any_of(_startObjects.begin(), _startObjects.end(),
                    [&](const StartObjectInfo& s) { return s.Target.Get() == &target.transform(); });
    if (known)
    {
        Core::DebugPrint::LogError("InteractionRail", target.Name() + " is on this rail already.");
        return;
    }
    StartObjectInfo info;
    info.Target = &target.transform();
    // Null for an object that is no platform; the later steps choose by this how the object is
    // moved.
    info.Platform = target.GetComponent<PlatformObject>();
    info.Mode = mode;
    // PutBack returns the object to this position, so add it before anything has moved it from its
    // level place.
    info.Position = target.transform().Position();
    _startObjects.push_back(std::move(info));
}

void InteractionRail::PutBack()
{
    for (const StartObjectInfo& start : _startObjects)
    {
        if (PlatformObject* platform = start.Platform.Get())
        {
            // Drops the route set by StartRail first, so it no longer answers for a platform that
            // is being put back.
            platform->SetRailRoute({});
            platform->FixedUpdateFromRail(start.Position);
            platform->RenderFromRail(start.Position);
        }
        if (Platform::Transform* target = start.Target.Get())
        {
            target->SetPosition(start.Position);
        }
    }
}

// Leaves the rail's enabled state alone; ResetRail is the call that stops it, and that one keeps
// the objects for the next start.
void InteractionRail::ClearStartObjects()
{
    PutBack();
    _startObjects.clear();
}

void InteractionRail::ResetRail()
{
    _isRailEnabled = false;
    PutBack();
}

// Dates the pass back by half its length, so it is half done at the start. With a start at 10 s
// and a pass of 2 s it began at 9 s, and (10 - 9) / 2 = 0.5. Reversed riders begin at the same
// point, as 1 - 0.5 is 0.5 too.
RailObjectInfo InteractionRail::FirstPass(RailObjectMode mode) const
{
    return RailObjectInfo{mode, _startTime - _patrolTime * 0.5f, this};
}

Platform::Vector3 InteractionRail::PositionOf(std::size_t index, float time) const
{
    // An index out of range throws here, so callers stay within StartObjects().
    const StartObjectInfo& start = _startObjects.at(index);
    if (!_isRailEnabled)
    {
        return start.Position;
    }
    // Before the start the rider waits at the midpoint, so the first tick carries nobody by a jump.
    return RailPass::PositionAt(FirstPass(start.Mode), std::max(time, _startTime), Network());
}

void InteractionRail::StartRail(float time)
{
    _isRailEnabled = true;
    _startTime = time;
    Platform::Ref<InteractionRail> self(this);
    for (std::size_t i = 0; i < _startObjects.size(); ++i)
    {
        if (PlatformObject* platform = _startObjects[i].Platform.Get())
        {
            // The route keeps a Ref and an index, not a pointer into _startObjects, because the
            // list can grow or be cleared while the platform still holds the route. It checks all
            // of this again at each call and answers nullopt once the rail is gone, stopped or
            // shorter than the index.
            platform->SetRailRoute(
                [self, i](float at) -> std::optional<Platform::Vector3>
                {
                    const InteractionRail* rail = self.Get();
                    if (rail == nullptr || !rail->_isRailEnabled || i >= rail->_startObjects.size())
                    {
                        return std::nullopt;
                    }
                    return rail->PositionOf(i, at);
                });
        }
    }
}

void InteractionRail::UpdateInteractionRail(float time)
{
    if (!_isRailEnabled)
    {
        return;
    }
    for (std::size_t i = 0; i < _startObjects.size(); ++i)
    {
        if (PlatformObject* platform = _startObjects[i].Platform.Get())
        {
            platform->FixedUpdateFromRail(PositionOf(i, time));
        }
    }
}

void InteractionRail::RenderInteractionRail(float time)
{
    if (!_isRailEnabled)
    {
        return;
    }
    for (std::size_t i = 0; i < _startObjects.size(); ++i)
    {
        const Platform::Vector3 position = PositionOf(i, time);
        if (PlatformObject* platform = _startObjects[i].Platform.Get())
        {
            platform->RenderFromRail(position);
        }
        else if (Platform::Transform* target = _startObjects[i].Target.Get())
        {
            target->SetPosition(position);
        }
    }
}

Platform::Vector3 InteractionRail::GetTargetPosition(const RailObjectInfo& info, float time) const
{
    const Platform::Vector3 origin = transform().Position();
    // Guards the division below for a rail without length.
    if (!(_patrolTime > 0.0f))
    {
        return origin;
    }
    float u = (time - info.StartTime) / _patrolTime;
    // A quarter into the pass, u is 0.25 forwards and 0.75 reversed. Clamping comes after the
    // flip, so a reversed rider waits at the end cell before its pass and rests at the start cell
    // after it.
    if (info.Mode == RailObjectMode::Reversed)
    {
        u = 1.0f - u;
    }
    u = std::clamp(u, 0.0f, 1.0f);
    // Measured from the rail's own transform, not from the start cell, so the transform must stand
    // at the start of the track; z is the transform's throughout.
    return Platform::Vector3(
        origin.x + u * static_cast<float>(static_cast<std::int64_t>(_nextGrid.x) - _startGrid.x),
        origin.y + u * static_cast<float>(static_cast<std::int64_t>(_nextGrid.y) - _startGrid.y), origin.z);
}

} // namespace Vantrel::Engine

/*
 * Turns the phase events of the event bus into text about the placed level objects. A countdown or
 * a round result leads OnEvent to Print, which finds the level spawner, walks its grid and asks
 * Describe for each object that still exists. Describe makes its own walks over the object's
 * parts, one to count them and one to digest their pose, and adds the kind's own state at the end.
 * No state is kept between reports apart from the output stream, which must outlive the report.
 */
#include "app/race/LevelObjectReport.h"

#include "app/race/LevelObjectStateText.h"

#include "framework/core/VT.h"
#include "levelobjects/build/LevelSpawner.h"
#include "match/core/modes/GamePhase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/toolkit/EventBus.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Vantrel::App
{

namespace
{

// Hundredths, so that the last bits of a float computed alike on every peer do not tell peers apart.
std::int64_t Hundredths(float value)
{
    // Rounds to the nearest whole, halves away from zero: 1.234 gives 123, and -0.004 gives 0, the
    // same word as 0.004.
    return static_cast<std::int64_t>(std::lround(static_cast<double>(value) * 100.0));
}

// FNV-1a over the words of every part, depth first: whether it is active and, for an active part, its
// local place and turn.
class PoseDigest
{
public:
    void Add(std::int64_t word)
    {
        // The bytes are taken by shifting, lowest first, so the digest does not depend on the
        // machine's byte order. The word 1 feeds 1 and then seven zeros.
        for (int i = 0; i < 8; ++i)
        {
            _hash ^= static_cast<std::uint64_t>(word >> (8 * i)) & 0xFFu;
            _hash *= 0x100000001B3ull;
        }
    }
    void Add(const Platform::Transform& part)
    {
        // A hidden part shows nothing: where it was last shown does not count.
        if (!part.gameObject().ActiveSelf())
        {
            // The walk ends here, so a change below a hidden part leaves the digest alone. This is
            // also why the part's own flag is enough: its parents up to the root were found active
            // on the way down.
            Add(0);
            return;
        }
        Add(1);
        const Platform::Vector3& at = part.LocalPosition();
        Add(Hundredths(at.x));
        Add(Hundredths(at.y));
        Add(Hundredths(at.z));
        // q and -q are the same turn.
        Platform::Quaternion turn = part.LocalRotation();
        if (turn.w < 0.0f)
        {
            // Without this, peers holding opposite signs of one turn would differ: (0, 0, -0.71,
            // -0.71) becomes (0, 0, 0.71, 0.71) and feeds 0, 0, 71, 71.
            turn = Platform::Quaternion(-turn.x, -turn.y, -turn.z, -turn.w);
        }
        Add(Hundredths(turn.x));
        Add(Hundredths(turn.y));
        Add(Hundredths(turn.z));
        Add(Hundredths(turn.w));
        for (std::size_t i = 0; i < part.ChildCount(); ++i)
        {
            // Children are fed in sibling order, so the same parts in another order give another
            // digest.
            Add(part.GetChild(i));
        }
    }
    // Folds the upper half into the lower one, so that all 64 bits count in the eight hex digits
    // printed.
    std::uint32_t Value() const { return static_cast<std::uint32_t>(_hash ^ (_hash >> 32)); }

private:
    std::uint64_t _hash = 0xCBF29CE484222325ull;
};

void CountParts(const Platform::Transform& part, int& active, int& total)
{
    ++total;
    // Unlike the digest, the count goes on below hidden parts: a root with a hidden child that has
    // one child itself gives 1 of 3.
    active += part.gameObject().ActiveInHierarchy() ? 1 : 0;
    for (std::size_t i = 0; i < part.ChildCount(); ++i)
    {
        CountParts(part.GetChild(i), active, total);
    }
}

} // namespace

LevelObjectReport::LevelObjectReport(std::ostream& out) : _out(out)
{
    Platform::EventBus::Register<Engine::GamePhaseChangedEvent>(*this);
}

LevelObjectReport::~LevelObjectReport()
{
    Platform::EventBus::Unregister<Engine::GamePhaseChangedEvent>(*this);
}

void LevelObjectReport::OnEvent(const Engine::GamePhaseChangedEvent& event)
{
    if (event.Phase == Engine::GamePhase::Countdown)
    {
        Print("objects round ");
    }
    else if (event.Phase == Engine::GamePhase::RoundResult)
    {
        Print("objects at the round's end ");
    }
}

std::string LevelObjectReport::Describe(const Platform::Transform& object)
{
    int active = 0;
    int parts = 0;
    CountParts(object, active, parts);
    int on = 0;
    int colliders = 0;
    for (const Platform::Collider* collider :
         object.gameObject().GetComponentsInChildren<Platform::Collider>(true))
    {
        ++colliders;
        // An enabled collider under a hidden part is counted in the total but not as on.
        on += collider->Enabled() && collider->gameObject().ActiveInHierarchy() ? 1 : 0;
    }
    PoseDigest digest;
    digest.Add(object);
    const Platform::Vector3 at = object.Position();
    char line[256];
    std::snprintf(line, sizeof line, "%s at %.2f,%.2f shown %d/%d colliders %d/%d pose %08x",
                  object.gameObject().Name().c_str(), static_cast<double>(at.x), static_cast<double>(at.y),
                  active, parts, on, colliders, digest.Value());
    // Appended outside the fixed buffer, so a long object name cannot cut the state off.
    const std::string state = LevelObjectStateText::Of(object.gameObject());
    return state.empty() ? std::string(line) : std::string(line) + " " + state;
}

void LevelObjectReport::Print(const char* heading)
{
    const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
    const int round = phases != nullptr ? phases->CurrentRound() : 0;
    const auto* spawner = Platform::Object::FindObjectOfType<Engine::UserLevelEditor::LevelSpawner>(true);
    if (spawner == nullptr)
    {
        _out << heading << round << ": no level\n" << std::flush;
        return;
    }
    const auto& objects = spawner->InteractionsByGrid();
    std::string text = heading + std::to_string(round) + ": " + std::to_string(objects.size()) + "\n";
    for (const auto& [cell, object] : objects)
    {
        const Platform::Transform* placed = object.Get();
        // An object destroyed since the level was built keeps its line, so the lines still match
        // the count in the heading.
        text += "object " + std::to_string(cell.first) + "," + std::to_string(cell.second) + " " +
                (placed != nullptr ? Describe(*placed) : std::string("gone")) + "\n";
    }
    _out << text << std::flush;
}

} // namespace Vantrel::App

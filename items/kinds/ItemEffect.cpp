/*
 * Holds what the item effects share: the tick split between authority and followers, level data
 * parsing, the hit metric, end effects and straight flight. For the flight, LaunchStraight stores
 * a velocity in the networked record, FlyStraight advances it on the authority and places the
 * object on each peer, and OnFlightContact stops it or passes the contact on. A stop is kept
 * twice: in EffectState for everyone and in _stoppedHere for this peer alone, which halts the
 * object here before the networked state arrives.
 */
#include "items/kinds/ItemEffect.h"

#include "data/tables/BuffType.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/metrics/MetricItemHit.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/StringExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/SnapshotInterpolation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "skills/effect/EffectFlight.h"
#include "skills/heroes/SkillLevelValues.h"

#include <cmath>
#include <numbers>

namespace Vantrel::Engine
{
namespace
{

constexpr std::string_view LogTag = "Item";

// Names the effect in the data error logs by the ids in its record, which are there even when the
// row itself was not found.
std::string Which(const VTNetworkEffect& effect)
{
    const VTEffectData& data = effect.NetworkData.Get();
    return "effect row " + std::to_string(data.EffectDataId) + " (skill " + std::to_string(data.SkillId) +
           ", level " + std::to_string(data.SkillLevel) + ")";
}

} // namespace

void ItemEffect::Spawned()
{
    VTNetworkEffect::Spawned();
    if (!HasLevelData())
    {
        // The text tells the two cases apart: "no effect row ..." when the row is missing, "no
        // level data for effect row ..." when only the level is.
        Core::DebugPrint::LogError(LogTag, std::string("data error: no ") +
                                               (EffectRow() == nullptr ? "" : "level data for ") +
                                               Which(*this) + "; the effect does nothing on this peer");
    }
}

void ItemEffect::FixedUpdateNetwork()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return;
    }
    // The authority runs the full base tick even without level data, so that the effect still
    // comes to its end.
    if (HasStateAuthority())
    {
        VTNetworkEffect::FixedUpdateNetwork();
        return;
    }
    // A peer without the effect's data follows nothing of it: the state authority still runs and ends it.
    if (!HasLevelData())
    {
        return;
    }
    // A re-run tick repeats nothing of an effect: its steps follow the state authority's record.
    if (runner->IsForward())
    {
        // Both ends of the snapshot are the current tick, so FollowTick gets one exact tick and no
        // span to blend over.
        Platform::Net::SnapshotInterpolation now;
        now.From = runner->Tick();
        now.To = runner->Tick();
        FollowTick(now);
    }
}

std::vector<Data::BuffType> ItemEffect::LevelBuffTypes(const std::string& key) const
{
    std::vector<Data::BuffType> types;
    const std::string text = Tools::JsonValueExtension::Get(SkillLevelData(), key);
    // The views below point into text, which therefore has to stay alive and unchanged for the
    // whole loop.
    std::string_view rest = text;
    while (!rest.empty())
    {
        const std::size_t comma = rest.find(',');
        // Without a comma, substr takes the whole rest and the next line empties it, which ends
        // the loop. "A, ,B" gives "A", an empty piece that is skipped, and "B"; order and
        // duplicates are kept.
        const std::string_view name = Tools::StringExtensions::Trim(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (name.empty())
        {
            continue;
        }
        if (const auto type = Data::EnumFromName<Data::BuffType>(name))
        {
            types.push_back(*type);
        }
        else
        {
            Core::DebugPrint::LogError(LogTag, "data error: \"" + key + "\" of " + Which(*this) +
                                                   " names \"" + std::string(name) +
                                                   "\", which is no buff type; skipped");
        }
    }
    return types;
}

void ItemEffect::WriteItemHit(bool hit) const
{
    // Only a headless process with state authority writes the metric, so one effect is not counted
    // again by its followers. A miss is written too, as 0.
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        if (HasStateAuthority())
        {
            Core::VTMetricsManager::Instance().WriteMetrics<Core::MetricItemHit>(
                OwnerPlayer(), hit ? 1.0f : 0.0f,
                {Core::VTMetricDimension::New("item_id", std::to_string(ItemId()))});
        }
    }
    else
    {
        (void)hit;
    }
}

void ItemEffect::SpawnEndEffect(Platform::Net::NetworkRunner& runner, const Platform::Quaternion& rotation,
                                int itemId, std::string_view what)
{
    const Data::EffectData* row = EffectRow();
    // An end effect id of 0 means the row has none, which is no error and is not logged.
    if (row == nullptr || row->EndEffectId == 0)
    {
        return;
    }
    const auto* endRow = Data::DataManager::Instance().EffectData().Find(row->EndEffectId);
    Core::INetworkObjectPoolManager* pools = Core::VT::NetworkObjectPoolManager();
    // A missing row, a missing pool manager and a pool without the template all end up as null and
    // share the one log line below.
    Platform::GameObject* end = endRow != nullptr && *endRow != nullptr && pools != nullptr
                                    ? pools->Get((*endRow)->EffectPath)
                                    : nullptr;
    if (end == nullptr)
    {
        Core::DebugPrint::LogError(LogTag, std::string(what) + " of effect row " + std::to_string(row->ID) +
                                               ": no template for its end effect " +
                                               std::to_string(row->EndEffectId));
        return;
    }
    // The values are copied into locals so that the spawn callback captures them and not this
    // effect, which is about to end.
    const int endEffectId = row->EndEffectId;
    const int level = NetworkData.Get().SkillLevel;
    const Data::SkillData* skill = SkillRow();
    const Platform::Vector3 at = transform().Position();
    runner.Spawn(*end, at, rotation, Object()->InputAuthority(),
                 [=](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& spawned)
                 {
                     if (auto* effect = spawned.GetComponent<VTNetworkEffect>())
                     {
                         effect->SetData(nullptr, endEffectId, itemId, level, skill, at);
                     }
                 });
}

void ItemEffect::SetFlightSpeed(float speed)
{
    // The record is read whole, changed and written back, which keeps its other fields.
    // InitialSpeed is a velocity and not a number: direction (1, 0, 0) at speed 12 is stored as
    // (12, 0, 0).
    VTEffectData data = NetworkData.Get();
    data.InitialSpeed = data.Direction * speed;
    NetworkData = data;
}

void ItemEffect::LaunchStraight(Platform::Net::Networked<Platform::Net::TickTimer>& activation,
                                float activationDelay)
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (HasStateAuthority() && runner != nullptr)
    {
        activation = Platform::Net::TickTimer::CreateFromSeconds(*runner, activationDelay);
        SetFlightSpeed(SkillLevelValues::Float(SkillLevelData(), "move_speed"));
    }
    // Cleared on each peer and not just the authority, or a reused object would stay frozen where
    // its last flight stopped.
    _stoppedHere = false;
}

void ItemEffect::FlyStraight()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (EffectRow() == nullptr || runner == nullptr || EffectState.Get() == VTEffectState::Hit ||
        _stoppedHere)
    {
        return;
    }
    VTEffectData data = NetworkData.Get();
    if (HasStateAuthority())
    {
        // The stored velocity already holds the direction, so the tick length is the only factor:
        // (12, 0, 0) over 0.02 s moves 0.24 along x.
        data.Position = EffectFlight::Advance(data.Position, data.InitialSpeed, runner->DeltaTime());
        NetworkData = data;
    }
    transform().SetPosition(data.Position);
}

void ItemEffect::FaceDirectionInPlane()
{
    const Platform::Vector3 direction = NetworkData.Get().Direction;
    // The half turn taken off fits a model that points to -x when unrotated: direction (-1, 0)
    // gives 180 - 180 = 0, and (0, 1) gives 90 - 180 = -90 degrees.
    const float angle = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
    transform().SetRotation(Platform::Quaternion::Euler(0.0f, 0.0f, angle - 180.0f));
}

void ItemEffect::HitWhereItIs()
{
    // The position is recorded before the state becomes Hit, so the record of the hit holds the
    // place of contact and not the last flight step.
    VTEffectData data = NetworkData.Get();
    data.Position = transform().Position();
    NetworkData = data;
    EffectState = VTEffectState::Hit;
}

bool ItemEffect::StopAtGround(const Platform::Collider& other)
{
    // The layer names are fixed, so the number is looked up once, not on every contact.
    static const int groundLayer = Platform::LayerMask::NameToLayer("Ground");
    if (other.gameObject().Layer() != groundLayer)
    {
        return false;
    }
    // Each peer stops its own object at the contact it sees, while the networked state is changed
    // by the authority alone.
    _stoppedHere = true;
    if (HasStateAuthority())
    {
        EffectState = VTEffectState::Hit;
    }
    return true;
}

void ItemEffect::OnFlightContact(Platform::Collider& other)
{
    // The order matters: until activation the ground test is not reached, so a launch close to the
    // ground does not end the flight. A ground contact is used up here and does not go on to the
    // overlap check.
    if (!IsActivated() || StopAtGround(other))
    {
        return;
    }
    OnOverlapStayLocal(other);
}

} // namespace Vantrel::Engine

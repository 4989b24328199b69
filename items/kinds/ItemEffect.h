#pragma once

#include "platform/engine/math/Quaternion.h"
#include "skills/effect/VTNetworkEffect.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine::Data
{
enum class BuffType : int32_t;
}

namespace Vantrel::Engine
{

// The base of the item effect kinds. An item effect is spawned with its user as input authority, so the
// user's own client simulates it (no snapshot following there); effects are never predicted, so that client
// steps it once per forward tick from the networked record, as every other client does once per tick it
// follows. The state authority steps it in its ticks, as for every effect.
//
// Level data is read guarded: a peer that lacks the effect row or the skill level's values logs it once and
// does none of that effect's own tick work (the match goes on), and a list of buff type names skips, with a
// data error, every name that is no buff type.
class ItemEffect : public VTNetworkEffect
{
public:
    void FixedUpdateNetwork() override;
    void Spawned() override;

    // The effect row and its skill level's values are both on this peer.
    bool HasLevelData() const { return EffectRow() != nullptr && SkillLevelData() != nullptr; }
    // This peer has seen a contact that stops the effect's flight here.
    bool StoppedHere() const { return _stoppedHere; }
    // The buff types named by the level value `key` (names separated by commas, blanks around them and empty
    // entries dropped); a name that is no buff type is left out and logged as a data error.
    std::vector<Data::BuffType> LevelBuffTypes(const std::string& key) const;

protected:
    ItemEffect() = default;
    ItemEffect(const ItemEffect& other) = default;

    // The dedicated server's "item_hit" metric of this use (1 when it hit, else 0), written by the state
    // authority; nothing in other builds.
    void WriteItemHit(bool hit) const;
    // The state authority's spawn of the effect row's end effect where this effect is, turned by `rotation`
    // and filled with that row, `itemId` and this use's skill and level (a spawned object without an effect
    // behaviour stays as it is). Nothing without an end effect; a missing template is logged as `what`'s.
    void SpawnEndEffect(Platform::Net::NetworkRunner& runner, const Platform::Quaternion& rotation,
                        int itemId, std::string_view what);
    // The record's velocity becomes its direction at `speed` (the state authority's launch of a flight).
    void SetFlightSpeed(float speed);
    // The start of a straight flight: the state authority starts `activation` for `activationDelay` seconds
    // and launches the effect at the level's "move_speed"; nothing has stopped it on this peer yet.
    void LaunchStraight(Platform::Net::Networked<Platform::Net::TickTimer>& activation,
                        float activationDelay);
    // One tick of straight flight at the record's velocity: the state authority advances the networked
    // position and every peer places the effect there. Nothing moves without the effect row, once hit, or
    // once this peer has stopped it.
    void FlyStraight();
    // Turns the effect in the x-y plane to its record's direction (a flyer drawn along -x).
    void FaceDirectionInPlane();
    // The flight ends where the effect is: the record takes its place and the effect is hit.
    void HitWhereItIs();
    // A ground contact stops the effect on this peer and, on the state authority, hits it. True when `other`
    // is ground.
    bool StopAtGround(const Platform::Collider& other);
    // The contact step of a straight flyer: none before it is activated; the ground stops it, and any other
    // contact is checked on this peer.
    void OnFlightContact(Platform::Collider& other);

    // This peer has seen a contact: the flight moves no further here (until the next spawn clears it).
    bool _stoppedHere = false;
};

} // namespace Vantrel::Engine

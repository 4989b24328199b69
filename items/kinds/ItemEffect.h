#pragma once

#include "skills/effect/VTNetworkEffect.h"

#include <string>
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
    // The buff types named by the level value `key` (names separated by commas, blanks around them and empty
    // entries dropped); a name that is no buff type is left out and logged as a data error.
    std::vector<Data::BuffType> LevelBuffTypes(const std::string& key) const;

protected:
    ItemEffect() = default;
    ItemEffect(const ItemEffect& other) = default;

    // The dedicated server's "item_hit" metric of this use (1 when it hit, else 0), written by the state
    // authority; nothing in other builds.
    void WriteItemHit(bool hit) const;
    // One tick of straight flight at the record's initial speed: the state authority advances the networked
    // position and every peer places the effect there. Nothing moves without the effect row, once hit, or
    // once this peer has stopped it (`stoppedHere`).
    void FlyStraight(bool stoppedHere);
    // A ground contact stops the effect on this peer (`stoppedHere`) and, on the state authority, hits it.
    // True when `other` is ground.
    bool StopAtGround(const Platform::Collider& other, bool& stoppedHere);
};

} // namespace Vantrel::Engine

#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>

namespace Vantrel::Platform
{

struct ColliderSlot;

// Which colliders may touch: the layer collision matrix (every pair of layers collides unless told
// otherwise) and the pairs of colliders told to ignore each other.
class CollisionRules
{
public:
    CollisionRules();

    bool LayersCollide(int layer1, int layer2) const;
    // False when the layers are out of range.
    bool SetLayersCollide(int layer1, int layer2, bool collide);

    void SetIgnored(ColliderSlot& a, ColliderSlot& b, bool ignore);
    bool IsIgnored(const ColliderSlot& a, const ColliderSlot& b) const;
    // Drops every ignored pair that names this collider.
    void Forget(ColliderSlot& slot);

    // Layers collide, the pair is not ignored, the two are not parts of one body and stand in one peer's
    // world.
    bool CanTouch(const ColliderSlot& a, const ColliderSlot& b) const;

private:
    static std::uint64_t Key(int id1, int id2);

    std::array<std::uint32_t, 32> _matrix;
    std::unordered_set<std::uint64_t> _ignored;
};

} // namespace Vantrel::Platform

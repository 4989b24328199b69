/*
 * Answers whether two colliders may touch, from a bit matrix of layers and a set of ignored
 * collider pairs. The matrix is kept symmetric by writing both rows on a change. Each slot also
 * carries a count of its ignored pairs, which SetIgnored keeps in step with the set, Forget clears
 * for one slot, and IsIgnored reads to avoid most set lookups.
 */
#include "platform/physics/internal/CollisionRules.h"

#include "platform/physics/internal/ColliderSlot.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
bool ValidLayer(int layer)
{
    return layer >= 0 && layer < 32;
}
} // namespace

CollisionRules::CollisionRules()
{
    _matrix.fill(0xFFFFFFFFu);
}

bool CollisionRules::LayersCollide(int layer1, int layer2) const
{
    if (!ValidLayer(layer1) || !ValidLayer(layer2))
    {
        return true;
    }
    return (_matrix[static_cast<std::size_t>(layer1)] >> layer2 & 1u) != 0;
}

bool CollisionRules::SetLayersCollide(int layer1, int layer2, bool collide)
{
    if (!ValidLayer(layer1) || !ValidLayer(layer2))
    {
        return false;
    }
    auto set = [collide](std::uint32_t& row, int bit)
    {
        if (collide)
        {
            row |= 1u << bit;
        }
        else
        {
            row &= ~(1u << bit);
        }
    };
    set(_matrix[static_cast<std::size_t>(layer1)], layer2);
    set(_matrix[static_cast<std::size_t>(layer2)], layer1);
    return true;
}

// Ordering the ids makes the key independent of argument order: ids 7 and 3 give high 7 and low 3
// either way, so one entry serves both directions.
std::uint64_t CollisionRules::Key(int id1, int id2)
{
    const auto low = static_cast<std::uint32_t>(std::min(id1, id2));
    const auto high = static_cast<std::uint32_t>(std::max(id1, id2));
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

void CollisionRules::SetIgnored(ColliderSlot& a, ColliderSlot& b, bool ignore)
{
    if (&a == &b)
    {
        return;
    }
    const std::uint64_t key = Key(a.instanceId, b.instanceId);
    if (ignore)
    {
        // The counters move only when the set itself changed, so ignoring a pair twice still
        // counts it once.
        if (_ignored.insert(key).second)
        {
            ++a.ignoredPairs;
            ++b.ignoredPairs;
        }
    }
    else if (_ignored.erase(key) > 0)
    {
        --a.ignoredPairs;
        --b.ignoredPairs;
    }
}

bool CollisionRules::IsIgnored(const ColliderSlot& a, const ColliderSlot& b) const
{
    // A count is never lower than the number of stored pairs, so a zero on either side proves
    // there is no entry.
    if (a.ignoredPairs == 0 || b.ignoredPairs == 0)
    {
        return false;
    }
    return _ignored.count(Key(a.instanceId, b.instanceId)) > 0;
}

void CollisionRules::Forget(ColliderSlot& slot)
{
    if (slot.ignoredPairs == 0)
    {
        return;
    }
    // The partners' counters are only an early-out; they are left as they are (a stale count costs one
    // lookup, never a wrong answer, since instance ids are never reused).
    const auto id = static_cast<std::uint32_t>(slot.instanceId);
    std::erase_if(
        _ignored, [id](std::uint64_t key)
        { return static_cast<std::uint32_t>(key) == id || static_cast<std::uint32_t>(key >> 32) == id; });
    slot.ignoredPairs = 0;
}

bool CollisionRules::CanTouch(const ColliderSlot& a, const ColliderSlot& b) const
{
    // The cheap checks come first; the possible set lookup is last.
    return &a != &b && !a.SameBody(b) && a.SharesWorldWith(b) && LayersCollide(a.layer, b.layer) &&
           !IsIgnored(a, b);
}

} // namespace Vantrel::Platform

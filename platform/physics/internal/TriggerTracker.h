#pragma once

#include "platform/engine/Ref.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

class Collider;
struct ColliderSlot;

// The trigger contacts between physics steps. Each step hands over the pairs that overlap now; every pair
// then gets exactly one callback: enter (new), stay (still there) or exit (gone). Callbacks go out ordered by
// the pair's creation sequence (older collider first, then the other), the older collider's handlers first.
// Drop ends a collider's contacts at once with exit callbacks (for colliders that are going away); a
// collider that merely left the world is missing from the next step's pairs and gets its exits then.
class TriggerTracker
{
public:
    using SlotPair = std::pair<ColliderSlot*, ColliderSlot*>;

    void Step(std::vector<SlotPair> current);
    void Drop(ColliderSlot& slot);
    std::size_t ContactCount() const { return _pairs.size(); }
    bool Touching(const ColliderSlot& a, const ColliderSlot& b) const;

private:
    enum class Kind
    {
        Enter,
        Stay,
        Exit,
    };
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact
    {
        ColliderSlot* a = nullptr;
        ColliderSlot* b = nullptr;
        Ref<Collider> refA;
        Ref<Collider> refB;
        // Which sides have heard the enter callback (only those hear stay and exit).
        bool enteredA = false;
        bool enteredB = false;
        bool Entered() const { return enteredA || enteredB; }
    };
    struct Pending
    {
        Key key;
        Kind kind;
        Contact contact;
    };

    static Key KeyOf(const ColliderSlot& a, const ColliderSlot& b);
    // Calls one side's handlers; false when the contact ended meanwhile.
    bool DeliverSide(const Key& key, Kind kind, ColliderSlot& self, const Ref<Collider>& selfRef,
                     const Ref<Collider>& otherRef);
    void Enter(const Key& key);
    void Stay(const Key& key);
    void Exit(const Key& key, const Contact& contact);
    bool StillCurrent(const Key& key, Kind kind) const;

    std::map<Key, Contact> _pairs;
};

} // namespace Vantrel::Platform

/*
 * Turns the list of touching pairs of each step into enter, stay and exit calls on the handlers of
 * both sides. Step compares the new pairs with the stored ones, stores the new state and only then
 * delivers the events, lower sequence first within a pair. Handlers may change the stored pairs
 * while they run, for instance through Drop, so the delivery code works on copies of a Contact and
 * looks its key up again after calling out.
 */
#include "platform/physics/internal/TriggerTracker.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/physics/internal/ColliderSlot.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
// The handlers of one side: the components of the collider's object, then those of its carrier's object.
std::vector<ITriggerHandler*> HandlersOf(const ColliderSlot& slot)
{
    std::vector<ITriggerHandler*> handlers;
    auto collect = [&handlers](const GameObject& object)
    {
        if (object.IsBeingDestroyed())
        {
            return;
        }
        // Components are taken in their order on the object, and the ones being destroyed get no
        // further events.
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        {
            Component& component = object.ComponentAt(i);
            if (component.IsBeingDestroyed())
            {
                continue;
            }
            if (auto* handler = dynamic_cast<ITriggerHandler*>(&component))
            {
                handlers.push_back(handler);
            }
        }
    };
    const GameObject& own = slot.collider.gameObject();
    collect(own);
    // Without the address comparison, a collider on its carrier's own object would have its
    // handlers called twice.
    if (slot.carrier != nullptr && &slot.carrier->gameObject() != &own)
    {
        collect(slot.carrier->gameObject());
    }
    return handlers;
}
} // namespace

// Gives one key for a pair in either order: sequences 7 and 3 become {3, 7} both ways.
TriggerTracker::Key TriggerTracker::KeyOf(const ColliderSlot& a, const ColliderSlot& b)
{
    return a.sequence < b.sequence ? Key{a.sequence, b.sequence} : Key{b.sequence, a.sequence};
}

bool TriggerTracker::Touching(const ColliderSlot& a, const ColliderSlot& b) const
{
    return _pairs.count(KeyOf(a, b)) > 0;
}

void TriggerTracker::Step(std::vector<SlotPair> current)
{
    std::vector<std::pair<Key, SlotPair>> found;
    found.reserve(current.size());
    for (auto& [x, y] : current)
    {
        // The same order as in KeyOf, so that Touching finds the pairs stored here.
        if (x->sequence > y->sequence)
        {
            std::swap(x, y);
        }
        found.emplace_back(Key{x->sequence, y->sequence}, SlotPair{x, y});
    }
    // Sorted like the map's keys, which lets the loop below walk both in step. Sorting also brings
    // a pair reported twice together for unique().
    std::sort(found.begin(), found.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const auto& l, const auto& r) { return l.first == r.first; }),
                found.end());

    std::vector<Pending> pending;
    pending.reserve(found.size() + _pairs.size());
    std::map<Key, Contact> next;
    auto old = _pairs.begin();
    // A pair whose enter was never begun ends without an exit.
    auto ended = [&pending](const std::pair<const Key, Contact>& entry)
    {
        if (entry.second.Entered())
        {
            pending.push_back(Pending{entry.first, Kind::Exit, entry.second});
        }
    };
    // Merges the two sorted sequences. With {1,2} and {1,4} stored and {1,4} and {2,3} found,
    // {1,2} ends, {1,4} goes on and {2,3} begins.
    for (const auto& [key, slots] : found)
    {
        for (; old != _pairs.end() && old->first < key; ++old)
        {
            ended(*old);
        }
        if (old != _pairs.end() && old->first == key)
        {
            // The old contact is carried over with its entered flags, which decide between stay
            // and a repeated attempt at enter.
            next.emplace_hint(next.end(), key, old->second);
            pending.push_back(Pending{key, old->second.Entered() ? Kind::Stay : Kind::Enter, {}});
            ++old;
        }
        else
        {
            Contact contact;
            contact.a = slots.first;
            contact.b = slots.second;
            contact.refA = Ref<Collider>(slots.first->collider);
            contact.refB = Ref<Collider>(slots.second->collider);
            next.emplace_hint(next.end(), key, contact);
            pending.push_back(Pending{key, Kind::Enter, {}});
        }
    }
    for (; old != _pairs.end(); ++old)
    {
        ended(*old);
    }
    // The new state is in place before any handler runs, so Touching already answers for this
    // step.
    _pairs = std::move(next);

    for (Pending& event : pending)
    {
        switch (event.kind)
        {
        case Kind::Enter:
            Enter(event.key);
            break;
        case Kind::Stay:
            Stay(event.key);
            break;
        case Kind::Exit:
            Exit(event.key, event.contact);
            break;
        }
    }
}

// An exit is delivered after its pair has left the map, so it cannot be tested by looking there.
bool TriggerTracker::StillCurrent(const Key& key, Kind kind) const
{
    return kind == Kind::Exit || _pairs.count(key) > 0;
}

// Calls the handlers of one side and returns whether the event still applies, so that the caller
// knows whether to go on to the other side.
bool TriggerTracker::DeliverSide(const Key& key, Kind kind, ColliderSlot& self, const Ref<Collider>& selfRef,
                                 const Ref<Collider>& otherRef)
{
    if (selfRef.Get() == nullptr || otherRef.Get() == nullptr)
    {
        return StillCurrent(key, kind);
    }
    for (ITriggerHandler* handler : HandlersOf(self))
    {
        // Checked before each handler, since the previous one may have destroyed the other
        // collider or dropped the pair.
        Collider* other = otherRef.Get();
        if (other == nullptr || !StillCurrent(key, kind))
        {
            return false;
        }
        switch (kind)
        {
        case Kind::Enter:
            handler->OnTriggerEnter(*other);
            break;
        case Kind::Stay:
            handler->OnTriggerStay(*other);
            break;
        case Kind::Exit:
            handler->OnTriggerExit(*other);
            break;
        }
    }
    return StillCurrent(key, kind);
}

void TriggerTracker::Enter(const Key& key)
{
    auto it = _pairs.find(key);
    if (it == _pairs.end() || it->second.Entered())
    {
        return;
    }
    // Set before the handlers run: if one of them drops the pair, side A gets its exit, while side
    // B, not yet entered, gets none.
    it->second.enteredA = true;
    // A copy, because a handler may cause the map entry to be erased.
    const Contact contact = it->second;
    if (!DeliverSide(key, Kind::Enter, *contact.a, contact.refA, contact.refB))
    {
        return;
    }
    // The earlier iterator may be invalid after the handlers have run.
    it = _pairs.find(key);
    if (it == _pairs.end())
    {
        return;
    }
    it->second.enteredB = true;
    DeliverSide(key, Kind::Enter, *contact.b, contact.refB, contact.refA);
}

void TriggerTracker::Stay(const Key& key)
{
    auto it = _pairs.find(key);
    if (it == _pairs.end())
    {
        return;
    }
    const Contact contact = it->second;
    if (contact.enteredA && !DeliverSide(key, Kind::Stay, *contact.a, contact.refA, contact.refB))
    {
        return;
    }
    if (contact.enteredB)
    {
        DeliverSide(key, Kind::Stay, *contact.b, contact.refB, contact.refA);
    }
}

void TriggerTracker::Exit(const Key& key, const Contact& contact)
{
    if (contact.enteredA)
    {
        DeliverSide(key, Kind::Exit, *contact.a, contact.refA, contact.refB);
    }
    if (contact.enteredB)
    {
        DeliverSide(key, Kind::Exit, *contact.b, contact.refB, contact.refA);
    }
}

// Removes the slot's pairs at once, without waiting for the next Step, and sends the exits that
// are due.
void TriggerTracker::Drop(ColliderSlot& slot)
{
    std::vector<std::pair<Key, Contact>> ended;
    for (auto it = _pairs.begin(); it != _pairs.end();)
    {
        if (it->second.a == &slot || it->second.b == &slot)
        {
            if (it->second.Entered())
            {
                ended.emplace_back(it->first, it->second);
            }
            it = _pairs.erase(it);
        }
        else
        {
            ++it;
        }
    }
    // Runs after the loop, because handlers may change the map and would upset the iteration.
    for (const auto& [key, contact] : ended)
    {
        Exit(key, contact);
    }
}

} // namespace Vantrel::Platform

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
    if (slot.carrier != nullptr && &slot.carrier->gameObject() != &own)
    {
        collect(slot.carrier->gameObject());
    }
    return handlers;
}
} // namespace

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
        if (x->sequence > y->sequence)
        {
            std::swap(x, y);
        }
        found.emplace_back(Key{x->sequence, y->sequence}, SlotPair{x, y});
    }
    std::sort(found.begin(), found.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const auto& l, const auto& r) { return l.first == r.first; }),
                found.end());

    std::vector<Pending> pending;
    pending.reserve(found.size() + _pairs.size());
    std::map<Key, Contact> next;
    auto old = _pairs.begin();
    for (const auto& [key, slots] : found)
    {
        for (; old != _pairs.end() && old->first < key; ++old)
        {
            if (old->second.entered)
            {
                pending.push_back(Pending{old->first, Kind::Exit, old->second});
            }
        }
        if (old != _pairs.end() && old->first == key)
        {
            next.emplace_hint(next.end(), key, old->second);
            pending.push_back(Pending{key, old->second.entered ? Kind::Stay : Kind::Enter, {}});
            ++old;
        }
        else
        {
            Contact contact{slots.first, slots.second, Ref<Collider>(slots.first->collider),
                            Ref<Collider>(slots.second->collider), false};
            next.emplace_hint(next.end(), key, contact);
            pending.push_back(Pending{key, Kind::Enter, {}});
        }
    }
    for (; old != _pairs.end(); ++old)
    {
        if (old->second.entered)
        {
            pending.push_back(Pending{old->first, Kind::Exit, old->second});
        }
    }
    _pairs = std::move(next);

    for (Pending& event : pending)
    {
        if (event.kind == Kind::Exit)
        {
            Deliver(event.key, Kind::Exit, event.contact);
            continue;
        }
        auto it = _pairs.find(event.key);
        if (it == _pairs.end())
        {
            continue; // ended by a callback of this step
        }
        if (event.kind == Kind::Enter)
        {
            if (it->second.entered)
            {
                continue;
            }
            it->second.entered = true;
        }
        const Contact contact = it->second;
        Deliver(event.key, event.kind, contact);
    }
}

bool TriggerTracker::StillCurrent(const Key& key, Kind kind) const
{
    return kind == Kind::Exit || _pairs.count(key) > 0;
}

void TriggerTracker::Deliver(const Key& key, Kind kind, const Contact& contact)
{
    auto call = [&](ColliderSlot& self, const Ref<Collider>& selfRef, const Ref<Collider>& otherRef)
    {
        if (selfRef.Get() == nullptr || otherRef.Get() == nullptr)
        {
            return;
        }
        for (ITriggerHandler* handler : HandlersOf(self))
        {
            Collider* other = otherRef.Get();
            if (other == nullptr || !StillCurrent(key, kind))
            {
                return;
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
    };
    call(*contact.a, contact.refA, contact.refB);
    call(*contact.b, contact.refB, contact.refA);
}

void TriggerTracker::Drop(ColliderSlot& slot)
{
    std::vector<std::pair<Key, Contact>> ended;
    for (auto it = _pairs.begin(); it != _pairs.end();)
    {
        if (it->second.a == &slot || it->second.b == &slot)
        {
            if (it->second.entered)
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
    for (const auto& [key, contact] : ended)
    {
        Deliver(key, Kind::Exit, contact);
    }
}

} // namespace Vantrel::Platform

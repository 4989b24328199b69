#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

// The listener list of a control's event (a button's click, a toggle's value change). It keeps two kinds
// of listeners apart:
// - persistent listeners, set when the control is built (by a prefab or scene builder). They stay when code
//   removes its listeners and they are copied when the control is cloned; a persistent listener that calls a
//   method of a component in the cloned tree calls the copy's component in the clone.
// - listeners added by code (AddListener), which RemoveAllListeners removes all at once and which a clone
//   does not inherit.
// Invoke calls the persistent listeners, then the code listeners, each in the order added. Invoking does not
// allocate; it is re-entrant: a listener added while the event runs is first called on the next Invoke, and
// one removed while it runs is not called any more. A listener's exception leaves Invoke (the caller decides;
// the event system logs it).
template <class... Args> class UIEvent
{
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    UIEvent() = default;
    // Copies the persistent listeners only.
    UIEvent(const UIEvent& other) { CopyPersistent(other); }
    UIEvent& operator=(const UIEvent& other)
    {
        if (this != &other)
        {
            RemoveAllListeners();
            ClearPersistent();
            CopyPersistent(other);
        }
        return *this;
    }

    // ---- persistent (build-time) listeners
    void AddPersistentListener(Listener listener)
    {
        if (listener)
        {
            Push(Kind::Persistent, std::move(listener), nullptr);
        }
    }
    // Calls target.method(args...) while the target is alive; a clone's copy calls the copy of the target
    // when the target lies in the cloned tree.
    template <class T> void AddPersistentListener(T& target, void (T::*method)(Args...))
    {
        Ref<T> ref(target);
        Push(Kind::Persistent, MemberCall(ref, method),
             [ref, method](const CloneMap& map) { return MemberCall(map.Map(ref), method); });
    }
    int GetPersistentEventCount() const { return Count(Kind::Persistent); }

    // ---- code listeners
    // 0 (and nothing added) for an empty listener.
    ListenerId AddListener(Listener listener)
    {
        if (!listener)
        {
            return 0;
        }
        return Push(Kind::Code, std::move(listener), nullptr);
    }
    // False when the id is unknown (already removed, or a persistent listener).
    bool RemoveListener(ListenerId id)
    {
        for (auto& entry : _entries)
        {
            if (entry->alive && entry->id == id && entry->kind == Kind::Code)
            {
                Kill(*entry);
                Compact();
                return true;
            }
        }
        return false;
    }
    // Removes every listener added by code; persistent listeners stay.
    void RemoveAllListeners()
    {
        for (auto& entry : _entries)
        {
            if (entry->alive && entry->kind == Kind::Code)
            {
                Kill(*entry);
            }
        }
        Compact();
    }
    int ListenerCount() const { return Count(Kind::Code); }

    void Invoke(Args... args)
    {
        ++_invoking;
        struct Guard
        {
            UIEvent* self;
            ~Guard()
            {
                if (--self->_invoking == 0)
                {
                    self->Compact();
                }
            }
        } guard{this};
        // Persistent first, then code listeners; entries appended during the run are left for next time.
        const std::size_t count = _entries.size();
        for (Kind kind : {Kind::Persistent, Kind::Code})
        {
            for (std::size_t i = 0; i < count; ++i)
            {
                Entry& entry = *_entries[i];
                if (entry.alive && entry.kind == kind)
                {
                    entry.call(args...);
                }
            }
        }
    }

    // Points persistent member listeners at the copies in `map`; called by a cloned control.
    void OnCloned(const CloneMap& map)
    {
        for (auto& entry : _entries)
        {
            if (entry->alive && entry->retarget)
            {
                entry->call = entry->retarget(map);
            }
        }
    }

private:
    enum class Kind
    {
        Persistent,
        Code,
    };
    using Retarget = std::function<Listener(const CloneMap&)>;
    struct Entry
    {
        ListenerId id;
        Kind kind;
        Listener call;
        Retarget retarget;
        bool alive = true;
    };

    template <class T> static Listener MemberCall(Ref<T> ref, void (T::*method)(Args...))
    {
        return [ref, method](Args... args)
        {
            if (T* target = ref.Get())
            {
                (target->*method)(args...);
            }
        };
    }

    ListenerId Push(Kind kind, Listener listener, Retarget retarget)
    {
        auto entry = std::make_unique<Entry>();
        entry->id = ++_nextId;
        entry->kind = kind;
        entry->call = std::move(listener);
        entry->retarget = std::move(retarget);
        _entries.push_back(std::move(entry));
        return _nextId;
    }
    void Kill(Entry& entry) { entry.alive = false; }
    void Compact()
    {
        if (_invoking == 0)
        {
            std::erase_if(_entries, [](const auto& e) { return !e->alive; });
        }
    }
    int Count(Kind kind) const
    {
        int n = 0;
        for (const auto& entry : _entries)
        {
            n += entry->alive && entry->kind == kind;
        }
        return n;
    }
    void ClearPersistent()
    {
        for (auto& entry : _entries)
        {
            if (entry->kind == Kind::Persistent)
            {
                Kill(*entry);
            }
        }
        Compact();
    }
    void CopyPersistent(const UIEvent& other)
    {
        for (const auto& entry : other._entries)
        {
            if (entry->alive && entry->kind == Kind::Persistent)
            {
                Push(Kind::Persistent, entry->call, entry->retarget);
            }
        }
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    ListenerId _nextId = 0;
    int _invoking = 0;
};

} // namespace Vantrel::Platform

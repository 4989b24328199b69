#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

class Engine;

// The per-engine service slot: at most one instance of each service type per engine (the async scheduler,
// the physics world, the input system, ...), made on first use and destroyed with the engine, newest first,
// after every object of the engine has been destroyed. The slot holds the only owning reference; a weak
// one (WeakOf) lets a component that may outlive its engine's services find out that they are gone.
// Services are made and destroyed on the main thread; Find and WeakOf may also be called from other threads.
class EngineServices
{
public:
    explicit EngineServices(Engine& engine) : _engine(engine) {}
    ~EngineServices() { Clear(); }
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    // The service of type T, made as T(engine) on first use.
    template <class T> T& Get()
    {
        return GetOr<T>([this] { return std::make_unique<T>(_engine); });
    }

    // The service of type T, made by `make` (returning a std::unique_ptr<T> or std::shared_ptr<T>) on
    // first use.
    template <class T, class Make> T& GetOr(Make&& make)
    {
        if (T* existing = Find<T>())
        {
            return *existing;
        }
        std::shared_ptr<T> made = std::forward<Make>(make)();
        if (!made)
        {
            throw std::logic_error(std::string("EngineServices: no instance made for '") + typeid(T).name() +
                                   "'");
        }
        // The factory may itself have asked for T (a service that needs another one of its kind).
        if (T* existing = Find<T>())
        {
            return *existing;
        }
        T& result = *made;
        auto holder = std::make_unique<Holder<T>>(std::move(made));
        std::lock_guard lock(_mutex);
        _entries.push_back(Entry{std::type_index(typeid(T)), std::move(holder)});
        return result;
    }

    // A weak reference to the service of type T (empty when there is none).
    template <class T> std::weak_ptr<T> WeakOf() const
    {
        const Holder<T>* holder = HolderOf<T>();
        return holder != nullptr ? std::weak_ptr<T>(holder->instance) : std::weak_ptr<T>();
    }

    // The service of type T, or null when none was made (or it is already destroyed).
    template <class T> T* Find() const
    {
        const Holder<T>* holder = HolderOf<T>();
        return holder != nullptr ? holder->instance.get() : nullptr;
    }

    std::size_t Count() const
    {
        std::lock_guard lock(_mutex);
        return _entries.size();
    }

    // Destroys every service, newest first. A service being destroyed still finds the older ones; one made
    // meanwhile (by code that a destructor ran) is destroyed in turn.
    void Clear()
    {
        for (;;)
        {
            std::unique_ptr<HolderBase> holder;
            {
                std::lock_guard lock(_mutex);
                if (_entries.empty())
                {
                    return;
                }
                holder = std::move(_entries.back().holder);
            }
            holder.reset();
            std::lock_guard lock(_mutex);
            // Services made while this one went were added after it; its entry is the last empty one.
            for (std::size_t i = _entries.size(); i-- > 0;)
            {
                if (!_entries[i].holder)
                {
                    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
    }

private:
    struct HolderBase
    {
        virtual ~HolderBase() = default;
    };
    template <class T> struct Holder final : HolderBase
    {
        explicit Holder(std::shared_ptr<T> made) : instance(std::move(made)) {}
        std::shared_ptr<T> instance;
    };
    struct Entry
    {
        std::type_index type;
        std::unique_ptr<HolderBase> holder;
    };

    template <class T> const Holder<T>* HolderOf() const
    {
        const std::type_index type(typeid(T));
        std::lock_guard lock(_mutex);
        for (const Entry& entry : _entries)
        {
            if (entry.type == type && entry.holder)
            {
                return static_cast<const Holder<T>*>(entry.holder.get());
            }
        }
        return nullptr;
    }

    Engine& _engine;
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

} // namespace Vantrel::Platform

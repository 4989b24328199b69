#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Vantrel::Platform::Net
{

// The per-runner service slot: at most one instance of each service type per runner (the game's registries
// of one peer, ...), made on first use and destroyed with the runner, newest first. Peers that share a
// process each keep their own. Main thread only.
class RunnerServices
{
public:
    RunnerServices() = default;
    ~RunnerServices() { Clear(); }
    RunnerServices(const RunnerServices&) = delete;
    RunnerServices& operator=(const RunnerServices&) = delete;

    // The service of type T, made as T() on first use.
    template <class T> T& Get()
    {
        if (T* existing = Find<T>())
        {
            return *existing;
        }
        auto made = std::make_unique<Holder<T>>();
        T& result = made->instance;
        _entries.push_back(Entry{std::type_index(typeid(T)), std::move(made)});
        return result;
    }

    // The service of type T, or null when none was made.
    template <class T> T* Find() const
    {
        const std::type_index type(typeid(T));
        for (const Entry& entry : _entries)
        {
            if (entry.type == type && entry.holder)
            {
                return &static_cast<Holder<T>*>(entry.holder.get())->instance;
            }
        }
        return nullptr;
    }

    std::size_t Count() const { return _entries.size(); }

    // Destroys every service, newest first; one made while another is destroyed goes in turn.
    void Clear()
    {
        while (!_entries.empty())
        {
            std::unique_ptr<HolderBase> holder = std::move(_entries.back().holder);
            _entries.pop_back();
            holder.reset();
        }
    }

private:
    struct HolderBase
    {
        virtual ~HolderBase() = default;
    };
    template <class T> struct Holder final : HolderBase
    {
        T instance;
    };
    struct Entry
    {
        std::type_index type;
        std::unique_ptr<HolderBase> holder;
    };

    std::vector<Entry> _entries;
};

} // namespace Vantrel::Platform::Net

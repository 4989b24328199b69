#pragma once

#include "data/tables/DuplicateKeyException.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Engine::Data
{

namespace DataTableDetail
{

template <typename TKey> std::string KeyText(const TKey& key)
{
    if constexpr (std::is_enum_v<TKey>)
    {
        return std::to_string(static_cast<std::underlying_type_t<TKey>>(key));
    }
    else if constexpr (requires(std::ostringstream & out) { out << key; })
    {
        std::ostringstream out;
        out << key;
        return out.str();
    }
    else
    {
        return "?";
    }
}

} // namespace DataTableDetail

// A store table: a hash map from key to value that enumerates in the order of addition. Lookups are one hash
// look-up; the container object lives as long as its owner and is refilled in place, so a reader may keep a
// reference to it.
template <typename TKey, typename TValue> class DataTable
{
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<TKey, TValue>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    DataTable() = default;

    // The value of a key, or nullptr.
    const TValue* Find(const TKey& key) const
    {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    // The value of a key; throws std::out_of_range naming the key when it is missing.
    const TValue& At(const TKey& key) const
    {
        if (const TValue* value = Find(key))
        {
            return *value;
        }
        throw std::out_of_range("The given key '" + DataTableDetail::KeyText(key) +
                                "' was not present in the dictionary.");
    }
    const TValue& operator[](const TKey& key) const { return At(key); }

    bool ContainsKey(const TKey& key) const { return _index.contains(key); }

    bool TryGetValue(const TKey& key, TValue& value) const
    {
        if (const TValue* found = Find(key))
        {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }

    int32_t Count() const { return static_cast<int32_t>(_entries.size()); }
    bool Empty() const { return _entries.empty(); }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    std::vector<TKey> Keys() const
    {
        std::vector<TKey> keys;
        keys.reserve(_entries.size());
        for (const auto& entry : _entries)
        {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        values.reserve(_entries.size());
        for (const auto& entry : _entries)
        {
            values.push_back(entry.second);
        }
        return values;
    }

    // Adds a new key at the end; throws DuplicateKeyException (and changes nothing) when the key is present.
    void Add(const TKey& key, TValue value)
    {
        const auto [it, inserted] = _index.try_emplace(key, static_cast<uint32_t>(_entries.size()));
        if (!inserted)
        {
            throw DuplicateKeyException("An item with the same key has already been added. Key: " +
                                        DataTableDetail::KeyText(key));
        }
        try
        {
            _entries.emplace_back(key, std::move(value));
        }
        catch (...)
        {
            _index.erase(it);
            throw;
        }
    }

    void Reserve(size_t count)
    {
        _entries.reserve(count);
        _index.reserve(count);
    }

    void Clear()
    {
        _entries.clear();
        _index.clear();
    }

    // Exchanges the contents; both container objects stay where they are.
    void Swap(DataTable& other) noexcept
    {
        _entries.swap(other._entries);
        _index.swap(other._index);
    }

private:
    std::vector<value_type> _entries;
    std::unordered_map<TKey, uint32_t> _index;
};

} // namespace Vantrel::Engine::Data

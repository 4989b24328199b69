#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Tools
{

// A keyed map that can be stored with assets. It keeps its content twice: the ordered record list, which is
// the stored form, and a runtime hash map that answers every read; a third table maps each key to the
// position of its record. After a load, the after-load hook rebuilds the maps from the list; a record with an
// absent or repeated key is skipped (it stays in the list and is stored again) and sets KeyCollision().
//
// Enumeration, Keys(), Values() and CopyTo walk the pairs in record order: the order of first addition, or,
// after a load, the order of the stored list (first record of each key).
template <typename TKey, typename TValue> class GenericDictionary
{
public:
    // A stored record. HasKey is false for a record whose key was absent in the stored form.
    struct StoredRecord
    {
        TKey Key{};
        TValue Value{};
        bool HasKey = true;
    };

    using Pair = std::pair<const TKey, TValue>;

    GenericDictionary() = default;

    // The runtime map's value of a key; throws std::out_of_range when the key is missing.
    const TValue& operator[](const TKey& key) const
    {
        const auto it = _dict.find(key);
        if (it == _dict.end())
        {
            throw std::out_of_range("The given key was not present in the dictionary.");
        }
        return it->second;
    }

    // Writes a value: an existing key keeps its place, a new key is appended.
    void Set(const TKey& key, TValue value)
    {
        auto [it, inserted] = _dict.insert_or_assign(key, std::move(value));
        const auto index = _indexByKey.find(key);
        if (index != _indexByKey.end())
        {
            _list[static_cast<size_t>(index->second)] = StoredRecord{key, it->second, true};
        }
        else
        {
            _list.push_back(StoredRecord{key, it->second, true});
            _indexByKey.emplace(key, static_cast<int32_t>(_list.size() - 1));
        }
        (void)inserted;
    }

    // Adds a new key; throws std::invalid_argument (and changes nothing) when the key is present.
    void Add(const TKey& key, TValue value)
    {
        if (_dict.contains(key))
        {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
        auto it = _dict.emplace(key, std::move(value)).first;
        _list.push_back(StoredRecord{key, it->second, true});
        _indexByKey.emplace(key, static_cast<int32_t>(_list.size() - 1));
    }
    void Add(const std::pair<TKey, TValue>& pair) { Add(pair.first, pair.second); }

    bool ContainsKey(const TKey& key) const { return _dict.contains(key); }

    bool Remove(const TKey& key)
    {
        if (_dict.erase(key) == 0)
        {
            return false;
        }
        const auto index = _indexByKey.find(key);
        const int32_t removedIndex = index->second;
        _list.erase(_list.begin() + removedIndex);
        UpdateIndexLookup(removedIndex);
        _indexByKey.erase(index);
        return true;
    }

    // Removes the key only when it holds a value equal to the pair's.
    bool Remove(const std::pair<TKey, TValue>& pair)
    {
        if (!Contains(pair))
        {
            return false;
        }
        return Remove(pair.first);
    }

    bool TryGetValue(const TKey& key, TValue& value) const
    {
        const auto it = _dict.find(key);
        if (it == _dict.end())
        {
            value = TValue{};
            return false;
        }
        value = it->second;
        return true;
    }

    // The value of a key, or nullptr.
    const TValue* Find(const TKey& key) const
    {
        const auto it = _dict.find(key);
        return it == _dict.end() ? nullptr : &it->second;
    }

    bool Contains(const std::pair<TKey, TValue>& pair) const
    {
        const auto it = _dict.find(pair.first);
        return it != _dict.end() && it->second == pair.second;
    }

    int32_t Count() const { return static_cast<int32_t>(_dict.size()); }

    bool IsReadOnly() const { return _isReadOnly; }
    void SetIsReadOnly(bool value) { _isReadOnly = value; }

    // Empties the dictionary; KeyCollision() and IsReadOnly() keep their values.
    void Clear()
    {
        _dict.clear();
        _list.clear();
        _indexByKey.clear();
    }

    // Writes the pairs in enumeration order into array from arrayIndex on.
    void CopyTo(std::vector<std::pair<TKey, TValue>>* array, int32_t arrayIndex) const
    {
        if (array == nullptr)
        {
            throw std::invalid_argument("The array cannot be null.");
        }
        if (arrayIndex < 0)
        {
            throw std::out_of_range("The starting array index cannot be negative.");
        }
        if (static_cast<int64_t>(array->size()) - arrayIndex < Count())
        {
            throw std::invalid_argument("The destination array has fewer elements than the collection.");
        }
        size_t position = static_cast<size_t>(arrayIndex);
        for (const auto& [key, value] : *this)
        {
            (*array)[position++] = std::pair<TKey, TValue>(key, value);
        }
    }

    bool KeyCollision() const { return _keyCollision; }

    // The stored form: the record list in order, including records with an absent or repeated key.
    const std::vector<StoredRecord>& StoredList() const { return _list; }

    // Replaces the stored form and rebuilds the maps, as loading a stored owner does.
    void Load(std::vector<StoredRecord> list, bool keyCollision = false)
    {
        _list = std::move(list);
        _keyCollision = keyCollision;
        OnAfterDeserialize();
    }

    // Before-store hook: the list already matches the maps.
    void OnBeforeSerialize() {}

    // After-load hook: rebuilds the runtime map and the position table from the list.
    void OnAfterDeserialize()
    {
        _dict.clear();
        _indexByKey.clear();
        _keyCollision = false;
        for (size_t i = 0; i < _list.size(); ++i)
        {
            const StoredRecord& record = _list[i];
            if (!record.HasKey || _dict.contains(record.Key))
            {
                _keyCollision = true;
                continue;
            }
            _dict.emplace(record.Key, record.Value);
            _indexByKey.emplace(record.Key, static_cast<int32_t>(i));
        }
    }

    // Walks the tracked records of the list, in order, yielding the runtime map's pairs.
    class Iterator
    {
    public:
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const GenericDictionary* owner, size_t position) : _owner(owner), _position(position)
        {
            Skip();
        }
        const Pair& operator*() const { return *_current; }
        const Pair* operator->() const { return _current; }
        Iterator& operator++()
        {
            ++_position;
            Skip();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const Iterator& other) const { return _position == other._position; }

    private:
        void Skip()
        {
            const auto& list = _owner->_list;
            for (; _position < list.size(); ++_position)
            {
                const StoredRecord& record = list[_position];
                if (!record.HasKey)
                {
                    continue;
                }
                const auto index = _owner->_indexByKey.find(record.Key);
                if (index != _owner->_indexByKey.end() && static_cast<size_t>(index->second) == _position)
                {
                    _current = &*_owner->_dict.find(record.Key);
                    return;
                }
            }
            _current = nullptr;
        }
        const GenericDictionary* _owner = nullptr;
        size_t _position = 0;
        const Pair* _current = nullptr;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, _list.size()); }

    std::vector<TKey> Keys() const
    {
        std::vector<TKey> keys;
        keys.reserve(_dict.size());
        for (const auto& pair : *this)
        {
            keys.push_back(pair.first);
        }
        return keys;
    }
    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        values.reserve(_dict.size());
        for (const auto& pair : *this)
        {
            values.push_back(pair.second);
        }
        return values;
    }

private:
    // Lowers the tracked position of every record after a removal.
    void UpdateIndexLookup(int32_t removedIndex)
    {
        for (size_t p = static_cast<size_t>(removedIndex); p < _list.size(); ++p)
        {
            const StoredRecord& record = _list[p];
            if (!record.HasKey)
            {
                continue;
            }
            const auto index = _indexByKey.find(record.Key);
            if (index != _indexByKey.end() && static_cast<size_t>(index->second) == p + 1)
            {
                index->second = static_cast<int32_t>(p);
            }
        }
    }

    std::vector<StoredRecord> _list;
    std::unordered_map<TKey, int32_t> _indexByKey;
    std::unordered_map<TKey, TValue> _dict;
    bool _keyCollision = false;
    bool _isReadOnly = false;
};

// The stored form in JSON, declared here so that a conversion always takes it (never the library's reading
// as a plain sequence of pairs); a file that converts a dictionary includes GenericDictionaryJson.h.
template <typename TKey, typename TValue>
void to_json(nlohmann::json& json, const GenericDictionary<TKey, TValue>& dictionary);
template <typename TKey, typename TValue>
void from_json(const nlohmann::json& json, GenericDictionary<TKey, TValue>& dictionary);

} // namespace Vantrel::Tools

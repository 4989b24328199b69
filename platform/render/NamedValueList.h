#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

// A handful of values under names, looked up by the names' numbers (IdOf). A flat list is both the
// smallest and the fastest to search at this size. Setting a name whose number another name already has
// throws std::invalid_argument.
template <class V> class NamedValueList
{
public:
    // A 32-bit FNV-1a hash of the name, the same in every build.
    static constexpr int IdOf(std::string_view name)
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : name)
        {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    void Set(std::string_view name, const V& value)
    {
        const int id = IdOf(name);
        for (std::size_t i = 0; i < _ids.size(); ++i)
        {
            if (_ids[i] != id)
            {
                continue;
            }
            if (_entries[i].first != name)
            {
                throw std::invalid_argument("property '" + std::string(name) + "' shares its number with '" +
                                            _entries[i].first + "'");
            }
            _entries[i].second = value;
            return;
        }
        _entries.emplace_back(std::string(name), value);
        _ids.push_back(id);
    }

    const V* Find(int id) const
    {
        for (std::size_t i = 0; i < _ids.size(); ++i)
        {
            if (_ids[i] == id)
            {
                return &_entries[i].second;
            }
        }
        return nullptr;
    }
    const V* Find(std::string_view name) const { return Find(IdOf(name)); }

    const std::vector<std::pair<std::string, V>>& Entries() const { return _entries; }

    friend bool operator==(const NamedValueList&, const NamedValueList&) = default;

private:
    std::vector<std::pair<std::string, V>> _entries;
    std::vector<int> _ids;
};

} // namespace Vantrel::Platform

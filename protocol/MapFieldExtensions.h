#pragma once

#include <google/protobuf/map.h>

namespace Vantrel::Commons
{

// Merging of protocol map fields.
class MapFieldExtensions
{
public:
    // Sets every entry of `other` into `mapField`, replacing the value under an equal key. Entries of
    // `mapField` whose keys `other` lacks stay as they were; `other` is not changed. This is the map merge of
    // the generated MergeFrom, available on its own.
    template <typename Key, typename Value>
    static void MergeFrom(google::protobuf::Map<Key, Value>& mapField,
                          const google::protobuf::Map<Key, Value>& other)
    {
        if (&mapField == &other)
        {
            return;
        }
        for (const auto& [key, value] : other)
        {
            mapField[key] = value;
        }
    }
};

} // namespace Vantrel::Commons

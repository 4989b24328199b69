#pragma once

#include "framework/tools/GenericDictionary.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace Vantrel::Tools
{

// Stored form in JSON: {"list": [{"Key": k, "Value": v}, ...], "keyCollision": b}; a record whose "Key" is
// missing or null has an absent key.
template <typename TKey, typename TValue>
void to_json(nlohmann::json& json, const GenericDictionary<TKey, TValue>& dictionary)
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : dictionary.StoredList())
    {
        nlohmann::json item = nlohmann::json::object();
        if (record.HasKey)
        {
            item["Key"] = record.Key;
        }
        else
        {
            item["Key"] = nullptr;
        }
        item["Value"] = record.Value;
        list.push_back(std::move(item));
    }
    json = nlohmann::json{{"list", std::move(list)}, {"keyCollision", dictionary.KeyCollision()}};
}

template <typename TKey, typename TValue>
void from_json(const nlohmann::json& json, GenericDictionary<TKey, TValue>& dictionary)
{
    using Record = typename GenericDictionary<TKey, TValue>::StoredRecord;
    std::vector<Record> records;
    const nlohmann::json& list = json.at("list");
    records.reserve(list.size());
    for (const nlohmann::json& item : list)
    {
        Record record;
        const auto key = item.find("Key");
        record.HasKey = key != item.end() && !key->is_null();
        if (record.HasKey)
        {
            key->get_to(record.Key);
        }
        const auto value = item.find("Value");
        if (value != item.end() && !value->is_null())
        {
            value->get_to(record.Value);
        }
        records.push_back(std::move(record));
    }
    const auto collision = json.find("keyCollision");
    dictionary.Load(std::move(records),
                    collision != json.end() && collision->is_boolean() && collision->get<bool>());
}

} // namespace Vantrel::Tools

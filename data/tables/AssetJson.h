/*
 * Turns whole tables into JSON and back by recursing over the container types. ReadTable finds a
 * table by name in the asset document, picks a reader from the table's C++ type and prefixes any
 * format error with asset and table; WriteTable makes the same choice for output. ReadDictionary
 * and ReadValue call each other, as do WriteDictionary and WriteValue, so maps can nest to
 * whatever depth the type declares. Single records go through DataJson, and each reader on the way
 * out adds its row to the error text.
 */
#pragma once

#include "data/tables/DataJson.h"
#include "data/tables/DataTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vantrel::Engine::Data
{

// Reading and writing of whole data-asset tables in JSON (the layout is described in data/README.md):
// - a single record: a record object, or null / absent for none;
// - a list: an array of record objects;
// - a map: an array of {"Key": key, "Value": value} objects in the map's order; a value is a record object, a
//   nested map (again such an array), a list of record objects, or a string;
// - the asset: one object with one member per table, named like the table.
// Errors name the table and the row (its position and key).
namespace AssetJson
{

using Json = DataJson::Json;
using OrderedJson = DataJson::OrderedJson;

// Tells the if constexpr branches below which container a type is. Only the unqualified container
// type matches, so a const-qualified type must lose its const before the test.
template <typename T> struct IsDictionary : std::false_type
{
};
template <typename K, typename V> struct IsDictionary<Tools::GenericDictionary<K, V>> : std::true_type
{
};
template <typename T> struct IsList : std::false_type
{
};
template <typename T> struct IsList<std::vector<T>> : std::true_type
{
};

// Declared ahead because ReadValue calls both of these, while ReadDictionary in turn calls
// ReadValue.
template <typename K, typename V> void ReadDictionary(const Json& json, Tools::GenericDictionary<K, V>& out);
template <typename T> void ReadList(const Json& json, std::vector<RecordPtr<T>>& out);

inline void ReadValue(const Json& json, std::string& out)
{
    DataJson::Read(json, out);
}

// T is deduced without its const, so the container can be filled through a mutable pointer and
// then published as shared const. out is assigned only after the read succeeds; on an exception it
// keeps its old pointer.
template <typename T> void ReadValue(const Json& json, std::shared_ptr<const T>& out)
{
    if constexpr (IsDictionary<T>::value)
    {
        auto map = std::make_shared<T>();
        ReadDictionary(json, *map);
        out = std::move(map);
    }
    else if constexpr (IsList<T>::value)
    {
        auto list = std::make_shared<T>();
        ReadList(json, *list);
        out = std::move(list);
    }
    else
    {
        out = DataJson::ReadRecordPtr<T>(json);
    }
}

// Key text for error messages only: a string key appears without quotes, any other JSON value as
// its dump, so 12 gives 12.
template <typename K> std::string KeyText(const Json& key)
{
    return key.is_string() ? key.get_ref<const std::string&>() : key.dump();
}

// Replaces the content of out with the rows of the array, in array order. A value that is not an
// array is rejected before out is cleared; a fault in a later row leaves the rows already added in
// out.
template <typename K, typename V> void ReadDictionary(const Json& json, Tools::GenericDictionary<K, V>& out)
{
    if (!json.is_array())
    {
        DataJson::Fail("an array of {\"Key\", \"Value\"} objects", json);
    }
    out.Clear();
    size_t row = 0;
    for (const Json& entry : json)
    {
        // Positions count from 0. The key is appended as soon as it is found, before it is
        // converted, so even a key of the wrong type shows up in the message.
        std::string where = "row " + std::to_string(row);
        try
        {
            if (!entry.is_object())
            {
                DataJson::Fail("a {\"Key\", \"Value\"} object", entry);
            }
            const auto keyIt = entry.find("Key");
            if (keyIt == entry.end() || keyIt->is_null())
            {
                throw DataFormatException("the member \"Key\" is missing");
            }
            where += " (key " + KeyText<K>(*keyIt) + ")";
            K key{};
            try
            {
                DataJson::Read(*keyIt, key);
            }
            catch (const DataFormatException& error)
            {
                throw DataFormatException(std::string("member \"Key\": ") + error.what());
            }
            const auto valueIt = entry.find("Value");
            if (valueIt == entry.end())
            {
                throw DataFormatException("the member \"Value\" is missing");
            }
            V value{};
            ReadValue(*valueIt, value);
            // Checked before Add so that a repeated key is reported with its row instead of being
            // left to the container.
            if (out.ContainsKey(key))
            {
                throw DataFormatException("duplicate key");
            }
            out.Add(key, std::move(value));
        }
        catch (const DataFormatException& error)
        {
            // Nested maps stack these prefixes: a repeated key 7 in the second row of an inner map
            // under key 5 reads "row 0 (key 5): row 1 (key 7): duplicate key".
            throw DataFormatException(where + ": " + error.what());
        }
        ++row;
    }
}

// Keeps array order, one element per entry. As with maps, out is cleared only once the JSON proves
// to be an array, and it holds the earlier rows if a later one throws.
template <typename T> void ReadList(const Json& json, std::vector<RecordPtr<T>>& out)
{
    if (!json.is_array())
    {
        DataJson::Fail("an array of record objects", json);
    }
    out.clear();
    out.reserve(json.size());
    size_t row = 0;
    for (const Json& entry : json)
    {
        try
        {
            out.push_back(DataJson::ReadRecordPtr<T>(entry));
        }
        catch (const DataFormatException& error)
        {
            throw DataFormatException("row " + std::to_string(row) + ": " + error.what());
        }
        ++row;
    }
}

// One table of an asset document: single records may be absent or null, every other table must be present.
template <typename T> void ReadTable(const Json& document, std::string_view asset, const char* table, T& out)
{
    try
    {
        const auto it = document.find(table);
        if constexpr (IsDictionary<T>::value)
        {
            if (it == document.end())
            {
                throw DataFormatException("the table is missing");
            }
            ReadDictionary(*it, out);
        }
        else if constexpr (IsList<T>::value)
        {
            if (it == document.end())
            {
                throw DataFormatException("the table is missing");
            }
            using Element = std::remove_const_t<typename T::value_type::element_type>;
            ReadList<Element>(*it, out);
        }
        else
        {
            using Record = std::remove_const_t<typename T::element_type>;
            // Only single records reach this branch; an absent or null member resets out, so a
            // record from an earlier read does not linger.
            if (it == document.end() || it->is_null())
            {
                out = nullptr;
                return;
            }
            out = DataJson::ReadRecordPtr<Record>(*it);
        }
    }
    catch (const DataFormatException& error)
    {
        // Outermost prefix, giving for example: asset: table "X": row 3: followed by the cause.
        throw DataFormatException(std::string(asset) + ": table \"" + table + "\": " + error.what());
    }
}

template <typename K, typename V> OrderedJson WriteDictionary(const Tools::GenericDictionary<K, V>& map);
template <typename T> OrderedJson WriteList(const std::vector<RecordPtr<T>>& list);

inline OrderedJson WriteValue(const std::string& value)
{
    return value;
}

// The null test comes first because every branch below dereferences the pointer; a null pointer
// becomes JSON null.
template <typename T> OrderedJson WriteValue(const std::shared_ptr<const T>& value)
{
    if (!value)
    {
        return nullptr;
    }
    if constexpr (IsDictionary<T>::value)
    {
        return WriteDictionary(*value);
    }
    else if constexpr (IsList<T>::value)
    {
        return WriteList(*value);
    }
    else
    {
        return DataJson::WriteRecord(*value);
    }
}

// Rows follow the map's iteration order, and the ordered JSON type keeps "Key" ahead of "Value" in
// the output.
template <typename K, typename V> OrderedJson WriteDictionary(const Tools::GenericDictionary<K, V>& map)
{
    OrderedJson array = OrderedJson::array();
    for (const auto& [key, value] : map)
    {
        OrderedJson entry = OrderedJson::object();
        entry["Key"] = DataJson::Write(key);
        entry["Value"] = WriteValue(value);
        array.push_back(std::move(entry));
    }
    return array;
}

template <typename T> OrderedJson WriteList(const std::vector<RecordPtr<T>>& list)
{
    OrderedJson array = OrderedJson::array();
    for (const auto& record : list)
    {
        // A null record still takes up its slot as JSON null, so the positions of the following
        // records do not shift.
        array.push_back(record ? DataJson::WriteRecord(*record) : OrderedJson(nullptr));
    }
    return array;
}

// Maps and lists are held by value in an asset, so they are matched here directly; what remains is
// a record pointer, which WriteValue handles, null included.
template <typename T> OrderedJson WriteTable(const T& table)
{
    if constexpr (IsDictionary<T>::value)
    {
        return WriteDictionary(table);
    }
    else if constexpr (IsList<T>::value)
    {
        return WriteList(table);
    }
    else
    {
        return WriteValue(table);
    }
}

} // namespace AssetJson

} // namespace Vantrel::Engine::Data

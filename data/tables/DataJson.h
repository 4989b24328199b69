/*
 * Converts between JSON values and record fields through two overload sets, Read and Write.
 * ReadRecord and WriteRecord walk a record's VisitFields, and the field's static type picks the
 * overload, so a new field type needs one of each. Errors start in Fail and gain their position on
 * the way out, as the list and record readers catch, prefix and rethrow them.
 */
#pragma once

#include "data/tables/DataFormatException.h"
#include "data/tables/EnumTraits.h"
#include "platform/engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantrel::Engine::Data
{

// Reading and writing of record fields and records in the data assets' JSON form:
// - integers are JSON integers; floats and doubles any JSON number; bools JSON booleans;
// - texts JSON strings (null reads as the empty text);
// - enums their number, or on reading also the member's name;
// - 3-vectors {"x": .., "y": .., "z": ..};
// - date-times the milliseconds since 1970-01-01 UTC;
// - lists JSON arrays; records objects with one member per field, named like the field (a missing member
// keeps
//   the field's default, a member the record does not know is ignored).
// Reads throw DataFormatException saying what was expected; the table readers add where.
namespace DataJson
{

using Json = nlohmann::json;
// Writing keeps the members in field order.
using OrderedJson = nlohmann::ordered_json;

[[noreturn]] inline void Fail(const std::string& expected, const Json& found)
{
    // Only primitive values are printed; for an object or array the type name alone keeps a large
    // document out of the message.
    throw DataFormatException("expected " + expected + ", found " + std::string(found.type_name()) +
                              (found.is_primitive() ? " " + found.dump() : std::string()));
}

// Stores the number only if it fits I, and otherwise leaves value unchanged and throws. For
// int16_t, 32767 is stored and 40000 fails; 3.0 fails as well, because JSON holds it as a float.
template <typename I> void ReadInteger(const Json& json, I& value, const char* what)
{
    if (json.is_number_integer())
    {
        // The parser keeps non-negative integers as unsigned. Each kind is compared in its own
        // 64-bit type, so a number above the int64_t maximum cannot wrap into range.
        if (json.is_number_unsigned())
        {
            const auto number = json.get<uint64_t>();
            if (number <= static_cast<uint64_t>(std::numeric_limits<I>::max()))
            {
                value = static_cast<I>(number);
                return;
            }
        }
        else
        {
            const auto number = json.get<int64_t>();
            if (number >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
                number <= static_cast<int64_t>(std::numeric_limits<I>::max()))
            {
                value = static_cast<I>(number);
                return;
            }
        }
    }
    Fail(what, json);
}

inline void Read(const Json& json, int16_t& value)
{
    ReadInteger(json, value, "a 16-bit integer");
}
inline void Read(const Json& json, int32_t& value)
{
    ReadInteger(json, value, "a 32-bit integer");
}
inline void Read(const Json& json, int64_t& value)
{
    ReadInteger(json, value, "a 64-bit integer");
}

inline void Read(const Json& json, float& value)
{
    if (!json.is_number())
    {
        Fail("a number", json);
    }
    value = json.get<float>();
}

inline void Read(const Json& json, double& value)
{
    if (!json.is_number())
    {
        Fail("a number", json);
    }
    value = json.get<double>();
}

inline void Read(const Json& json, bool& value)
{
    if (!json.is_boolean())
    {
        Fail("a boolean", json);
    }
    value = json.get<bool>();
}

inline void Read(const Json& json, std::string& value)
{
    // Null is accepted for texts only; the number, boolean and list readers reject it.
    if (json.is_null())
    {
        value.clear();
        return;
    }
    if (!json.is_string())
    {
        Fail("a string", json);
    }
    value = json.get_ref<const std::string&>();
}

inline void Read(const Json& json, Platform::Vector3& value)
{
    if (!json.is_object())
    {
        Fail("a vector object {\"x\", \"y\", \"z\"}", json);
    }
    // Starting from zero means a missing component reads as 0 and not as what the vector held
    // before.
    value = Platform::Vector3::Zero();
    const char* names[3] = {"x", "y", "z"};
    for (size_t i = 0; i < 3; ++i)
    {
        const auto it = json.find(names[i]);
        if (it != json.end())
        {
            float component = 0.0f;
            Read(*it, component);
            value[i] = component;
        }
    }
}

inline void Read(const Json& json, std::chrono::system_clock::time_point& value)
{
    int64_t milliseconds = 0;
    ReadInteger(json, milliseconds, "milliseconds since 1970 (an integer)");
    value = std::chrono::system_clock::time_point(std::chrono::milliseconds(milliseconds));
}

template <NamedEnum E> void Read(const Json& json, E& value)
{
    // A text has to match a member's name. A number is checked against the range of the underlying
    // type only, so the result may be a value without a name.
    if (json.is_string())
    {
        if (const auto named = EnumFromName<E>(json.get_ref<const std::string&>()))
        {
            value = *named;
            return;
        }
        Fail("an enum member name or number", json);
    }
    std::underlying_type_t<E> number{};
    ReadInteger(json, number, "an enum member name or number");
    value = static_cast<E>(number);
}

template <typename E> void Read(const Json& json, std::vector<E>& value)
{
    if (!json.is_array())
    {
        Fail("an array", json);
    }
    // The list is built aside, so a bad element leaves the caller's list as it was.
    std::vector<E> list;
    list.reserve(json.size());
    size_t index = 0;
    for (const Json& element : json)
    {
        E item{};
        try
        {
            Read(element, item);
        }
        catch (const DataFormatException& error)
        {
            // The index counts from 0; the prefix joins the outer ones, as in: member "RewardIds":
            // element 2: expected a string, found number 5.
            throw DataFormatException("element " + std::to_string(index) + ": " + error.what());
        }
        list.push_back(std::move(item));
        ++index;
    }
    value = std::move(list);
}

// Fills a record's fields from a JSON object.
template <typename T> void ReadRecord(const Json& json, T& record)
{
    if (!json.is_object())
    {
        Fail("a record object", json);
    }
    T::VisitFields(record,
                   [&json](const char* name, auto& field)
                   {
                       const auto it = json.find(name);
                       // Returning here leaves the field alone, which is how a missing member
                       // keeps its default.
                       if (it == json.end())
                       {
                           return;
                       }
                       try
                       {
                           Read(*it, field);
                       }
                       catch (const DataFormatException& error)
                       {
                           throw DataFormatException(std::string("member \"") + name + "\": " + error.what());
                       }
                   });
}

// The record is filled before it is shared as const; if a read throws, the half-filled record is
// destroyed and no caller sees it.
template <typename T> std::shared_ptr<const T> ReadRecordPtr(const Json& json)
{
    auto record = std::make_shared<T>();
    ReadRecord(json, *record);
    return record;
}

inline OrderedJson Write(int16_t value)
{
    return value;
}
inline OrderedJson Write(int32_t value)
{
    return value;
}
inline OrderedJson Write(int64_t value)
{
    return value;
}
inline OrderedJson Write(float value)
{
    return value;
}
inline OrderedJson Write(double value)
{
    return value;
}
inline OrderedJson Write(bool value)
{
    return value;
}
inline OrderedJson Write(const std::string& value)
{
    return value;
}
inline OrderedJson Write(const Platform::Vector3& value)
{
    // Three pairs that each start with a text make an object here, not an array of arrays.
    return OrderedJson{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}
inline OrderedJson Write(const std::chrono::system_clock::time_point& value)
{
    // The cast drops fractions of a millisecond, so a finer time does not come back exactly.
    return std::chrono::duration_cast<std::chrono::milliseconds>(value.time_since_epoch()).count();
}
template <NamedEnum E> OrderedJson Write(E value)
{
    return static_cast<std::underlying_type_t<E>>(value);
}
template <typename E> OrderedJson Write(const std::vector<E>& list)
{
    OrderedJson array = OrderedJson::array();
    for (const auto& element : list)
    {
        array.push_back(Write(element));
    }
    return array;
}

// A record as a JSON object with one member per field, in field order.
template <typename T> OrderedJson WriteRecord(const T& record)
{
    OrderedJson object = OrderedJson::object();
    // The ordered object appends a new name at its end, so the visiting order becomes the member
    // order.
    T::VisitFields(record, [&object](const char* name, const auto& field) { object[name] = Write(field); });
    return object;
}

} // namespace DataJson

} // namespace Vantrel::Engine::Data

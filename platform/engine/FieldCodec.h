#pragma once

#include "platform/engine/AssetAddress.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldEnumNames.h"
#include "platform/engine/FieldValueError.h"
#include "platform/engine/PrefabBuildContext.h"
#include "platform/engine/PrefabReadContext.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantrel::Platform
{

// How a field type is read from a prefab description and written into an instance. Every codec has
//   using Stored = ...;                                  what the loaded prefab keeps
//   static Stored Read(const json&, const PrefabReadContext&);   checks and converts (throws FieldValueError)
//   static T Make(const Stored&, const PrefabBuildContext&);     the value for one instance
//   static void Offset(Stored&, const PrefabIndexOffset&);       for references into nested prefabs
// Supported: bool, integers, floats, enums (by name when they have FieldEnumNames, else by number),
// std::string, the vector, quaternion and colour types, curves, asset addresses, references to objects
// (Ref<GameObject>, GameObject*) and components (Ref<T>, T*) of the same prefab, and std::vector of any of
// these.
template <class T> struct FieldCodec;

// Base of the codecs of types that are copied as they are.
template <class T> struct PlainFieldCodec
{
    using Stored = T;
    static const T& Make(const T& stored, const PrefabBuildContext&) { return stored; }
    static void Offset(T&, const PrefabIndexOffset&) {}
};

template <> struct FieldCodec<bool> : PlainFieldCodec<bool>
{
    static bool Read(const nlohmann::json& value, const PrefabReadContext&)
    {
        if (!value.is_boolean())
        {
            throw FieldValueError::Expected("true or false", value);
        }
        return value.get<bool>();
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> : PlainFieldCodec<T>
{
    static T Read(const nlohmann::json& value, const PrefabReadContext&)
    {
        const std::string what = std::is_signed_v<T> ? "a whole number" : "a whole number of 0 or more";
        if (!value.is_number_integer())
        {
            throw FieldValueError::Expected(what, value);
        }
        const bool fits =
            value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                : std::in_range<T>(value.get<std::int64_t>());
        if (!fits)
        {
            throw FieldValueError(what + " from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                                  std::to_string(std::numeric_limits<T>::max()) + " was expected, found " +
                                  value.dump());
        }
        return value.get<T>();
    }
};

template <std::floating_point T> struct FieldCodec<T> : PlainFieldCodec<T>
{
    static T Read(const nlohmann::json& value, const PrefabReadContext&)
    {
        if (!value.is_number())
        {
            throw FieldValueError::Expected("a number", value);
        }
        return value.get<T>();
    }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> : PlainFieldCodec<E>
{
    static E Read(const nlohmann::json& value, const PrefabReadContext& context)
    {
        if constexpr (FieldEnumNames<E>::kNamed)
        {
            std::string choices;
            for (const auto& [name, entry] : FieldEnumNames<E>::Names())
            {
                if (value.is_string() && value.get_ref<const std::string&>() == name)
                {
                    return entry;
                }
                choices += (choices.empty() ? "" : ", ") + std::string(name);
            }
            (void)context;
            throw FieldValueError::Expected("one of " + choices, value);
        }
        else
        {
            using Underlying = std::underlying_type_t<E>;
            return static_cast<E>(FieldCodec<Underlying>::Read(value, context));
        }
    }
};

template <> struct FieldCodec<std::string> : PlainFieldCodec<std::string>
{
    static std::string Read(const nlohmann::json& value, const PrefabReadContext&)
    {
        if (!value.is_string())
        {
            throw FieldValueError::Expected("a text", value);
        }
        return value.get<std::string>();
    }
};

// Reads a list of exactly `count` numbers (whole numbers when `integers`).
std::vector<double> ReadNumberList(const nlohmann::json& value, std::size_t count, bool integers = false);

template <> struct FieldCodec<Vector2> : PlainFieldCodec<Vector2>
{
    static Vector2 Read(const nlohmann::json& value, const PrefabReadContext&)
    {
        const auto n = ReadNumberList(value, 2);
        return {static_cast<float>(n[0]), static_cast<float>(n[1])};
    }
};

template <> struct FieldCodec<Vector3> : PlainFieldCodec<Vector3>
{
    static Vector3 Read(const nlohmann::json& value, const PrefabReadContext&)
    {
        const auto n = ReadNumberList(value, 3);
        return {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])};
    }
};

template <> struct FieldCodec<Vector4> : PlainFieldCodec<Vector4>
{
    static Vector4 Read(const nlohmann::json& value, const PrefabReadContext&)
    {
        const auto n = ReadNumberList(value, 4);
        return {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                static_cast<float>(n[3])};
    }
};

template <> struct FieldCodec<Vector2Int> : PlainFieldCodec<Vector2Int>
{
    static Vector2Int Read(const nlohmann::json& value, const PrefabReadContext&)
    {
        const auto n = ReadNumberList(value, 2, true);
        return {static_cast<int>(n[0]), static_cast<int>(n[1])};
    }
};

template <> struct FieldCodec<Vector3Int> : PlainFieldCodec<Vector3Int>
{
    static Vector3Int Read(const nlohmann::json& value, const PrefabReadContext&)
    {
        const auto n = ReadNumberList(value, 3, true);
        return {static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2])};
    }
};

// A rotation: three Euler angles in degrees, or a quaternion as four numbers x, y, z, w.
template <> struct FieldCodec<Quaternion> : PlainFieldCodec<Quaternion>
{
    static Quaternion Read(const nlohmann::json& value, const PrefabReadContext&);
};

// A colour: three or four numbers from 0 to 1 (alpha 1 when left out) or "#RRGGBB" / "#RRGGBBAA".
template <> struct FieldCodec<Color> : PlainFieldCodec<Color>
{
    static Color Read(const nlohmann::json& value, const PrefabReadContext&);
};

// A curve: a list of keys, each [time, value] (its tangents follow its neighbours, as a hand-drawn smooth
// key does) or [time, value, inTangent, outTangent]; times must differ. A single number is a flat curve.
template <> struct FieldCodec<AnimationCurve> : PlainFieldCodec<AnimationCurve>
{
    static AnimationCurve Read(const nlohmann::json& value, const PrefabReadContext&);
};

// An asset address: a text, checked against the content of its kind ("" or null is no asset).
template <AssetKind Kind> struct FieldCodec<AssetAddress<Kind>> : PlainFieldCodec<AssetAddress<Kind>>
{
    static AssetAddress<Kind> Read(const nlohmann::json& value, const PrefabReadContext& context)
    {
        if (value.is_null())
        {
            return {};
        }
        if (!value.is_string())
        {
            throw FieldValueError::Expected("the address of a " + std::string(AssetKindName(Kind)), value);
        }
        AssetAddress<Kind> address{value.get<std::string>()};
        if (!address.IsEmpty())
        {
            context.RequireAddress(Kind, address.Address);
        }
        return address;
    }
};

// The parts of a reference: {"object": "<path>"} or {"object": "<path>", "component": "<class>"}; null is
// none.
struct PrefabReferenceText
{
    bool IsNull = true;
    std::string Path;
    std::string ComponentClass;

    static PrefabReferenceText Read(const nlohmann::json& value, bool allowComponent);
};

// The index of a referenced object or component of the prefab (-1: none).
struct PrefabSlot
{
    int Index = -1;
};

template <class T> struct ObjectReferenceCodec
{
    using Stored = PrefabSlot;
    static PrefabSlot Read(const nlohmann::json& value, const PrefabReadContext& context)
    {
        const PrefabReferenceText text = PrefabReferenceText::Read(value, false);
        return text.IsNull ? PrefabSlot{} : PrefabSlot{context.ObjectIndex(text.Path)};
    }
    static T Make(const PrefabSlot& slot, const PrefabBuildContext& build)
    {
        return T(slot.Index < 0 ? nullptr : build.Objects[static_cast<std::size_t>(slot.Index)]);
    }
    static void Offset(PrefabSlot& slot, const PrefabIndexOffset& offset)
    {
        if (slot.Index >= 0)
        {
            slot.Index += offset.Objects;
        }
    }
};

template <> struct FieldCodec<Ref<GameObject>> : ObjectReferenceCodec<Ref<GameObject>>
{
};
template <> struct FieldCodec<GameObject*> : ObjectReferenceCodec<GameObject*>
{
};

template <class C> struct ComponentReferenceCodec
{
    using Stored = PrefabSlot;
    static PrefabSlot Read(const nlohmann::json& value, const PrefabReadContext& context)
    {
        const PrefabReferenceText text = PrefabReferenceText::Read(value, true);
        return text.IsNull ? PrefabSlot{}
                           : PrefabSlot{context.ComponentIndex<C>(text.Path, text.ComponentClass)};
    }
    static C* Make(const PrefabSlot& slot, const PrefabBuildContext& build)
    {
        if (slot.Index < 0)
        {
            return nullptr;
        }
        return static_cast<C*>(build.Components[static_cast<std::size_t>(slot.Index)]);
    }
    static void Offset(PrefabSlot& slot, const PrefabIndexOffset& offset)
    {
        if (slot.Index >= 0)
        {
            slot.Index += offset.Components;
        }
    }
};

template <class C>
requires std::derived_from<C, Component>
struct FieldCodec<Ref<C>> : ComponentReferenceCodec<C>
{
};
template <class C>
requires std::derived_from<C, Component>
struct FieldCodec<C*> : ComponentReferenceCodec<C>
{
};

template <class T> struct FieldCodec<std::vector<T>>
{
    using Element = FieldCodec<T>;
    using Stored = std::vector<typename Element::Stored>;

    static Stored Read(const nlohmann::json& value, const PrefabReadContext& context)
    {
        if (!value.is_array())
        {
            throw FieldValueError::Expected("a list", value);
        }
        Stored stored;
        stored.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            try
            {
                stored.push_back(Element::Read(value[i], context));
            }
            catch (const FieldValueError& error)
            {
                throw FieldValueError("item " + std::to_string(i) + ": " + error.what());
            }
        }
        return stored;
    }
    static std::vector<T> Make(const Stored& stored, const PrefabBuildContext& build)
    {
        if constexpr (std::is_same_v<typename Element::Stored, T>)
        {
            return stored;
        }
        else
        {
            std::vector<T> made;
            made.reserve(stored.size());
            for (const auto& item : stored)
            {
                made.push_back(T(Element::Make(item, build)));
            }
            return made;
        }
    }
    static void Offset(Stored& stored, const PrefabIndexOffset& offset)
    {
        for (auto& item : stored)
        {
            Element::Offset(item, offset);
        }
    }
};

} // namespace Vantrel::Platform

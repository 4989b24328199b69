/*
 * Packs typed values into runs of 32-bit words and unpacks them, with the codec picked at compile
 * time from the type. Codecs for vectors, arrays and records walk their parts in order and pass
 * each part's codec a pointer moved on by the widths before it, so part order and kWords alone fix
 * the layout. Read never calls Validate, so a caller that must refuse bad words has to call
 * Validate first. The macros at the end declare functions that the codecs look up through a null
 * const T*, which is how a type joins in.
 */
#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"
#include "platform/net/FixedPoint.h"
#include "platform/net/NetworkId.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/ReceivedRecordRepair.h"
#include "platform/net/Tick.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

// How values are laid out in 32-bit words, the unit of networked state.
//
// WordCodec<T> gives, for every supported type, its width (kWords), Write(value, words), Read(words) and
// Validate(words): whether words received from the network hold a value of the type (a bool word is 0 or 1,
// an enum with a declared range lies in it, a string's length fits its capacity). Supported: integers up to
// 64 bits (one word up to 32 bits, range-checked when narrower; two words, low word first, for 64 bits),
// bool (one word whose first byte is 0 or 1), floats and doubles as stored (IEEE-754), enums (one word),
// PlayerRef (its raw value), NetworkId, Tick, the engine's vectors and quaternion (raw floats), std::array,
// NetworkString<N>, TickTimer, and records declared with the macros below.
//
// PropertyCodec<T> is the codec a networked property uses by default: like WordCodec, except that float,
// Vector2, Vector3 and Vector4 travel as fixed point (value x 1000, half away from zero, see FixedPoint).
// Inside records floats stay raw.
//
// Records:
//   struct PlayerHero { std::int32_t HeroID; std::int32_t HeroLevel; std::int32_t SelectedSkinID; };
//   VANTREL_NET_STRUCT(PlayerHero, HeroID, HeroLevel, SelectedSkinID)   // fields in word order
//   VANTREL_NET_BLITTABLE(GameplayInput)   // carried as laid out in memory, padded to whole words
//   VANTREL_NET_ENUM(NetState, New, Switching)   // values outside [New, Switching] are refused
// The macros go in the namespace of the type, after its definition.

namespace Vantrel::Platform::Net
{

// Declared but not defined, so naming the codec of an unsupported type fails to compile and
// WordEncodable is false for it.
template <class T, class Enable = void> struct WordCodec;

namespace Detail
{

// Splits a pointer to member into its class and field types, so a record codec can go from
// &PlayerHero::HeroID to std::int32_t and pick that field's codec.
template <class M> struct MemberPointerTraits;
template <class C, class F> struct MemberPointerTraits<F C::*>
{
    using Class = C;
    using Field = F;
};

// The null pointer only selects the overload and is not read. The function is found by
// argument-dependent lookup, which is why the macro must sit in the type's namespace. A pointer to
// a derived type converts to its public base, so a type derived from a declared record matches too
// and carries just the base's listed fields.
template <class T>
concept HasNetFields = requires
{
    VantrelNetFields(static_cast<const T*>(nullptr));
};
template <class T>
concept IsNetBlittable = requires
{
    VantrelNetBlittable(static_cast<const T*>(nullptr));
};
template <class T>
concept HasNetEnumRange = requires
{
    VantrelNetEnumRange(static_cast<const T*>(nullptr));
};

inline void PutWord(std::uint32_t* words, std::uint32_t value)
{
    words[0] = value;
}

} // namespace Detail

template <class T>
concept WordEncodable = requires
{
    WordCodec<T>::kWords;
};

// ---- integers
// -----------------------------------------------------------------------------------------------

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4) struct WordCodec<T>
{
    static constexpr std::size_t kWords = 1;
    static void Write(const T& value, std::uint32_t* words)
    {
        if constexpr (std::is_signed_v<T>)
        {
            // Going through std::int32_t sign-extends narrow types: std::int8_t -1 becomes
            // 0xFFFFFFFF, not 0x000000FF, and Validate relies on that form.
            words[0] = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
        }
        else
        {
            words[0] = static_cast<std::uint32_t>(value);
        }
    }
    static T Read(const std::uint32_t* words)
    {
        if constexpr (std::is_signed_v<T>)
        {
            return static_cast<T>(static_cast<std::int32_t>(words[0]));
        }
        else
        {
            // The cast keeps only the low bits: for std::uint8_t a word of 300 reads as 44, so the
            // range has to be checked on the word before this.
            return static_cast<T>(words[0]);
        }
    }
    static bool Validate(const std::uint32_t* words)
    {
        if constexpr (sizeof(T) == 4)
        {
            (void)words;
            return true;
        }
        else if constexpr (std::is_signed_v<T>)
        {
            // For std::int8_t the word 0xFFFFFF80 is -128 and passes, while 0x00000080 is 128 and
            // is refused.
            const auto v = static_cast<std::int32_t>(words[0]);
            return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
        }
        else
        {
            return words[0] <= std::numeric_limits<T>::max();
        }
    }
};

template <class T>
requires(std::is_integral_v<T> && sizeof(T) == 8) struct WordCodec<T>
{
    static constexpr std::size_t kWords = 2;
    static void Write(const T& value, std::uint32_t* words)
    {
        const auto bits = static_cast<std::uint64_t>(value);
        words[0] = static_cast<std::uint32_t>(bits);
        words[1] = static_cast<std::uint32_t>(bits >> 32);
    }
    static T Read(const std::uint32_t* words)
    {
        // Both words are widened before the shift, since shifting a 32-bit value by 32 bits is
        // undefined. Words 2 and 1 give 0x0000000100000002.
        return static_cast<T>(static_cast<std::uint64_t>(words[0]) |
                              (static_cast<std::uint64_t>(words[1]) << 32));
    }
    static bool Validate(const std::uint32_t*) { return true; }
};

template <> struct WordCodec<bool>
{
    static constexpr std::size_t kWords = 1;
    static void Write(const bool& value, std::uint32_t* words) { words[0] = value ? 1u : 0u; }
    // Looks at the low byte alone, while Validate looks at the whole word: 0x100 reads as false
    // yet is refused.
    static bool Read(const std::uint32_t* words) { return (words[0] & 0xFFu) != 0; }
    static bool Validate(const std::uint32_t* words) { return words[0] <= 1u; }
};

// ---- floating point, stored as they are
// ---------------------------------------------------------------------

template <> struct WordCodec<float>
{
    static constexpr std::size_t kWords = 1;
    static void Write(const float& value, std::uint32_t* words)
    {
        // Copies the bits without converting the number, so 1.0f becomes 0x3F800000 and negative
        // zero keeps its sign.
        words[0] = std::bit_cast<std::uint32_t>(value);
    }
    static float Read(const std::uint32_t* words) { return std::bit_cast<float>(words[0]); }
    static bool Validate(const std::uint32_t*) { return true; }
};

template <> struct WordCodec<double>
{
    static constexpr std::size_t kWords = 2;
    static void Write(const double& value, std::uint32_t* words)
    {
        WordCodec<std::uint64_t>::Write(std::bit_cast<std::uint64_t>(value), words);
    }
    static double Read(const std::uint32_t* words)
    {
        return std::bit_cast<double>(WordCodec<std::uint64_t>::Read(words));
    }
    static bool Validate(const std::uint32_t*) { return true; }
};

// ---- enums
// --------------------------------------------------------------------------------------------------

template <class T>
requires(std::is_enum_v<T> && sizeof(T) <= 4) struct WordCodec<T>
{
    using Underlying = std::underlying_type_t<T>;
    static constexpr std::size_t kWords = 1;
    static void Write(const T& value, std::uint32_t* words)
    {
        WordCodec<Underlying>::Write(static_cast<Underlying>(value), words);
    }
    static T Read(const std::uint32_t* words) { return static_cast<T>(WordCodec<Underlying>::Read(words)); }
    static bool Validate(const std::uint32_t* words)
    {
        // Must come before the range test, because Read narrows: with a std::uint8_t base the word
        // 257 would read as 1 and could pass as a valid enumerator.
        if (!WordCodec<Underlying>::Validate(words))
        {
            return false;
        }
        if constexpr (Detail::HasNetEnumRange<T>)
        {
            constexpr auto range = VantrelNetEnumRange(static_cast<const T*>(nullptr));
            // long long holds every signed or unsigned 32-bit value, so one comparison serves
            // both. The two ends of the range are inclusive.
            const auto v = static_cast<long long>(WordCodec<Underlying>::Read(words));
            return v >= range.first && v <= range.second;
        }
        else
        {
            // Without a declared range, a value that fits the underlying type passes even if no
            // enumerator has it.
            return true;
        }
    }
};

// ---- library and engine value types
// -------------------------------------------------------------------------

template <> struct WordCodec<PlayerRef>
{
    static constexpr std::size_t kWords = 1;
    static void Write(const PlayerRef& value, std::uint32_t* words)
    {
        words[0] = static_cast<std::uint32_t>(value.RawValue());
    }
    static PlayerRef Read(const std::uint32_t* words)
    {
        return PlayerRef::FromRaw(static_cast<std::int32_t>(words[0]));
    }
    // Words from 0x80000000 up are negative as std::int32_t and are refused.
    static bool Validate(const std::uint32_t* words) { return static_cast<std::int32_t>(words[0]) >= 0; }
};

template <> struct WordCodec<NetworkId>
{
    static constexpr std::size_t kWords = 1;
    static void Write(const NetworkId& value, std::uint32_t* words) { words[0] = value.Raw; }
    static NetworkId Read(const std::uint32_t* words) { return NetworkId{words[0]}; }
    static bool Validate(const std::uint32_t*) { return true; }
};

template <> struct WordCodec<Tick>
{
    static constexpr std::size_t kWords = 1;
    static void Write(const Tick& value, std::uint32_t* words)
    {
        words[0] = static_cast<std::uint32_t>(value.Raw);
    }
    static Tick Read(const std::uint32_t* words) { return Tick(static_cast<std::int32_t>(words[0])); }
    static bool Validate(const std::uint32_t*) { return true; }
};

// Fixed-width sequences of floats or ints (vectors, quaternion) share one layout: the components in order.
template <class T, class Component, std::size_t N, Component T::*... Members> struct ComponentWordCodec
{
    // N is given apart from the Members pack and must equal its length: the folds below touch one
    // word per member, while callers move on by N. The component's codec must also be one word
    // wide, as i grows by one.
    static constexpr std::size_t kWords = N;
    static void Write(const T& value, std::uint32_t* words)
    {
        // The comma fold runs left to right, so i follows the order of Members: for Vector3, x
        // goes to word 0, y to 1 and z to 2.
        std::size_t i = 0;
        ((WordCodec<Component>::Write(value.*Members, words + i++)), ...);
    }
    static T Read(const std::uint32_t* words)
    {
        T value{};
        std::size_t i = 0;
        ((value.*Members = WordCodec<Component>::Read(words + i++)), ...);
        return value;
    }
    static bool Validate(const std::uint32_t*) { return true; }
};

template <> struct WordCodec<Vector2> : ComponentWordCodec<Vector2, float, 2, &Vector2::x, &Vector2::y>
{
};
template <>
struct WordCodec<Vector3> : ComponentWordCodec<Vector3, float, 3, &Vector3::x, &Vector3::y, &Vector3::z>
{
};
template <>
struct WordCodec<Vector4>
    : ComponentWordCodec<Vector4, float, 4, &Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w>
{
};
template <>
struct WordCodec<Quaternion>
    : ComponentWordCodec<Quaternion, float, 4, &Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w>
{
};
template <>
struct WordCodec<Vector2Int> : ComponentWordCodec<Vector2Int, int, 2, &Vector2Int::x, &Vector2Int::y>
{
};
template <>
struct WordCodec<Vector3Int>
    : ComponentWordCodec<Vector3Int, int, 3, &Vector3Int::x, &Vector3Int::y, &Vector3Int::z>
{
};

// ---- fixed arrays
// -------------------------------------------------------------------------------------------

template <class T, std::size_t N>
requires WordEncodable<T>
struct WordCodec<std::array<T, N>>
{
    // Elements are packed with no gap: three Vector2 take 6 words, with the last starting at word
    // 4. An N of 0 takes no words and skips the loops.
    static constexpr std::size_t kWords = N * WordCodec<T>::kWords;
    static void Write(const std::array<T, N>& value, std::uint32_t* words)
    {
        for (std::size_t i = 0; i < N; ++i)
        {
            WordCodec<T>::Write(value[i], words + i * WordCodec<T>::kWords);
        }
    }
    static std::array<T, N> Read(const std::uint32_t* words)
    {
        std::array<T, N> value{};
        for (std::size_t i = 0; i < N; ++i)
        {
            value[i] = WordCodec<T>::Read(words + i * WordCodec<T>::kWords);
        }
        return value;
    }
    static bool Validate(const std::uint32_t* words)
    {
        for (std::size_t i = 0; i < N; ++i)
        {
            if (!WordCodec<T>::Validate(words + i * WordCodec<T>::kWords))
            {
                return false;
            }
        }
        return true;
    }
};

// ---- records
// ------------------------------------------------------------------------------------------------

template <class T>
requires Detail::HasNetFields<T>
struct WordCodec<T>
{
    // A tuple of member pointers built at compile time. Write, Read, Validate and kWords all walk
    // it, so reordering the macro's field list changes the layout, and sender and receiver must
    // agree on it.
    static constexpr auto kFields = VantrelNetFields(static_cast<const T*>(nullptr));

    template <class M> using FieldOf = typename Detail::MemberPointerTraits<M>::Field;

    // Members are taken by value so that decltype gives the plain pointer type MemberPointerTraits
    // matches; a reference would not match. The leading zero keeps the sum valid for an empty
    // list. PlayerHero gives 1 + 1 + 1 = 3.
    static constexpr std::size_t kWords =
        std::apply([](auto... members)
                   { return (std::size_t{0} + ... + WordCodec<FieldOf<decltype(members)>>::kWords); },
                   kFields);

    static void Write(const T& value, std::uint32_t* words)
    {
        std::apply(
            [&](auto... members)
            {
                // The word offset of the current field, moved on only after that field is written.
                // Fields of type std::int32_t, std::uint64_t and bool land at words 0, 1 and 3,
                // for a width of 4.
                std::size_t at = 0;
                ((WordCodec<FieldOf<decltype(members)>>::Write(value.*members, words + at),
                  at += WordCodec<FieldOf<decltype(members)>>::kWords),
                 ...);
            },
            kFields);
    }
    static T Read(const std::uint32_t* words)
    {
        // A field left out of the macro's list does not travel and keeps the value it gets from
        // this initialisation.
        T value{};
        std::apply(
            [&](auto... members)
            {
                std::size_t at = 0;
                ((value.*members = WordCodec<FieldOf<decltype(members)>>::Read(words + at),
                  at += WordCodec<FieldOf<decltype(members)>>::kWords),
                 ...);
            },
            kFields);
        return value;
    }
    static bool Validate(const std::uint32_t* words)
    {
        return std::apply(
            [&](auto... members)
            {
                std::size_t at = 0;
                bool ok = true;
                ((ok = ok && WordCodec<FieldOf<decltype(members)>>::Validate(words + at),
                  at += WordCodec<FieldOf<decltype(members)>>::kWords),
                 ...);
                return ok;
            },
            kFields);
    }
};

// The second condition settles types declared both ways: the field list wins, where two matching
// specialisations would otherwise be ambiguous.
template <class T>
requires(Detail::IsNetBlittable<T> && !Detail::HasNetFields<T>) struct WordCodec<T>
{
    static_assert(std::is_trivially_copyable_v<T>, "a blittable networked record must be trivially copyable");
    static constexpr std::size_t kWords = (sizeof(T) + 3) / 4;
    static void Write(const T& value, std::uint32_t* words)
    {
        // Clears the tail of the last word, which the copy does not reach when sizeof(T) is not a
        // multiple of 4: a 9-byte record takes 3 words, and bytes 9 to 11 would otherwise keep old
        // buffer contents. Padding inside T is copied as it is.
        std::memset(words, 0, kWords * 4);
        // Memory order goes straight into the words, so both ends need the same byte order and the
        // same layout of T.
        std::memcpy(words, &value, sizeof(T));
    }
    static T Read(const std::uint32_t* words)
    {
        T value;
        std::memcpy(static_cast<void*>(&value), words, sizeof(T));
        // Runs on the copied record before it is returned. Validate accepts every word here, so
        // this call is the one step between the raw bytes and the caller.
        RepairReceived(value);
        return value;
    }
    static bool Validate(const std::uint32_t*) { return true; }
};

// ---- property encoding: floats and float vectors as fixed point
// ----------------------------------------------

template <class T> struct FixedCodec;

template <> struct FixedCodec<float>
{
    static constexpr std::size_t kWords = 1;
    static void Write(const float& value, std::uint32_t* words)
    {
        // With the factor of 1000, 1.5f becomes 1500 and -1.5f becomes 0xFFFFFA24. Detail finer
        // than a thousandth is rounded away: 0.0004f is stored as 0.
        words[0] = static_cast<std::uint32_t>(FixedPoint::Encode(value));
    }
    static float Read(const std::uint32_t* words)
    {
        return FixedPoint::Decode(static_cast<std::int32_t>(words[0]));
    }
    static bool Validate(const std::uint32_t*) { return true; }
};

template <class T, std::size_t N, float T::*... Members> struct FixedComponentCodec
{
    static constexpr std::size_t kWords = N;
    static void Write(const T& value, std::uint32_t* words)
    {
        std::size_t i = 0;
        ((FixedCodec<float>::Write(value.*Members, words + i++)), ...);
    }
    static T Read(const std::uint32_t* words)
    {
        T value{};
        std::size_t i = 0;
        ((value.*Members = FixedCodec<float>::Read(words + i++)), ...);
        return value;
    }
    static bool Validate(const std::uint32_t*) { return true; }
};

template <> struct FixedCodec<Vector2> : FixedComponentCodec<Vector2, 2, &Vector2::x, &Vector2::y>
{
};
template <>
struct FixedCodec<Vector3> : FixedComponentCodec<Vector3, 3, &Vector3::x, &Vector3::y, &Vector3::z>
{
};
template <>
struct FixedCodec<Vector4>
    : FixedComponentCodec<Vector4, 4, &Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w>
{
};

// PropertyCodec has no specialisation for Quaternion, so a quaternion property keeps raw floats
// unless this codec is named explicitly.
template <>
struct FixedCodec<Quaternion>
    : FixedComponentCodec<Quaternion, 4, &Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w>
{
};

// The fixed-point choice depends on the property's own type alone: a std::array of float falls
// through to WordCodec and stays raw.
template <class T> struct PropertyCodec : WordCodec<T>
{
};
template <> struct PropertyCodec<float> : FixedCodec<float>
{
};
template <> struct PropertyCodec<Vector2> : FixedCodec<Vector2>
{
};
template <> struct PropertyCodec<Vector3> : FixedCodec<Vector3>
{
};
template <> struct PropertyCodec<Vector4> : FixedCodec<Vector4>
{
};

// A property that keeps floats as stored: Networked<float, RawCodec<float>>.
template <class T> using RawCodec = WordCodec<T>;

} // namespace Vantrel::Platform::Net

// ---- declaration macros
// -------------------------------------------------------------------------------------

#define VANTREL_NET_PARENS ()
// Each level scans its arguments again through three nested uses of the level below, 3 x 3 x 3 =
// 27 uses of VANTREL_NET_EXPAND1 in all. Unfolding a further field takes a further scan, so the
// nesting caps how long a VANTREL_NET_STRUCT list can be.
#define VANTREL_NET_EXPAND(...) VANTREL_NET_EXPAND3(VANTREL_NET_EXPAND3(VANTREL_NET_EXPAND3(__VA_ARGS__)))
#define VANTREL_NET_EXPAND3(...) VANTREL_NET_EXPAND2(VANTREL_NET_EXPAND2(VANTREL_NET_EXPAND2(__VA_ARGS__)))
#define VANTREL_NET_EXPAND2(...) VANTREL_NET_EXPAND1(VANTREL_NET_EXPAND1(VANTREL_NET_EXPAND1(__VA_ARGS__)))
#define VANTREL_NET_EXPAND1(...) __VA_ARGS__
// __VA_OPT__ makes an empty field list expand to nothing instead of calling the helper without a
// first field.
#define VANTREL_NET_FOR_EACH(macro, type, ...)                                                               \
    __VA_OPT__(VANTREL_NET_EXPAND(VANTREL_NET_FOR_EACH_HELPER(macro, type, __VA_ARGS__)))
// Handles one field, then defers the rest. A macro is not expanded inside its own expansion, so
// the helper emits VANTREL_NET_FOR_EACH_AGAIN next to VANTREL_NET_PARENS, and the two form a call
// only on a later scan. The inner __VA_OPT__ ends the chain after the last field.
#define VANTREL_NET_FOR_EACH_HELPER(macro, type, first, ...)                                                 \
    macro(type, first) __VA_OPT__(VANTREL_NET_FOR_EACH_AGAIN VANTREL_NET_PARENS(macro, type, __VA_ARGS__))
#define VANTREL_NET_FOR_EACH_AGAIN() VANTREL_NET_FOR_EACH_HELPER
// The trailing comma separates the entries; the one after the last field is allowed because
// VANTREL_NET_STRUCT puts the list in braces.
#define VANTREL_NET_MEMBER_POINTER(type, field) &type::field,

// Declares the word layout of a record: its fields in order. Use in the record's namespace.
#define VANTREL_NET_STRUCT(Type, ...)                                                                        \
    [[maybe_unused]] constexpr auto VantrelNetFields(const Type*)                                            \
    {                                                                                                        \
        return std::tuple{VANTREL_NET_FOR_EACH(VANTREL_NET_MEMBER_POINTER, Type, __VA_ARGS__)};              \
    }

// Declares a trivially copyable record carried as laid out in memory.
#define VANTREL_NET_BLITTABLE(Type)                                                                          \
    [[maybe_unused]] constexpr bool VantrelNetBlittable(const Type*)                                         \
    {                                                                                                        \
        return true;                                                                                         \
    }

// Declares the valid range of an enum received from the network.
#define VANTREL_NET_ENUM(Type, First, Last)                                                                  \
    [[maybe_unused]] constexpr std::pair<long long, long long> VantrelNetEnumRange(const Type*)              \
    {                                                                                                        \
        return {static_cast<long long>(Type::First), static_cast<long long>(Type::Last)};                    \
    }

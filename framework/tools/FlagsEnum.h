#pragma once

#include <type_traits>

namespace Vantrel::Tools
{

// Marks an enum as a set of bit flags, next to the enum:
//   template <> struct IsFlagsEnum<MovementStates> : std::true_type {};
template <class E> struct IsFlagsEnum : std::false_type
{
};

template <class E> inline constexpr bool IsFlagsEnumV = IsFlagsEnum<E>::value;

} // namespace Vantrel::Tools

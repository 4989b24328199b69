#pragma once

#include <ranges>
#include <type_traits>

namespace Vantrel::Core
{

// Anything whose elements a range-for can step through.
template <typename S>
concept Sequence = std::ranges::range<const std::remove_cvref_t<S>>;

namespace SequenceDetail
{

// The element type of a sequence read through a const view.
template <typename S> using ValueOf = std::ranges::range_value_t<const S>;

} // namespace SequenceDetail

} // namespace Vantrel::Core

#pragma once

#include <optional>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// A list member of a level record. Nothing (std::nullopt) is an absent list: a file written before the list
// existed, or a list written as null. A new record holds an empty list.
template <class T> using SaveList = std::optional<std::vector<T>>;

} // namespace Vantrel::Engine::UserLevelEditor

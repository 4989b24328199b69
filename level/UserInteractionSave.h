#pragma once

#include "level/Grid.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// Base of the interaction records, one per placeable kind. In a file a record's own members come first and
// the inherited `Grid` last, under the plain name "Grid".
struct UserInteractionSave
{
    // The object's cell; nothing in a new record.
    std::optional<UserLevelEditor::Grid> Grid;

    bool operator==(const UserInteractionSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor

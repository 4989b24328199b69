#pragma once

#include "editor/kinds/InteractionLevelSave.h"
#include "level/SignalType.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a path blocker; a new record holds the editor's defaults.
struct PathBlockerLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::PathBlocker;

    std::int32_t GroupID = 1;
    ::Vantrel::Engine::SignalType SignalType = ::Vantrel::Engine::SignalType::Positive;

    PathBlockerLevelSave() { InteractionType = Kind; }

    bool operator==(const PathBlockerLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor

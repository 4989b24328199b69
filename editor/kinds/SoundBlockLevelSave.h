#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a sound block; a new record holds the editor's defaults.
struct SoundBlockLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::SoundBlock;

    std::int32_t PitchLevel = 28;

    SoundBlockLevelSave() { InteractionType = Kind; }

    bool operator==(const SoundBlockLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor

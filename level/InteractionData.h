#pragma once

#include "level/InteractionType.h"
#include "platform/content/ContentReference.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// A theme's entry for one kind of level object: the kind, its editor icon, the asset a match places, the
// editor's template of the kind (its placement rules over the same asset; empty in a theme without one) and
// the effects and sounds the kind plays (by effect-table and sound-table id).
struct InteractionData
{
    InteractionType Type = InteractionType::SpawnPoint;
    std::string IconPath;
    Platform::Content::ContentReference PrefabReference;
    Platform::Content::ContentReference EditorPrefabReference;
    std::vector<std::int32_t> EffectIds;
    std::vector<std::int32_t> SoundIds;
};

} // namespace Vantrel::Engine::UserLevelEditor

#pragma once

#include "editor/kinds/AnyLevelSave.h"
#include "editor/kinds/InteractionKindTemplate.h"
#include "level/InteractionType.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor templates of the 29 placeable kinds (footprint, rotation, drag and tile rules) and a new editor
// record of each kind. The four kinds without a placement (timing drop block, boost area, wire point, button)
// have neither.
class InteractionKindTemplates
{
public:
    static bool IsPlaceable(InteractionType type);
    static std::optional<InteractionKindTemplate> TemplateOf(InteractionType type);
    static std::optional<AnyLevelSave> NewRecord(InteractionType type);
    static InteractionType KindOf(const AnyLevelSave& record);
};

} // namespace Vantrel::Engine::UserLevelEditor

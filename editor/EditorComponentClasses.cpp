#include "editor/EditorComponentClasses.h"

#include "editor/UserLevelEditorBehaviour.h"
#include "editor/kinds/InteractionPlacementTemplate.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::UserLevelEditor
{

void EditorComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<UserLevelEditorBehaviour>("UserLevelEditorController");
    registry.Register<InteractionPlacementTemplate>("InteractionPlacementTemplate");
}

} // namespace Vantrel::Engine::UserLevelEditor

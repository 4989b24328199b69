#include "editor/EditorComponentClasses.h"

#include "editor/UserLevelEditorBehaviour.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::UserLevelEditor
{

void EditorComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<UserLevelEditorBehaviour>("UserLevelEditorController");
}

} // namespace Vantrel::Engine::UserLevelEditor

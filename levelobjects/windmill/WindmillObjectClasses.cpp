#include "levelobjects/windmill/WindmillObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/windmill/Windmill.h"
#include "levelobjects/windmill/WindmillManager.h"
#include "levelobjects/windmill/WindmillTrigger.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::LevelObjects
{

void WindmillObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<Windmill>("Windmill");
    registry.Register<WindmillTrigger>("WindmillTrigger");
    registry.Register<WindmillManager>("WindmillManager");
}

void WindmillObjectClasses::RegisterKinds(InteractionKindRegistry& kinds)
{
    using namespace UserLevelEditor;
    kinds.Register<UserWindmillSave, Windmill, WindmillManager>(
        InteractionType::Windmill, "WindmillSaves", &UserLevelData::WindmillSaves,
        [](WindmillManager& manager, Windmill& windmill, const UserWindmillSave&)
        { windmill.SetManager(manager); });
}

} // namespace Vantrel::Engine::LevelObjects

/*
 * Connects the laser classes to prefab loading and level building by registering them under fixed
 * names.
 */
#include "levelobjects/laser/LaserObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/laser/LaserEffect.h"
#include "levelobjects/laser/LaserEffectManager.h"
#include "levelobjects/laser/LineOfSight.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::LevelObjects
{

void LaserObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    // Prefab data refers to components by these strings, so renaming one here means changing the
    // data too.
    registry.Register<LaserEffect>("LaserEffect");
    registry.Register<LineOfSight>("LineOfSight");
    registry.Register<LaserEffectManager>("LaserEffectManager");
}

void LaserObjectClasses::RegisterKinds(InteractionKindRegistry& kinds)
{
    using namespace UserLevelEditor;
    // The save record goes unused in the callback because Register takes the cell from the laser,
    // which must already hold its level data by then.
    kinds.Register<UserLaserSave, LaserEffect, LaserEffectManager>(
        InteractionType::Laser, "LaserSaves", &UserLevelData::LaserSaves,
        [](LaserEffectManager& manager, LaserEffect& laser, const UserLaserSave&)
        { manager.Register(laser); });
}

} // namespace Vantrel::Engine::LevelObjects

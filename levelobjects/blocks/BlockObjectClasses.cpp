#include "levelobjects/blocks/BlockObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/blocks/PushingBlock.h"
#include "levelobjects/blocks/PushingBlockManager.h"
#include "levelobjects/blocks/TouchDropBlock.h"
#include "levelobjects/blocks/TouchDropBlockManager.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine
{

void BlockObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<PushingBlock, PlatformObject>("PushingBlock");
    registry.Register<LevelObjects::PushingBlockManager>("PushingBlockManager");
    registry.Register<TouchDropBlock, PlatformObject>("TouchDropBlock");
    registry.Register<LevelObjects::TouchDropBlockManager>("TouchDropBlockManager");
}

void BlockObjectClasses::RegisterKinds(LevelObjects::InteractionKindRegistry& kinds)
{
    using namespace UserLevelEditor;
    using Type = Data::InteractionType;
    kinds.Register<UserPushingBlockSave, PushingBlock, LevelObjects::PushingBlockManager>(
        Type::PushingBlock, "PushingBlockSaves", &UserLevelData::PushingBlockSaves,
        [](LevelObjects::PushingBlockManager& manager, PushingBlock& block, const UserPushingBlockSave&)
        { manager.Register(block.StartGrid(), block); });
    kinds.Register<UserTouchDropBlockSave, TouchDropBlock, LevelObjects::TouchDropBlockManager>(
        Type::TouchDropBlock, "TouchDropBlockSaves", &UserLevelData::TouchDropBlockSaves,
        [](LevelObjects::TouchDropBlockManager& manager, TouchDropBlock& block, const UserTouchDropBlockSave&)
        { manager.AddTouchDropBlock(block); });
}

} // namespace Vantrel::Engine

#include "levelobjects/blocks/BlockObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/blocks/PushingBlock.h"
#include "levelobjects/blocks/PushingBlockManager.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine
{

void BlockObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<PushingBlock, PlatformObject>("PushingBlock");
    registry.Register<LevelObjects::PushingBlockManager>("PushingBlockManager");
}

void BlockObjectClasses::RegisterKinds(LevelObjects::InteractionKindRegistry& kinds)
{
    using namespace UserLevelEditor;
    using Type = Data::InteractionType;
    kinds.Register<UserPushingBlockSave, PushingBlock, LevelObjects::PushingBlockManager>(
        Type::PushingBlock, "PushingBlockSaves", &UserLevelData::PushingBlockSaves,
        [](LevelObjects::PushingBlockManager& manager, PushingBlock& block, const UserPushingBlockSave&)
        { manager.Register(block.StartGrid(), block); });
}

} // namespace Vantrel::Engine

/*
 * Connects four block kinds to two registries. One ties class names to component types; the other
 * ties an interaction type to its list in the level data, its block class and its manager. The
 * lambda given with each kind hands a block to that manager. None of the lambdas reads the save
 * record, so whatever a manager needs must already be in the block.
 */
#include "levelobjects/blocks/BlockObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/blocks/BlinkingBlock.h"
#include "levelobjects/blocks/BlinkingBlockManager.h"
#include "levelobjects/blocks/PushingBlock.h"
#include "levelobjects/blocks/PushingBlockManager.h"
#include "levelobjects/blocks/SoundBlock.h"
#include "levelobjects/blocks/SoundBlockManager.h"
#include "levelobjects/blocks/TouchDropBlock.h"
#include "levelobjects/blocks/TouchDropBlockManager.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine
{

void BlockObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    // The strings are the names by which data prefabs refer to these classes, so renaming a C++
    // class must leave its string unchanged unless the prefabs change too.
    registry.Register<PushingBlock, PlatformObject>("PushingBlock");
    registry.Register<LevelObjects::PushingBlockManager>("PushingBlockManager");
    registry.Register<TouchDropBlock, PlatformObject>("TouchDropBlock");
    registry.Register<LevelObjects::TouchDropBlockManager>("TouchDropBlockManager");
    registry.Register<BlinkingBlock, PlatformObject>("BlinkingBlock");
    registry.Register<LevelObjects::BlinkingBlockManager>("BlinkingBlockManager");
    registry.Register<SoundBlock, PlatformObject>("SoundBlock");
    registry.Register<LevelObjects::SoundBlockManager>("SoundBlockManager");
}

void BlockObjectClasses::RegisterKinds(LevelObjects::InteractionKindRegistry& kinds)
{
    using namespace UserLevelEditor;
    using Type = Data::InteractionType;
    // StartGrid is filled from the record by SetUserData, which therefore has to run before this
    // lambda. Otherwise the block would be keyed under the default cell, and a second such block
    // would be refused.
    kinds.Register<UserPushingBlockSave, PushingBlock, LevelObjects::PushingBlockManager>(
        Type::PushingBlock, "PushingBlockSaves", &UserLevelData::PushingBlockSaves,
        [](LevelObjects::PushingBlockManager& manager, PushingBlock& block, const UserPushingBlockSave&)
        { manager.Register(block.StartGrid(), block); });
    // No cell is passed on here, so the order of these calls is what orders the blocks in the
    // manager.
    kinds.Register<UserTouchDropBlockSave, TouchDropBlock, LevelObjects::TouchDropBlockManager>(
        Type::TouchDropBlock, "TouchDropBlockSaves", &UserLevelData::TouchDropBlockSaves,
        [](LevelObjects::TouchDropBlockManager& manager, TouchDropBlock& block, const UserTouchDropBlockSave&)
        { manager.AddTouchDropBlock(block); });
    kinds.Register<UserBlinkingBlockSave, BlinkingBlock, LevelObjects::BlinkingBlockManager>(
        Type::BlinkingBlock, "BlinkingBlockSaves", &UserLevelData::BlinkingBlockSaves,
        [](LevelObjects::BlinkingBlockManager& manager, BlinkingBlock& block, const UserBlinkingBlockSave&)
        { manager.AddBlinkingBlock(block); });
    kinds.Register<UserSoundBlockSave, SoundBlock, LevelObjects::SoundBlockManager>(
        Type::SoundBlock, "SoundBlockSaves", &UserLevelData::SoundBlockSaves,
        [](LevelObjects::SoundBlockManager& manager, SoundBlock& block, const UserSoundBlockSave&)
        { manager.Register(block.StartGrid(), block); });
}

} // namespace Vantrel::Engine

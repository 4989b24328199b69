#pragma once

#include "match/core/items/ItemSlotState.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"
#include "tutorial/ingame/InGamePreload.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial::InGame
{

// Puts an item into the local runner's held slot with its full count and the given slot state; completes at
// once (with an error logged for an unknown item or without a runner). Its preload loads the item's effects
// in the match: the effect chains' objects and the pools of their screen effects.
class SetItemCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "SetItemCommand";
    // The copies of each screen effect's pool.
    static constexpr int kScreenEffectPoolSize = 2;

    int ItemId() const { return _itemId; }
    void SetItemId(int itemId) { _itemId = itemId; }
    int ItemLevel() const { return _itemLevel; }
    void SetItemLevel(int level) { _itemLevel = level; }
    Item::ItemSlotState State() const { return _state; }
    void SetState(Item::ItemSlotState state) { _state = state; }

    void Preload() override { _preload.Preload(); }
    void Execute() override;

    // The content addresses of the effect chain from an effect id, depth first (hit, then end effects), and
    // the screen effects of each effect on the chain, in order; unknown and non-positive ids end a branch.
    static void CollectEffectChain(int firstEffectId, std::vector<std::string>& effectPaths,
                                   std::vector<std::string>& screenEffectPaths);

private:
    Platform::Task<void> LoadEffects(Platform::CancellationToken token);
    Platform::Task<void> LoadEffectChain(int firstEffectId, Platform::CancellationToken token);

    int _itemId = 0;
    int _itemLevel = 0;
    Item::ItemSlotState _state = Item::ItemSlotState::Empty;
    InGamePreload _preload{[this]
                           {
                               Platform::Task<void> load = LoadEffects(_load.Restart());
                               load.Forget();
                           }};
    // Ends a load still going when the command goes.
    PendingWait _load;
};

} // namespace Vantrel::Engine::Tutorial::InGame

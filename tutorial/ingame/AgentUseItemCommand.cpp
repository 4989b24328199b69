#include "tutorial/ingame/AgentUseItemCommand.h"

#include "framework/debug/DebugPrint.h"
#include "hero/VTHeroController.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

#include <string>

namespace Vantrel::Engine::Tutorial::InGame
{

void AgentUseItemCommand::Execute()
{
    TutorialCommand::Execute();
    VTHeroController* hero = InGameLocalPlayer::Hero();
    if (hero != nullptr && hero->CanUseItem())
    {
        Core::DebugPrint::Log(kLogTag, "Use Item");
        const Item::NetworkedItemSlot slot = hero->ItemSlots.Get(0);
        Core::DebugPrint::Log(kLogTag, "Id : " + std::to_string(slot.ItemId) +
                                           " / level : " + std::to_string(slot.ItemLevel) +
                                           " / Count : " + std::to_string(slot.Count));
        // The runner's own use: silence, stealth, the skill combo, the gauge credit and the item event.
        hero->UseItem();
    }
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame

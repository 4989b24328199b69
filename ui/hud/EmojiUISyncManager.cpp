/*
 * Carries an emoji event to its runner through one networked value. The peer with state authority
 * writes the event into EmojiData, and OnEmojiDataChanged reads it back, finds the runner by its
 * player and has it show the emoji.
 */
#include "ui/hud/EmojiUISyncManager.h"

#include "hero/VTHeroController.h"
#include "match/core/skills/AgentManager.h"
#include "platform/net/NetworkObject.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::UI
{

EmojiUISyncManager::EmojiUISyncManager(const EmojiUISyncManager& other)
    : Cloneable(other), EventListener(other)
{
}

void EmojiUISyncManager::OnEnable()
{
    // Keeps registration and removal paired, so a repeated enable does not register twice.
    if (!IsListening())
    {
        Platform::EventBus::Register<EmojiUISyncEvent>(*this);
    }
}

void EmojiUISyncManager::OnDisable()
{
    if (IsListening())
    {
        Platform::EventBus::Unregister<EmojiUISyncEvent>(*this);
    }
}

void EmojiUISyncManager::OnEvent(const EmojiUISyncEvent& e)
{
    const Platform::Net::NetworkObject* object = Object();
    // The object and its state are checked before the write; a peer without state authority drops
    // the event.
    if (object == nullptr || !object->IsValid() || !HasState() || !HasStateAuthority())
    {
        return;
    }
    EmojiData = UI::EmojiData{e.PlayerRef, e.ItemId, e.HeroId, e.EmojiType};
}

void EmojiUISyncManager::OnEmojiDataChanged()
{
    const UI::EmojiData data = EmojiData.Get();
    // A value with neither id above 0, such as the default one, shows nothing; one positive id is
    // enough.
    if (data.ItemId <= 0 && data.HeroId <= 0)
    {
        return;
    }
    // The cast gives null for an absent agent or one of another type, and the change is then
    // ignored.
    if (auto* runner = dynamic_cast<Engine::VTHeroController*>(Engine::AgentManager::Get(data.PlayerRef)))
    {
        runner->ActiveEmoji(data.EmojiType, data.ItemId);
    }
}

} // namespace Vantrel::UI

/*
 * Plays the opening of an item box on every peer and hands out the item on the server alone.
 * CanTake filters runners as they enter; Hit follows later and ends by starting the respawn timer.
 */
#include "levelobjects/pickups/ItemBox.h"

#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/skills/AgentManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::Engine::LevelObjects
{

void ItemBox::SetUserData(const UserLevelEditor::UserItemBoxSave& save)
{
    if (save.Grid)
    {
        SetCell(*save.Grid);
    }
}

bool ItemBox::CanTake(VTNetworkObjectController& runner) const
{
    return !runner.FullItem();
}

void ItemBox::Hit(PlayerRef player)
{
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(OpenSoundId, &transform(), true, Core::SoundManager::SameClipPlayType::StopAndPlay);
    }
    Display(false);
    // The effect is animated only after Display has shown it.
    if (Platform::Transform* effect = Effect())
    {
        if (auto* animator = effect->GetComponent<Platform::Animator>();
            animator != nullptr && animator->Controller())
        {
            animator->Play(OpenStateName);
        }
    }
    if (!IsServer())
    {
        return;
    }
    // The box comes back whether or not the runner is still there to take the item.
    auto* runner = dynamic_cast<VTNetworkObjectController*>(AgentManager::Get(player));
    // The slot is tested again because it may have filled since the runner entered, for instance
    // from another box.
    if (runner != nullptr && !runner->FullItem())
    {
        runner->AcquireItem();
    }
    StartRespawn();
}

} // namespace Vantrel::Engine::LevelObjects

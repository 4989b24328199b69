#pragma once

#include "level/UserItemBoxSave.h"
#include "levelobjects/pickups/ItemBoxBase.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine::LevelObjects
{

// The item box: a runner with a free item slot that enters it takes an item (the item system picks which).
class ItemBox final : public Platform::Cloneable<ItemBox, ItemBoxBase>,
                      public IFromInteractionSave<UserLevelEditor::UserItemBoxSave>
{
public:
    static constexpr int OpenSoundId = 9;
    static constexpr const char* OpenStateName = "On";

    ItemBox() = default;
    ItemBox(const ItemBox& other) : Cloneable(other), IFromInteractionSave(other) {}

    void SetUserData(const UserLevelEditor::UserItemBoxSave& save) override;
    void Hit(PlayerRef player) override;

protected:
    bool CanTake(VTNetworkObjectController& runner) const override;
};

} // namespace Vantrel::Engine::LevelObjects

/*
 * Compares the room's level with the next one and passes an upgrade press on to the room. The
 * popup stores no level: what it shows comes from the last UpdateRoomLevel call, which has to be
 * made again after the level changes.
 */
#include "ui/lobby/RoomPopUpUpgrade.h"

#include "data/tables/DataManager.h"
#include "data/tables/RoomUpgradeData.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/RoomSprite.h"
#include "ui/lobby/RoomUI.h"

namespace Vantrel::UI
{

void RoomPopUpUpgrade::SetRoom(RoomUI* room)
{
    _room = Platform::Ref<RoomUI>(room);
}

void RoomPopUpUpgrade::OnEnable()
{
    if (Platform::Button* button = _btnUpgrade.Get())
    {
        button->OnClick().AddListener([this] { OnUpgradeClicked(); });
    }
}

void RoomPopUpUpgrade::OnDisable()
{
    if (Platform::Button* button = _btnUpgrade.Get())
    {
        button->OnClick().RemoveAllListeners();
    }
}

void RoomPopUpUpgrade::UpdateRoomLevel(int roomLevel)
{
    const auto& table = Engine::Data::DataManager::Instance().RoomUpgradeData();
    if (const auto* row = table.Find(roomLevel); row != nullptr && *row != nullptr)
    {
        if (Platform::Image* before = _imageThumbnailBefore.Get())
        {
            before->SetSprite(RoomSprite::Get((*row)->ThumbnailPath));
        }
        if (Platform::Text* slots = _textRunnerSlotBefore.Get())
        {
            slots->SetText(std::to_string((*row)->RunnerSlotCount));
        }
    }
    // Takes levels to be numbered from 1 to the row count. With 5 rows, level 4 reads row 5, while
    // level 5 has no next row. A gap in the table is treated like the last level.
    const auto* next = roomLevel < table.Count() ? table.Find(roomLevel + 1) : nullptr;
    const bool hasNext = next != nullptr && *next != nullptr;
    if (Platform::Image* after = _imageThumbnailAfter.Get())
    {
        if (hasNext)
        {
            after->SetSprite(RoomSprite::Get((*next)->ThumbnailPath));
        }
        // The last level has no picture to show, so the image is hidden, while the two texts below
        // stay visible with kMaxText.
        after->gameObject().SetActive(hasNext);
    }
    if (Platform::Text* slots = _textRunnerSlotAfter.Get())
    {
        slots->SetText(hasNext ? std::to_string((*next)->RunnerSlotCount) : std::string(kMaxText));
    }
    if (Platform::Text* cost = _textUpgradeCost.Get())
    {
        cost->SetText(hasNext ? std::to_string((*next)->UpgradeCost) : std::string(kMaxText));
    }
    if (Platform::Button* button = _btnUpgrade.Get())
    {
        // Set in both directions, so a button disabled at the last level works again when a lower
        // level is shown.
        button->SetInteractable(hasNext);
    }
}

void RoomPopUpUpgrade::OnUpgradeClicked()
{
    if (RoomUI* room = _room.Get())
    {
        room->OnUpgradeRoom();
    }
}

} // namespace Vantrel::UI

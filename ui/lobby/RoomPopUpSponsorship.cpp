/*
 * Lists the sponsorships, shows a selected one's reward tiers against the room's performance and
 * starts it on accept. _sponsorshipID ties the steps together: SelectSponsorship sets it,
 * ClearPopUp puts it back to 0 and OnAcceptClicked passes it to the room. SetRoom must come first,
 * since both the performance and the accept go through the room.
 */
#include "ui/lobby/RoomPopUpSponsorship.h"

#include "data/tables/DataManager.h"
#include "data/tables/SponsorshipData.h"
#include "data/tables/SponsorshipRewardData.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/RoomSponsorshipRewardSlotUI.h"
#include "ui/lobby/RoomSprite.h"
#include "ui/lobby/RoomUI.h"

namespace Vantrel::UI
{

void RoomPopUpSponsorship::SetRoom(RoomUI* room)
{
    _room = Platform::Ref<RoomUI>(room);
}

void RoomPopUpSponsorship::OnEnable()
{
    if (Platform::Button* button = _btnAccept.Get())
    {
        button->OnClick().AddListener([this] { OnAcceptClicked(); });
    }
}

// Pairs with OnEnable, which adds its listener again each time; without the removal one press
// would accept more than once.
void RoomPopUpSponsorship::OnDisable()
{
    if (Platform::Button* button = _btnAccept.Get())
    {
        button->OnClick().RemoveAllListeners();
    }
}

void RoomPopUpSponsorship::ClearPopUp()
{
    _sponsorshipID = 0;
    if (Platform::Text* name = _textSponsorshipName.Get())
    {
        name->SetText("");
    }
    if (Platform::Image* icon = _imageSponsorshipIcon.Get())
    {
        icon->gameObject().SetActive(false);
    }
    // Hidden until a selection sets an id, so that the button cannot be pressed while
    // _sponsorshipID is 0.
    if (Platform::Button* accept = _btnAccept.Get())
    {
        accept->gameObject().SetActive(false);
    }
    for (const auto& slot : _rewardSlots)
    {
        if (RoomSponsorshipRewardSlotUI* target = slot.Get())
        {
            target->gameObject().SetActive(false);
        }
    }
}

void RoomPopUpSponsorship::ReloadSetOptionList()
{
    _sponsorshipData.clear();
    for (const auto& [id, row] : Engine::Data::DataManager::Instance().SponsorshipData())
    {
        if (row == nullptr)
        {
            continue;
        }
        auto data = std::make_shared<RoomSponsorshipSlotData>();
        data->ID = row->ID;
        data->SponsorshipName = row->SponsorshipName();
        data->Sprite = RoomSprite::Get(row->SponsorshipIconPath);
        data->Stadium = row->UnlockStadium;
        // The limit itself is excluded: a row whose stadium equals kAvailableBelowStadium is still
        // listed, but inactive.
        data->IsActive = row->UnlockStadium < RoomSponsorshipSlotData::kAvailableBelowStadium;
        _sponsorshipData.push_back(std::move(data));
    }
    if (Core::UI::VTScrollListUIBase* list = _sponsorshipList.Get())
    {
        list->ClearData(false);
        list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(_sponsorshipData.begin(),
                                                                          _sponsorshipData.end()));
    }
}

void RoomPopUpSponsorship::SelectSponsorship(std::int32_t id)
{
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    const auto* row = data.SponsorshipData().Find(id);
    // The entry found may itself be null, hence two tests. Either way the earlier selection stays,
    // both on screen and in _sponsorshipID.
    if (row == nullptr || *row == nullptr)
    {
        return;
    }
    _sponsorshipID = id;
    if (Platform::Text* name = _textSponsorshipName.Get())
    {
        name->SetText((*row)->SponsorshipName());
    }
    if (Platform::Image* icon = _imageSponsorshipIcon.Get())
    {
        icon->SetSprite(RoomSprite::Get((*row)->SponsorshipIconPath));
        icon->gameObject().SetActive(true);
    }
    if (Platform::Button* accept = _btnAccept.Get())
    {
        accept->gameObject().SetActive(true);
    }
    const RoomUI* room = _room.Get();
    // This is the value the room has cached, not one worked out here; without a room the tiers are
    // measured against 0.
    const float performance = room != nullptr ? room->GetCachedPerformanceValue() : 0.0f;
    const std::vector<std::int32_t>& tiers = (*row)->SponsorshipRewardIds;
    // Tier i belongs to slot i. A tier missing from the table is skipped and later tiers do not
    // move up; tiers beyond the last slot are not shown.
    for (std::size_t i = 0; i < tiers.size() && i < _rewardSlots.size(); ++i)
    {
        const auto* tier = data.SponsorshipRewardData().Find(tiers[i]);
        RoomSponsorshipRewardSlotUI* slot = _rewardSlots[i].Get();
        if (tier != nullptr && *tier != nullptr && slot != nullptr)
        {
            slot->SetData(**tier, performance);
            slot->gameObject().SetActive(true);
        }
    }
}

void RoomPopUpSponsorship::OnAcceptClicked()
{
    // The room is asked at the moment of the press, so a sponsorship already under way is not
    // replaced from here.
    if (RoomUI* room = _room.Get(); room != nullptr && room->SponsorshipID() == 0)
    {
        room->OnAcceptSponsorship(_sponsorshipID);
    }
    gameObject().SetActive(false);
}

} // namespace Vantrel::UI

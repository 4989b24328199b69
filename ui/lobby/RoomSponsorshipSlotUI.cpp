/*
 * Fills a sponsorship row and details that sponsorship in the enclosing popup on a press. OnEnable
 * attaches the click handler and OnDisable takes it off, so switching the row off and on does not
 * stack handlers and make one press act twice.
 */
#include "ui/lobby/RoomSponsorshipSlotUI.h"

#include "ui/lobby/RoomPopUpSponsorship.h"

namespace Vantrel::UI
{

void RoomSponsorshipSlotUI::OnEnable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->OnClick().AddListener([this] { OnClickSlot(); });
    }
}

void RoomSponsorshipSlotUI::OnDisable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->OnClick().RemoveAllListeners();
    }
}

void RoomSponsorshipSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    const RoomSponsorshipSlotData* sponsorship = SlotData().get();
    if (sponsorship == nullptr)
    {
        // Without data the row keeps the texts, icon and id of its previous sponsorship.
        return;
    }
    _sponsorshipID = sponsorship->ID;
    if (Platform::Text* name = _textName.Get())
    {
        name->SetText(sponsorship->SponsorshipName);
    }
    if (Platform::Image* icon = _imageIcon.Get())
    {
        icon->SetSprite(sponsorship->Sprite);
    }
    if (Platform::Text* stadium = _textStadium.Get())
    {
        stadium->SetText(std::to_string(sponsorship->Stadium));
    }
    if (Platform::GameObject* panel = _panelDeactive.Get())
    {
        // This changes the look alone; OnClickSlot does not test IsActive.
        panel->SetActive(!sponsorship->IsActive);
    }
}

void RoomSponsorshipSlotUI::OnClickSlot()
{
    if (RoomPopUpSponsorship* popup = gameObject().GetComponentInParent<RoomPopUpSponsorship>())
    {
        popup->SelectSponsorship(_sponsorshipID);
    }
}

} // namespace Vantrel::UI

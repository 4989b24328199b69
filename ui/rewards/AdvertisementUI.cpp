/*
 * Redraws the page's alarm object and forwards refreshes to the row list, skipping an empty
 * reference; a missing video service hides the alarm even while an ad is claimable.
 */
#include "ui/rewards/AdvertisementUI.h"

#include "platform/services/IRewardedAds.h"

namespace Vantrel::UI::Lobby
{

void AdvertisementUI::SetAlarmLayer()
{
    if (Platform::GameObject* alarm = _layerAlarm.Get())
    {
        const Platform::Services::IRewardedAds* ads = Platform::Services::IRewardedAds::Instance();
        alarm->SetActive(AdvertisementListUI::HasClaimableAd() && ads != nullptr && ads->IsEnabled());
    }
}

void AdvertisementUI::UpdateData()
{
    if (AdvertisementListUI* list = _advertisementListUI.Get())
    {
        list->UpdateScrollList();
    }
}

} // namespace Vantrel::UI::Lobby

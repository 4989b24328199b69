/*
 * Looks up the network-error text by its key in the localization manager and shows it in an
 * announcement popup.
 */
#include "session/assets/NetworkErrorPopup.h"

#include "data/localization/LocalizationManager.h"
#include "framework/tools/AnnouncementPopup.h"

namespace Vantrel::Engine
{

void ShowNetworkErrorPopup()
{
    Tools::AnnouncementPopup::Open(Data::LocalizationManager::Instance().Get(kNetworkErrorKey)).Forget();
}

} // namespace Vantrel::Engine

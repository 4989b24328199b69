/*
 * Guards the runner screens' way into the shop with static calls that keep no state of their own.
 * OpenSkinPreview does not look at the session, so a caller asks RefuseInLobbySession first and
 * stops when it answers true.
 */
#include "ui/shop/RunnerShopGate.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/debug/DebugPrint.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/LobbySessionStateExtension.h"
#include "ui/AnnouncementUI.h"
#include "ui/shop/ISkinPreviewPopupUI.h"

namespace Vantrel::UI
{

bool RunnerShopGate::InLobbySession()
{
    const Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    // Without a launcher the answer is false, so nothing is refused.
    return launcher != nullptr &&
           Engine::LobbySessionStateExtension::IsLobbySession(launcher->LobbySessionState());
}

bool RunnerShopGate::RefuseInLobbySession()
{
    if (!InLobbySession())
    {
        return false;
    }
    AnnouncementUI::Open(Engine::Data::LocalizationKeyExtension::Get(
                             Engine::Data::LocalizationKey::ERROR_MSG_BLOCK_SHOP_GAME_READY))
        .Forget();
    return true;
}

void RunnerShopGate::OpenSkinPreview(std::int32_t skinId, std::function<void()> afterPurchase)
{
    ISkinPreviewPopupUI* popup = ISkinPreviewPopupUI::Instance();
    if (popup == nullptr)
    {
        Core::DebugPrint::LogError("RunnerShopGate", "the scene holds no skin preview popup for skin " +
                                                         std::to_string(skinId));
        return;
    }
    popup->Open(
        skinId,
        [afterPurchase = std::move(afterPurchase)]
        {
            // Calling an empty std::function throws, which would also skip the close below.
            if (afterPurchase)
            {
                afterPurchase();
            }
            // This runs long after Open has returned, so the popup is looked up again instead of
            // keeping the earlier pointer.
            if (ISkinPreviewPopupUI* shown = ISkinPreviewPopupUI::Instance())
            {
                shown->Close();
            }
        },
        nullptr);
}

} // namespace Vantrel::UI

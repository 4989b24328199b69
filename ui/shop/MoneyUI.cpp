/*
 * Shows one currency balance of the account and leads from a tap to the shop's currency section.
 * Refresh reads the account anew on each call; the counter does not call it itself, so its user
 * must do so after a balance or screen change. A tap is checked against the lobby session first,
 * then a dialog asks, and the jump to the shop runs from the dialog's callback.
 */
#include "ui/shop/MoneyUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/GameObject.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/LobbySessionStateExtension.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/shop/IShopUI.h"
#include "ui/shop/ShopTabJump.h"

namespace Vantrel::UI
{

namespace
{
using Engine::Data::CurrencyType;
using Engine::Data::LocalizationKey;

// A missing launcher counts as no lobby session, so the tap then goes on to the question.
bool InLobbySession()
{
    const Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    return launcher != nullptr &&
           Engine::LobbySessionStateExtension::IsLobbySession(launcher->LobbySessionState());
}
} // namespace

// The copy takes the layout fields but not _wired or _clickListener. The listener id belongs to
// the original, and the copy gets its own when its Awake runs.
MoneyUI::MoneyUI(const MoneyUI& other)
    : Cloneable(other), _currencyType(other._currencyType), _value(other._value), _btn(other._btn),
      _runnersScreen(other._runnersScreen)
{
}

void MoneyUI::Awake()
{
    if (Platform::Button* button = _btn.Get())
    {
        _clickListener = button->OnClick().AddListener([this] { OnClick(); });
        _wired = true;
    }
}

void MoneyUI::OnDestroy()
{
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* button = _btn.Get())
    {
        button->OnClick().RemoveListener(_clickListener);
    }
    _wired = false;
}

void MoneyUI::Refresh()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    // The shared pointer keeps this account object alive until the balance is written, even if the
    // manager lets go of it.
    const std::shared_ptr<const Engine::UserData> account =
        accounts != nullptr ? accounts->UserDataPtr() : nullptr;
    if (Platform::Text* text = _value.Get())
    {
        if (account == nullptr)
        {
            text->SetText(kNoAccountText);
        }
        else
        {
            switch (_currencyType)
            {
            case CurrencyType::Gold:
                text->SetText(std::to_string(account->Gold()));
                break;
            case CurrencyType::Gem:
                text->SetText(std::to_string(account->Gem()));
                break;
            case CurrencyType::RunnerMaterial:
                text->SetText(std::to_string(account->HeroMaterial()));
                break;
            default:
                // Any other currency gets an empty text, which stays distinct from the text for a
                // missing account.
                text->SetText("");
                break;
            }
        }
    }
    // This part does not depend on the account or the text. It can also hide the counter's own
    // object, so Refresh must still be called on an inactive counter for it to show again.
    if (_currencyType == CurrencyType::RunnerMaterial && Core::UIManager::HasInstance())
    {
        const Tools::ClassTypeReference runners(_runnersScreen);
        const Tools::SystemType* type = runners.Type();
        // A class name that resolves to no type hides the counter, as a closed screen does.
        gameObject().SetActive(type != nullptr && Core::UIManager::Instance().IsOpenedUI(type->Index()));
    }
}

void MoneyUI::OnClick()
{
    // Tested before the currency, so during a lobby session a tap on a counter that otherwise does
    // nothing also shows the refusal.
    if (InLobbySession())
    {
        AnnouncementUI::Open(Engine::Data::LocalizationManager::Instance().Get(kLobbySessionRefusalKey))
            .Forget();
        return;
    }
    LocalizationKey question{};
    switch (_currencyType)
    {
    case CurrencyType::Gem:
        question = LocalizationKey::SHOPUI_MOVE_TO_BUYING_GEM;
        break;
    case CurrencyType::Gold:
        question = LocalizationKey::SHOPUI_MOVE_TO_BUYING_GOLD;
        break;
    default:
        return;
    }
    // MoveToCurrencyShop is static and the callback captures nothing, so it stays valid if this
    // counter is destroyed while the dialog is open.
    CommonDialogUI::Open(Engine::Data::LocalizationKeyExtension::Get(question), [] { MoveToCurrencyShop(); },
                         {});
}

void MoneyUI::MoveToCurrencyShop()
{
    (void)ShopTabJump::Open(ShopTabType::Currency, kLogTag);
}

} // namespace Vantrel::UI

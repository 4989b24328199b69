/*
 * Binds one mission row to its widgets and runs its claim and reroll buttons. ApplyData redraws
 * the row from the bound data, while the click handlers read the account anew for tier, gold and
 * reroll count. A reroll passes through a confirm dialog, a gold check and an awaited backend
 * call, then refreshes the whole window. Work that outlives a click holds a Ref or just the
 * mission number, since the row may be gone or bound to another mission by then.
 */
#include "ui/rewards/BattlePassMissionSlotUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/tools/SystemType.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/LobbySessionStateExtension.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/rewards/BattlePassConfig.h"
#include "ui/rewards/BattlePassDirectClaim.h"
#include "ui/rewards/BattlePassUI.h"
#include "ui/shop/ShopTabType.h"
#include "ui/shop/ShopUI.h"

#include <algorithm>
#include <exception>

namespace Vantrel::UI::Lobby::BattlePass
{

namespace
{

using Engine::Data::LocalizationKey;
using Engine::Data::LocalizationKeyExtension;

// Null while there is no user data manager, so callers must test it. The pointer leads into the
// manager's own data; each caller fetches it afresh and none keeps it across a dialog or an await.
const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

// A null object is skipped, so a template that leaves a widget out still shows the rest.
void ShowObject(Platform::GameObject* object, bool shown)
{
    if (object != nullptr)
    {
        object->SetActive(shown);
    }
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (Platform::Text* shown = text.Get())
    {
        shown->SetText(value);
    }
}

void RefreshWindow()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().RefreshUI<BattlePassUI>();
    }
}

// The cast gives null both when no client is registered and when the registered one is of another
// class, so the single test in Reroll covers both.
Engine::FrontendServiceClient* Client()
{
    return dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
}

// Without a launcher the player counts as outside a session.
bool InLobbySession()
{
    const Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    return launcher != nullptr &&
           Engine::LobbySessionStateExtension::IsLobbySession(launcher->LobbySessionState());
}

// Finds the popup by its type name, so this code needs no include of its header. The order of the
// tests matters: type is dereferenced only after the null test. An unknown name, an absent UI
// manager and a failed open all end in the same warning.
void OpenProductPopup()
{
    const Tools::ClassTypeReference popup{std::string(BattlePassMissionSlotUI::kProductPopup)};
    const Tools::SystemType* type = popup.Type();
    if (type == nullptr || !Core::UIManager::HasInstance() ||
        Core::UIManager::Instance().OpenUI(type->Index()) == nullptr)
    {
        Core::DebugPrint::LogWarning(BattlePassMissionSlotUI::kLogTag,
                                     "the scene holds no battle pass product popup");
    }
}

void OpenCurrencyShop()
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    if (ShopUI* shop = Core::UIManager::Instance().OpenUI<ShopUI>())
    {
        shop->MoveTab(ShopTabType::Currency);
        return;
    }
    Core::DebugPrint::LogWarning(BattlePassMissionSlotUI::kLogTag, "the scene holds no shop screen");
}

// A free function that takes the number by value, so the coroutine holds no pointer to the row and
// can finish after the row is gone. A std::exception from the call is logged and falls through, so
// the loading screen is closed and the window refreshed after a failed reroll too.
Platform::Task<void> Reroll(std::int32_t missionNumber)
{
    Engine::FrontendServiceClient* client = Client();
    if (client == nullptr)
    {
        Core::DebugPrint::LogWarning(BattlePassMissionSlotUI::kLogTag,
                                     "no frontend client to reroll the mission with");
        co_return;
    }
    CommonLoadingUI::Open();
    try
    {
        Platform::Task<std::shared_ptr<Engine::UserData>> reroll = client->RerollMission(missionNumber);
        co_await reroll;
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogError(BattlePassMissionSlotUI::kLogTag,
                                   std::string("An error occured while re-rolling mission : ") +
                                       error.what());
    }
    CommonLoadingUI::Close();
    RefreshWindow();
}

// The hours, minutes and seconds of the span as two digits each (the days left out; nothing below zero).
std::string TwoDigits(long long value)
{
    // Pads with a leading zero, so 7 gives "07".
    return Tools::CompositeFormat::Format("{0:D2}", static_cast<std::int32_t>(value));
}

} // namespace

// Keeps the listener ids so that OnDestroy can remove exactly these handlers. The lambdas capture
// the bare this pointer and must not stay subscribed once the row is destroyed.
void BattlePassMissionSlotUI::Awake()
{
    if (Platform::Button* claim = _btnClaim.Get())
    {
        _claimListener = claim->OnClick().AddListener([this] { OnClickClaim(); });
    }
    if (Platform::Button* reRoll = _btnReRoll.Get())
    {
        _reRollListener = reRoll->OnClick().AddListener([this] { OnClickReRoll(); });
    }
    _wired = true;
}

void BattlePassMissionSlotUI::OnDestroy()
{
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* claim = _btnClaim.Get())
    {
        claim->OnClick().RemoveListener(_claimListener);
    }
    if (Platform::Button* reRoll = _btnReRoll.Get())
    {
        reRoll->OnClick().RemoveListener(_reRollListener);
    }
    _wired = false;
}

void BattlePassMissionSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    // The three steps below dereference _slotData without a test of their own, so they rely on
    // this return. Without data the widgets stay as they were.
    if (!_slotData)
    {
        return;
    }
    ShowMissionInfo();
    SetSlotFrameColor();
    SetSlotState();
}

// Compares the enum values as numbers, so the tiers must be declared in ascending order. The
// comparison is strict: a row of the account's own tier is open. Without an account the tier
// counts as Normal, which locks the pass missions.
bool BattlePassMissionSlotUI::TierLocked() const
{
    const Engine::UserData* account = Account();
    const Engine::BattlePassType tier =
        account != nullptr ? account->BattlePass.Type : Engine::BattlePassType::Normal;
    return _slotData != nullptr &&
           static_cast<std::int32_t>(tier) < static_cast<std::int32_t>(_slotData->Tier);
}

void BattlePassMissionSlotUI::ShowMissionInfo()
{
    const BattlePassMissionSlotData& row = *_slotData;
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    // Without an atlas manager or an icon path the sprite is null, which hides the icon's layer.
    std::shared_ptr<Platform::Sprite> sprite =
        atlases != nullptr && !row.IconPath.empty() ? atlases->GetSprite(row.IconPath) : nullptr;
    // Must come before the sprite is moved into the image below, as the pointer may be empty after
    // that.
    ShowObject(_layerMissionIcon.Get(), sprite != nullptr);
    if (Platform::Image* icon = _imgMissionIcon.Get())
    {
        icon->SetSprite(std::move(sprite));
    }
    SetText(_txtMissionType, row.MissionTitle);
    SetText(_txtMissionDesc, row.MissionDesc);
    // Progress is capped at the target: 7 of 5 shows as "5/5", 3 of 5 as "3/5". A mission without
    // a table row has target 0, so progress 3 shows as "0/0".
    SetText(_txtMissionProgress,
            Tools::CompositeFormat::Format("{0}/{1}", std::min(row.ProgressCount, row.MeasureCount),
                                           row.MeasureCount));
    SetText(_txtPassPoints, Tools::CompositeFormat::Format("{0}", row.RewardPassPoint()));
}

// Every tier other than Normal takes the pass colour. Only Color2 of the gradient is written; its
// other settings stay as the template has them.
void BattlePassMissionSlotUI::SetSlotFrameColor()
{
    const Platform::Color color =
        _slotData->Tier != Engine::BattlePassType::Normal ? _battlePassMissionColor : _normalMissionColor;
    if (Platform::UIGradient* gradient = _gradient.Get())
    {
        gradient->Color2 = color;
    }
    for (const Platform::Ref<Platform::Graphic>& ref : _graphicComponents)
    {
        if (Platform::Graphic* graphic = ref.Get())
        {
            graphic->SetColor(color);
        }
    }
}

BattlePassMissionSlotUI::MissionSlotLayer
BattlePassMissionSlotUI::Layer(const Platform::Ref<Platform::GameObject>& frame,
                               const Platform::Ref<Platform::GameObject>& icon) const
{
    return MissionSlotLayer{frame.Get(), icon.Get()};
}

// Sets every object on each call, shown or hidden, because a reused row would otherwise keep the
// look of its last mission. The in-progress and completed frames follow the claim state alone, so
// a locked row shows one of them besides its locked frame. The icons exclude each other: locked
// wins, then claimed or in progress. A locked, unclaimed row thus shows the locked frame, the
// in-progress frame and the locked icon.
void BattlePassMissionSlotUI::SetSlotState()
{
    const BattlePassMissionSlotData& row = *_slotData;
    const bool tierLocked = TierLocked();
    const auto [lockedFrame, lockedIcon] = Layer(_layerLockedFrame, _layerLockedIcon);
    ShowObject(lockedFrame, tierLocked);
    ShowObject(lockedIcon, tierLocked);
    const auto [inProgressFrame, inProgressIcon] = Layer(_layerInProgressFrame, _layerInProgressIcon);
    ShowObject(inProgressFrame, !row.IsClaimed);
    ShowObject(inProgressIcon, !tierLocked && !row.IsClaimed);
    const auto [completedFrame, completedIcon] = Layer(_layerCompletedFrame, _layerCompletedIcon);
    ShowObject(completedFrame, row.IsClaimed);
    ShowObject(completedIcon, !tierLocked && row.IsClaimed);
    for (const Platform::Ref<Platform::GameObject>& effect : _layerClaimableEffects)
    {
        ShowObject(effect.Get(), row.IsClaimable);
    }
}

void BattlePassMissionSlotUI::OnClickClaim()
{
    if (!_slotData)
    {
        return;
    }
    // Tested before the claimable flag, so a locked row leads to the pass offer even when there is
    // nothing to claim.
    if (TierLocked())
    {
        CommonDialogUI::Open(
            LocalizationKeyExtension::Get(LocalizationKey::BATTLE_PASS_UI_MOVE_TO_BUYING_BATTLE_PASS),
            [] { OpenProductPopup(); }, {});
        return;
    }
    if (!_slotData->IsClaimable)
    {
        return;
    }
    BattlePassDirectClaim::Claim(_slotData->TaskId).Forget();
}

void BattlePassMissionSlotUI::OnClickReRoll()
{
    const Engine::UserData* account = Account();
    if (!_slotData || account == nullptr)
    {
        return;
    }
    const std::int32_t cost = account->MissionRerollCost;
    const std::int32_t used = account->CurrentMissionRerollCount;
    const std::int32_t limit = BattlePassConfig::Integer(BATTLE_PASS_MISSION_REROLL_LIMIT_KEY, kLogTag);
    // With a limit of 3 and 1 reroll used, the dialog is given the cost, 2 left and 3 in total;
    // with 3 used, the announcement below is shown instead.
    if (used < limit)
    {
        // The dialog can outlive the row, so its callback holds a Ref and looks the row up again
        // instead of capturing this.
        const Platform::Ref<BattlePassMissionSlotUI> self(this);
        CommonDialogUI::Open(Tools::CompositeFormat::Format(
                                 LocalizationKeyExtension::Get(LocalizationKey::BATTLE_PASS_REROLL_DIALOG),
                                 cost, limit - used, limit),
                             [self]
                             {
                                 if (BattlePassMissionSlotUI* slot = self.Get())
                                 {
                                     slot->CheckReRollCostEnough();
                                 }
                             },
                             {});
        return;
    }
    // Brings the clock's reading to the tick unit of the account's times before the two are
    // subtracted.
    const Engine::DateTime now = std::chrono::time_point_cast<Engine::DateTimeTicks>(_utcNow());
    const auto left = std::max(account->WelcomeAttendanceExpiration - now, Engine::DateTimeTicks{0});
    // Each part is cast from the whole span and the remainder drops the larger units: 3725 seconds
    // give 1, 2 and 5, shown as 01, 02 and 05.
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(left).count() % 24;
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left).count() % 60;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count() % 60;
    AnnouncementUI::Open(Tools::CompositeFormat::Format(
                             LocalizationKeyExtension::Get(LocalizationKey::BATTLE_PASS_REROLL_REACHED_LIMIT),
                             TwoDigits(hours), TwoDigits(minutes), TwoDigits(seconds)))
        .Forget();
}

// Runs on confirmation, so row data, account and gold are checked again as they stand then. Gold
// equal to the cost is enough. With too little, a player in a lobby session only gets an
// announcement, while others are offered the way to the shop.
void BattlePassMissionSlotUI::CheckReRollCostEnough()
{
    const Engine::UserData* account = Account();
    if (!_slotData || account == nullptr)
    {
        return;
    }
    if (account->Gold() < account->MissionRerollCost)
    {
        if (InLobbySession())
        {
            AnnouncementUI::Open(
                LocalizationKeyExtension::Get(LocalizationKey::ERROR_MSG_BLOCK_SHOP_GAME_READY))
                .Forget();
            return;
        }
        CommonDialogUI::Open(LocalizationKeyExtension::Get(LocalizationKey::SHOPUI_NOT_ENOUGH_GOLD_PRODUCT),
                             [] { OpenCurrencyShop(); }, {});
        return;
    }
    RequestReRollMission().Forget();
}

// Not a coroutine itself: it reads the number and hands back Reroll's task, so no suspended frame
// refers to the row. Without data it passes 0; CheckReRollCostEnough returns earlier in that case.
Platform::Task<void> BattlePassMissionSlotUI::RequestReRollMission()
{
    // The number is taken now: the list may bind the row to another mission before the call ends.
    return Reroll(_slotData != nullptr ? _slotData->MissionNumber : 0);
}

} // namespace Vantrel::UI::Lobby::BattlePass

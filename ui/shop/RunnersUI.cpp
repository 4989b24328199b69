/*
 * Drives the runners screen: opening it, browsing and selecting runners, buying, and leaving. Most
 * updates travel as RunnerUIEvent: buttons and coroutines trigger an event, and OnEvent refreshes
 * the texts, picture, gallery and account from it. The screen listens only while enabled, so it
 * must be active before Refresh triggers the first events. The focused runner is the one being
 * looked at, while the selected runner lives in the account; the two differ while the player
 * browses. Coroutines take a Ref to the screen and resolve it again after waiting, because the
 * screen may be gone by then.
 */
#include "ui/shop/RunnersUI.h"

#include "backend/account/UserStateExtensions.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/SkillData.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/UtilsPopupGuards.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/IGalleryController.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/ScrollRect.h"
#include "session/launcher/GameLauncher.h"
#include "session/players/Player.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/shop/GalleryController.h"
#include "ui/shop/RunnerAccount.h"
#include "ui/shop/RunnerShopGate.h"
#include "ui/shop/RunnerUpgradeUI.h"

#include <stdexcept>

namespace Vantrel::UI
{

namespace
{
constexpr const char* kRunnersLogTag = "RunnersUI";
using Engine::Data::DataManager;
using Engine::Data::LocalizationKey;
using Engine::Data::LocalizationKeyExtension;

// Null means either that no data manager exists or that it returned no hero, so callers check one
// pointer for both.
const Engine::Data::HeroData* Hero(std::int32_t heroId)
{
    return DataManager::HasInstance() ? DataManager::Instance().GetHero(heroId) : nullptr;
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (Platform::Text* target = text.Get())
    {
        target->SetText(value);
    }
}

void SetToggle(const Platform::Ref<Platform::Toggle>& toggle, bool on)
{
    if (Platform::Toggle* target = toggle.Get())
    {
        target->SetIsOn(on);
    }
}

// The skin the gallery shows a runner in: the owned runner's worn skin, else the first skin of its list.
std::int32_t GallerySkin(std::int32_t heroId)
{
    // The worn skin is returned as stored, even if it is 0; SkinToSelect is the method that
    // replaces 0 with an owned skin.
    if (const Engine::UserHero* owned = RunnerAccount::Owned(heroId))
    {
        return owned->SelectedSkinId;
    }
    if (DataManager::HasInstance())
    {
        const auto* skins = DataManager::Instance().CharacterSkinData().Find(heroId);
        if (skins != nullptr && *skins != nullptr && !(*skins)->empty() && (*skins)->front() != nullptr)
        {
            return (*skins)->front()->ID;
        }
    }
    return 0;
}
} // namespace

// ---- pure readings
// ------------------------------------------------------------------------------------------

std::string RunnersUI::SelectButtonState::Label() const
{
    // Ownership is tested first, so a runner not owned reads as one to buy whatever the other
    // flags say.
    if (!Owned)
    {
        return Engine::Data::LocalizationManager::Instance().Get(kBuyRunnerKey);
    }
    return LocalizationKeyExtension::Get(Selected ? LocalizationKey::SELECT_BUTTON_SELECTED
                                                  : LocalizationKey::SELECT_BUTTON);
}

std::string RunnersUI::SelectButtonState::DisabledLabel() const
{
    // Selected is not consulted here: a playable runner reads as selected, any other as locked.
    return Playable ? LocalizationKeyExtension::Get(LocalizationKey::SELECT_BUTTON_SELECTED)
                    : Engine::Data::LocalizationManager::Instance().Get(kLockedKey);
}

RunnersUI::SelectButtonState RunnersUI::SelectButtonStateOf(std::int32_t heroId)
{
    SelectButtonState state;
    state.Owned = RunnerAccount::Owned(heroId) != nullptr;
    const Engine::Data::HeroData* hero = Hero(heroId);
    state.Playable = hero != nullptr && hero->Playable;
    // Compares with the account, not with the focused runner, so the account must be updated
    // before this state is read.
    state.Selected = RunnerAccount::SelectedHeroId() == heroId;
    return state;
}

std::int32_t RunnersUI::SkinToSelect(std::int32_t heroId)
{
    const Engine::UserHero* owned = RunnerAccount::Owned(heroId);
    // Three steps: the worn skin if it is not 0, else the first owned one, else the hero's
    // default. With worn 0 and owned skins 7 and 9 the result is 7; an empty owned list falls
    // through to the hero table.
    if (owned != nullptr && !owned->OwnedSkinIds.empty())
    {
        return owned->SelectedSkinId != 0 ? owned->SelectedSkinId : owned->OwnedSkinIds.front();
    }
    const Engine::Data::HeroData* hero = Hero(heroId);
    if (hero == nullptr)
    {
        throw std::runtime_error("HeroGameData not found for heroId: " + std::to_string(heroId));
    }
    return hero->DefaultSkin;
}

// ---- life
// ---------------------------------------------------------------------------------------------------

void RunnersUI::Awake()
{
    // Each AddListener result is kept in its own member, because OnDestroy needs it to remove that
    // listener from the same widget.
    if (Platform::Button* back = _btnRunnersBack.Get())
    {
        _backListener = back->OnClick().AddListener(
            Tools::Utils::PopupOnError([this] { OnBackButtonPressed(); }, kRefreshFailedText));
    }
    if (Platform::Button* select = _btnRunnersSelect.Get())
    {
        // The lambda returns the task instead of dropping it, so the wrapper receives the
        // asynchronous part of the selection too.
        _selectListener = select->OnClick().AddListener(
            Tools::Utils::PopupOnError([this] { return OnSelectButtonPressed(); }, kSelectFailedText));
    }
    if (Platform::Button* skillInfo = _btnSkillInfo.Get())
    {
        _skillInfoListener = skillInfo->OnClick().AddListener([this] { OnSkillInfoButtonPressed(); });
    }
    if (Platform::Button* rankUp = _btnRankUp.Get())
    {
        _rankUpListener = rankUp->OnClick().AddListener([this] { OpenUpgradeUI(); });
    }
    if (Platform::Toggle* image = _toggleShowRunnerImg.Get())
    {
        _showImageListener = image->OnValueChanged().AddListener([this](bool on) { ShowRunnerImage(on); });
    }
    if (Platform::Toggle* overview = _overViewToggle.Get())
    {
        _overviewListener = overview->OnValueChanged().AddListener([this](bool on) { OnToggleOverview(on); });
    }
    if (Platform::Toggle* skins = _skinToggle.Get())
    {
        _skinToggleListener = skins->OnValueChanged().AddListener([this](bool on) { ToggleSkinUI(on); });
    }
    if (Platform::Toggle* runners = _runnerToggle.Get())
    {
        _runnerToggleListener =
            runners->OnValueChanged().AddListener([this](bool on) { ToggleRunnersTab(on); });
    }
    // The screen starts hidden and RunOpen activates it. The skins tab is hidden as well, which
    // leaves the runner list as the first tab.
    gameObject().SetActive(false);
    if (SkinUI* skins = _skinUI.Get())
    {
        skins->gameObject().SetActive(false);
    }
}

void RunnersUI::Start()
{
    _gallery = IGalleryController::Instance();
}

void RunnersUI::OnEnable()
{
    // Checked before registering, so that repeated enabling cannot add the screen twice and have
    // it handle events double.
    if (!Platform::EventBus::IsRegistered<RunnerUIEvent>(*this))
    {
        Platform::EventBus::Register<RunnerUIEvent>(*this);
    }
    _gallery = IGalleryController::Instance();
    if (_gallery == nullptr)
    {
        Core::DebugPrint::LogWarning(kRunnersLogTag, "GalleryController applied is null");
    }
    else if (auto* stage = dynamic_cast<GalleryController*>(_gallery))
    {
        // These four calls set the gallery up for this screen. OnDisable undoes each of them, so a
        // setting added here needs its counterpart there.
        stage->SetGalleryControlData(_runnerGalleryData);
        stage->SetRunnerUIPlatformEffect(true);
        stage->SetPlatformVisibility(false);
        stage->ShowHeroModel(false);
    }
}

void RunnersUI::OnDisable()
{
    if (Platform::EventBus::IsRegistered<RunnerUIEvent>(*this))
    {
        Platform::EventBus::Unregister<RunnerUIEvent>(*this);
    }
    // The cached pointer is compared with the current instance before it is dereferenced. A
    // gallery that has been replaced or removed since OnEnable is left alone.
    if (_gallery != nullptr && _gallery == IGalleryController::Instance())
    {
        _gallery->ResetGalleryControlData();
        if (auto* stage = dynamic_cast<GalleryController*>(_gallery))
        {
            stage->SetRunnerUIPlatformEffect(false);
            stage->SetPlatformVisibility(true);
            stage->ShowHeroModel(true);
        }
    }
}

void RunnersUI::OnDestroy()
{
    if (Platform::Button* back = _btnRunnersBack.Get())
    {
        back->OnClick().RemoveListener(_backListener);
    }
    if (Platform::Button* select = _btnRunnersSelect.Get())
    {
        select->OnClick().RemoveListener(_selectListener);
    }
    if (Platform::Button* skillInfo = _btnSkillInfo.Get())
    {
        skillInfo->OnClick().RemoveListener(_skillInfoListener);
    }
    if (Platform::Button* rankUp = _btnRankUp.Get())
    {
        rankUp->OnClick().RemoveListener(_rankUpListener);
    }
    if (Platform::Toggle* image = _toggleShowRunnerImg.Get())
    {
        image->OnValueChanged().RemoveListener(_showImageListener);
    }
    if (Platform::Toggle* overview = _overViewToggle.Get())
    {
        overview->OnValueChanged().RemoveListener(_overviewListener);
    }
    if (Platform::Toggle* skins = _skinToggle.Get())
    {
        skins->OnValueChanged().RemoveListener(_skinToggleListener);
    }
    if (Platform::Toggle* runners = _runnerToggle.Get())
    {
        runners->OnValueChanged().RemoveListener(_runnerToggleListener);
    }
}

// ---- the screen contract
// ------------------------------------------------------------------------------------

Platform::Task<void> RunnersUI::OnOpen()
{
    // Passes a Ref and not the bare this pointer, because the coroutine can outlive the screen
    // while it waits for frames.
    return RunOpen(Platform::Ref<RunnersUI>(this));
}

Platform::Task<void> RunnersUI::RunOpen(Platform::Ref<RunnersUI> self)
{
    if (RunnersUI* screen = self.Get())
    {
        // Comes before the wait and before Refresh: enabling registers the screen for the events
        // that Refresh triggers.
        screen->gameObject().SetActive(true);
    }
    // Waits a frame at a time until the list is ready. A missing list ends the wait at once, and a
    // destroyed screen ends the loop through the null Ref.
    while (RunnersUI* screen = self.Get())
    {
        RunnersListUI* list = screen->_runnerListUI.Get();
        if (list == nullptr || list->IsScrollListReady())
        {
            break;
        }
        Platform::Task<void> frame = Platform::NextFrame();
        co_await frame;
    }
    RunnersUI* screen = self.Get();
    if (screen == nullptr)
    {
        co_return;
    }
    if (RunnersListUI* list = screen->_runnerListUI.Get())
    {
        list->UpdateData();
        ResetHorizontalScroll(list->ScrollRect());
    }
    screen->Refresh();
}

void RunnersUI::ResetHorizontalScroll(Platform::ScrollRect* scroll)
{
    if (scroll != nullptr)
    {
        scroll->SetHorizontalNormalizedPosition(0.0f);
    }
}

void RunnersUI::Refresh()
{
    SetToggle(_runnerToggle, true);
    // Called directly as well, so that the right tab shows even if the toggle was already on and
    // raises no change.
    ShowTab(false);
    _focusedHeroID = RunnerAccount::SelectedHeroId();
    const std::int32_t skin = RunnerAccount::EquippedSkin(_focusedHeroID);
    // Both events are needed: SelectRunner updates the button and the lobby session, while
    // FocusRunner also sets the picture to the worn skin.
    RunnerUIEvent::Trigger(RunnerUIEvent::E::SelectRunner, _focusedHeroID, skin);
    RunnerUIEvent::Trigger(RunnerUIEvent::E::FocusRunner, _focusedHeroID, skin);
    if (Platform::Toggle* image = _toggleShowRunnerImg.Get())
    {
        // Set without notifying because ShowRunnerImage is called right below; a notification
        // would run it twice.
        image->SetIsOnWithoutNotify(true);
    }
    ShowRunnerImage(true);
    RefreshBasicInfo(_focusedHeroID);
    if (SkinUI* skins = _skinUI.Get())
    {
        skins->UpdateData(_focusedHeroID);
    }
}

void RunnersUI::OnClose()
{
    // Goes first so that OnDisable has restored the gallery by the time the lobby refreshes.
    gameObject().SetActive(false);
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().RefreshUI<LobbyUI>();
    }
}

// ---- events
// -------------------------------------------------------------------------------------------------

void RunnersUI::OnEvent(const RunnerUIEvent& e)
{
    switch (e.EventType)
    {
    case RunnerUIEvent::E::FocusRunner:
        // The only event that moves the focus. The others refresh the display for their runner and
        // leave the focused id as it is.
        _focusedHeroID = e.RunnerId;
        ShowFocusedHeroInfo(e.RunnerId);
        RefreshBasicInfo(e.RunnerId);
        RefreshSelectButton(e.RunnerId);
        SetRunnerImage(e.RunnerId, e.SkinId);
        break;
    case RunnerUIEvent::E::SelectSkin:
        ShowFocusedHeroInfo(e.RunnerId);
        SetRunnerImage(e.RunnerId, e.SkinId);
        if (RunnersListUI* list = _runnerListUI.Get())
        {
            // Each row carries the portrait path of the worn skin, fixed when the row was built,
            // so a skin change needs new rows.
            list->UpdateData();
        }
        break;
    case RunnerUIEvent::E::UpgradeRunner:
        RefreshBasicInfo(e.RunnerId);
        break;
    case RunnerUIEvent::E::SelectRunner:
        ShowFocusedHeroInfo(e.RunnerId);
        // Must precede the two calls below: the button state and the lobby update both read the
        // selected id back from the account.
        SelectHero(e.RunnerId);
        RefreshSelectButton(e.RunnerId);
        UpdateSelectHeroToLobbySession();
        break;
    // BuyRunner's callback raises this event, so the rank-up button and the select label follow a
    // change of ownership.
    case RunnerUIEvent::E::RefreshRunnerSlot:
        ShowFocusedHeroInfo(e.RunnerId);
        RefreshSelectButton(e.RunnerId);
        break;
    case RunnerUIEvent::E::ChangeSkin:
        break;
    }
}

void RunnersUI::ShowFocusedHeroInfo(std::int32_t id)
{
    const Engine::Data::HeroData* hero = Hero(id);
    // An unknown hero clears the name, so the previous runner's name does not stay on screen.
    SetText(_heroName, hero != nullptr ? hero->FullName() : std::string());
    if (Platform::Button* rankUp = _btnRankUp.Get())
    {
        // Only an owned runner can be ranked up from here; for others the button is hidden, not
        // just disabled.
        const bool owned = RunnerAccount::Owned(id) != nullptr;
        if (rankUp->gameObject().ActiveSelf() != owned)
        {
            rankUp->gameObject().SetActive(owned);
        }
    }
    if (Rewards::MasteryInfoUI* mastery = _masteryInfoUI.Get())
    {
        mastery->ShowMasteryInfo(id);
    }
    if (_gallery != nullptr && _gallery == IGalleryController::Instance())
    {
        _gallery->SetHero(id, GallerySkin(id));
    }
}

void RunnersUI::RefreshBasicInfo(std::int32_t id)
{
    if (RunnerUpgradeBasicUI* basic = _runnerUpgradeBasicUI.Get())
    {
        basic->RefreshUI(id, false, false);
    }
    // Repeats what ShowFocusedHeroInfo does because the UpgradeRunner event calls this method
    // alone.
    if (Rewards::MasteryInfoUI* mastery = _masteryInfoUI.Get())
    {
        mastery->ShowMasteryInfo(id);
    }
}

void RunnersUI::RefreshSelectButton(std::int32_t id)
{
    const SelectButtonState state = SelectButtonStateOf(id);
    if (Platform::Button* select = _btnRunnersSelect.Get())
    {
        // Both labels are written below whatever this state is, so the one that becomes visible is
        // already current.
        select->SetInteractable(state.Interactable());
    }
    SetText(_selectBtnText, state.Label());
    SetText(_selectDisabledText, state.DisabledLabel());
}

void RunnersUI::SetRunnerImage(std::int32_t heroId, std::int32_t skinId)
{
    const Engine::Data::HeroData* hero = Hero(heroId);
    if (hero != nullptr)
    {
        // The data manager is used without a check here: a hero that is not null proves that it
        // has an instance.
        const auto* skill = DataManager::Instance().Skills().Find(hero->SkillId);
        if (Platform::Image* icon = _runnerSkillImage.Get();
            icon != nullptr && skill != nullptr && *skill != nullptr)
        {
            icon->SetSprite(Core::AtlasManager::Instance().GetSprite((*skill)->IconPath));
        }
    }
    Platform::Animator* animator = _runnerImageAnimator.Get();
    // This test guards the picture as well as the animation. With the animator missing or inactive
    // the skill icon above is still updated, but the old picture stays.
    if (animator == nullptr || !animator->IsActiveAndEnabled() || !DataManager::HasInstance())
    {
        return;
    }
    if (Platform::Image* image = _runnerImage.Get())
    {
        const Engine::Data::CharacterSkinData* skin = DataManager::Instance().GetSkin(skinId, heroId);
        // An unknown skin clears the sprite, so the picture of another runner is not left behind.
        image->SetSprite(skin != nullptr ? Core::AtlasManager::Instance().GetSprite(skin->RunnerBgPath)
                                         : nullptr);
    }
    animator->Play(kRunnerChangeState, 0, 0.0f);
}

void RunnersUI::ShowRunnerImage(bool show)
{
    // The object is activated before SetRunnerImage runs, since that method leaves the picture
    // alone while the animator is inactive.
    if (Platform::Image* image = _runnerImage.Get();
        image != nullptr && image->gameObject().ActiveSelf() != show)
    {
        image->gameObject().SetActive(show);
    }
    const std::int32_t skin = RunnerAccount::EquippedSkin(_focusedHeroID);
    if (show)
    {
        SetRunnerImage(_focusedHeroID, skin);
    }
    if (_gallery == nullptr || _gallery != IGalleryController::Instance())
    {
        Core::DebugPrint::LogWarning(kRunnersLogTag, "Can't find GalleryController");
        return;
    }
    // The 3D model stands in for the picture while the picture is hidden.
    if (auto* stage = dynamic_cast<GalleryController*>(_gallery))
    {
        stage->ShowHeroModel(!show);
    }
    // Sent after the model's visibility is set, and also when the picture is shown, so the gallery
    // keeps the focused runner in either mode.
    _gallery->SetHero(_focusedHeroID, skin);
}

void RunnersUI::ShowTab(bool skins)
{
    if (SkinUI* list = _skinUI.Get(); list != nullptr && list->gameObject().ActiveSelf() != skins)
    {
        list->gameObject().SetActive(skins);
    }
    // Equality here means the list is in the wrong state, as it should be active exactly when
    // skins is false. For skins = true, an active list matches and is switched off.
    if (RunnersListUI* list = _runnerListUI.Get();
        list != nullptr && list->gameObject().ActiveSelf() == skins)
    {
        list->gameObject().SetActive(!skins);
    }
    if (Platform::Toggle* other = skins ? _runnerToggle.Get() : _skinToggle.Get())
    {
        // Silent, so that clearing the other tab's toggle does not run its listener from inside
        // this switch.
        other->SetIsOnWithoutNotify(false);
    }
}

void RunnersUI::ToggleRunnersTab(bool isToggle)
{
    // Being switched off needs no work, because the tab that was switched on has already arranged
    // both lists.
    if (isToggle)
    {
        ShowTab(false);
    }
}

void RunnersUI::ToggleSkinUI(bool isToggle)
{
    if (!isToggle)
    {
        return;
    }
    ShowTab(true);
    if (SkinUI* skins = _skinUI.Get())
    {
        // Refilled on every opening of the tab, since the focus may have moved while the runner
        // list was showing.
        skins->UpdateData(_focusedHeroID);
        ResetHorizontalScroll(skins->ScrollRect());
    }
}

void RunnersUI::OpenUpgradeUI()
{
    RunnerUpgradeUI::OpenFor(_focusedHeroID);
}

void RunnersUI::OnToggleOverview(bool isOn)
{
    // Only switching on does anything; switching the toggle off leaves the popup to itself.
    if (isOn)
    {
        OpenUpgradeUI();
    }
}

// ---- choosing
// -----------------------------------------------------------------------------------------------

void RunnersUI::SelectHero(std::int32_t heroID)
{
    // Changes the locally held account only. The server is told in RunSyncSelect, and without a
    // held account nothing happens.
    if (std::shared_ptr<Engine::UserData> account = RunnerAccount::Held())
    {
        account->SetSelectedHeroId(heroID);
    }
}

Platform::Task<void> RunnersUI::OnSelectButtonPressed()
{
    // The focused id is copied at the press, so a later change of focus does not alter which
    // runner is selected.
    return RunSelect(Platform::Ref<RunnersUI>(this), _focusedHeroID);
}

Platform::Task<void> RunnersUI::RunSelect(Platform::Ref<RunnersUI> self, std::int32_t heroId)
{
    // A runner not owned goes to the purchase path and ends here; buying does not select the
    // runner by itself.
    if (RunnerAccount::Owned(heroId) == nullptr)
    {
        if (RunnersUI* screen = self.Get())
        {
            screen->BuyRunner(heroId);
        }
        co_return;
    }
    const std::int32_t skin = SkinToSelect(heroId);
    Platform::Task<void> select = RunSyncSelect(self, heroId, skin);
    co_await select;
}

void RunnersUI::BuyRunner(std::int32_t heroId)
{
    if (RunnerShopGate::RefuseInLobbySession())
    {
        return;
    }
    const Engine::Data::HeroData* hero = Hero(heroId);
    if (hero == nullptr)
    {
        throw std::runtime_error("HeroGameData not found for heroId: " + std::to_string(heroId));
    }
    // Copied out of the record, so the callback holds two plain numbers and depends on neither the
    // hero data nor this screen.
    const std::int32_t defaultSkin = hero->DefaultSkin;
    RunnerShopGate::OpenSkinPreview(
        defaultSkin, [heroId, defaultSkin]
        { RunnerUIEvent::Trigger(RunnerUIEvent::E::RefreshRunnerSlot, heroId, defaultSkin); });
}

Platform::Task<void> RunnersUI::SyncSelect(std::int32_t heroId, std::int32_t skinId)
{
    return RunSyncSelect(Platform::Ref<RunnersUI>(this), heroId, skinId);
}

Platform::Task<void> RunnersUI::RunSyncSelect(Platform::Ref<RunnersUI> self, std::int32_t heroId,
                                              std::int32_t skinId)
{
    // A dynamic_cast of null gives null, so the one test below covers both a missing client and
    // one of another type.
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        throw std::runtime_error("no frontend client to select the runner");
    }
    Platform::Task<std::unique_ptr<frontend::SelectHeroResponse>> call =
        client->SelectHero(heroId, skinId, false);
    std::unique_ptr<frontend::SelectHeroResponse> response = co_await call;
    // A reply without user state counts as a failure: the account and the selection stay as they
    // were and the screen remains open.
    if (response == nullptr || !response->has_userstate())
    {
        Core::DebugPrint::LogError(
            kRunnersLogTag, "SelectHeroResponse is null; " +
                                (response != nullptr ? response->ShortDebugString() : std::string("null")));
        co_return;
    }
    // Replaced before the event is triggered, because the handlers read ownership, selection and
    // skin from the account.
    RunnerAccount::Replace(Engine::UserStateExtensions::GetUserData(response->userstate()));
    RunnerUIEvent::Trigger(RunnerUIEvent::E::SelectRunner, heroId, skinId);
    // The account and the event do not depend on the screen, so they are handled even if it went
    // away during the call. Only closing needs it.
    if (RunnersUI* screen = self.Get())
    {
        screen->CloseWithTransition();
    }
}

void RunnersUI::UpdateSelectHeroToLobbySession()
{
    const Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    if (launcher == nullptr || launcher->LobbySessionState() == Engine::LobbySessionState::None)
    {
        return;
    }
    Core::IPlayerManager* players = Core::VT::PlayerManager();
    auto* player = dynamic_cast<Engine::Player*>(players != nullptr ? players->Local() : nullptr);
    if (player == nullptr)
    {
        return;
    }
    const std::int32_t hero = RunnerAccount::SelectedHeroId();
    const std::int32_t skin = RunnerAccount::EquippedSkin(hero);
    // Sent only on a difference. Refresh triggers SelectRunner on each opening, and without this
    // test each of those would repeat the update to the session.
    if (hero != player->HeroID() || skin != player->SkinID())
    {
        player->RPC_LobbyHeroUpdate(hero, skin);
    }
}

// ---- leaving
// ------------------------------------------------------------------------------------------------

void RunnersUI::OnBackButtonPressed()
{
    CloseWithTransition();
}

void RunnersUI::CloseWithTransition()
{
    ITopFrameUI::Active(false);
    // The callback captures nothing, since a transition may run it later, when this screen need
    // not exist any more.
    auto close = Tools::Utils::PopupOnError(
        []
        {
            const std::int32_t hero = RunnerAccount::SelectedHeroId();
            // Returns the gallery and texts from the browsed runner to the selected one. It comes
            // before CloseUI because a disabled screen no longer receives the event.
            RunnerUIEvent::Trigger(RunnerUIEvent::E::SelectRunner, hero, RunnerAccount::EquippedSkin(hero));
            if (Core::UIManager::HasInstance())
            {
                Core::UIManager::Instance().CloseUI<RunnersUI>();
            }
            ITopFrameUI::Active(true);
        },
        kRefreshFailedText);
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    Core::UIManager& screens = Core::UIManager::Instance();
    // Without a transition screen the same callback runs at once, so both ways of leaving do the
    // same work.
    if (screens.HasScreenTransitionUI())
    {
        screens.StartTransition(std::move(close));
    }
    else
    {
        close();
    }
}

} // namespace Vantrel::UI

/*
 * Wires the controls of the settings screen to the saved options and to the sign-in and account
 * managers. Awake attaches the listeners, fills the controls from the saved options and hides the
 * screen; OnOpen then lifts the flag that has kept change notices from writing, and redraws the
 * account section a frame later. Toggles and sliders write straight into the options object held
 * by the account manager, and releasing a slider asks that manager to save it. Account actions go
 * through dialogs or other screens whose callbacks hold a Ref to this screen, and sign-out,
 * deletion and the region choice all meet in ResetManagers.
 */
#include "ui/lobby/SettingUI.h"

#include "backend/account/GameOptionSaveData.h"
#include "backend/account/UserDataManager.h"
#include "backend/auth/AuthManager.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "backend/session/OnlineSessionManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/UtilsPopupGuards.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/tutorial/ITutorialInvoker.h"
#include "match/core/ui/IEnterNickNameUI.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/IClipboard.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/hud/InGameSettingUI.h"
#include "ui/lobby/RegionsUI.h"
#include "ui/lobby/SettingScreenCreated.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Vantrel::UI
{

namespace
{
constexpr const char* kSettingLogTag = "SettingUI";
// The input manager's joystick layout with auto-run.
constexpr std::int32_t kJoystickAutorunInput = 1;
using Key = Engine::Data::LocalizationKey;

// The index of the first toggle that is on; -1 when none is.
int FirstOn(const std::vector<Platform::Ref<Platform::Toggle>>& toggles)
{
    // A missing toggle still takes up its place, so a list of one missing toggle and one lit
    // toggle gives 1. The callers cast the index to an enum, which needs the positions to stay as
    // they are.
    for (std::size_t i = 0; i < toggles.size(); ++i)
    {
        if (const Platform::Toggle* toggle = toggles[i].Get(); toggle != nullptr && toggle->IsOn())
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Null both when no account manager is registered and when the registered one is of another type,
// so callers need a single check.
Engine::UserDataManager* Accounts()
{
    return dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
}
} // namespace

// Copies the fields set on the object and leaves the running state at its defaults: no sign-in
// manager, not initialized, a refresh count of 0 and not listening. The event listener base starts
// afresh too, so a copy hears sign-in events only after its own Awake. The list is kept by hand: a
// field added to the class and not added here reaches a copy with its default value.
SettingUI::SettingUI(const SettingUI& other)
    : Cloneable(other), Core::IBaseUI(other), Platform::EventListener<Engine::AuthEvent>(),
      _layerType(other._layerType), _btnChangeNickname(other._btnChangeNickname),
      _textNickname(other._textNickname), _textRegion(other._textRegion), _btnRegions(other._btnRegions),
      _btnPolicy(other._btnPolicy), _btnSupport(other._btnSupport), _btnSurvey(other._btnSurvey),
      _btnDeleteAccount(other._btnDeleteAccount), _btnSignOut(other._btnSignOut),
      _googleSigninHandler(other._googleSigninHandler), _btnConnectGoogle(other._btnConnectGoogle),
      _txtConnectBtn(other._txtConnectBtn), _tglGraphic(other._tglGraphic),
      _tglScreenMode(other._tglScreenMode), _tglControl(other._tglControl),
      _sliderGlobalVolume(other._sliderGlobalVolume), _sliderMusicVolume(other._sliderMusicVolume),
      _sliderSoundVolume(other._sliderSoundVolume), _sliderTriggers(other._sliderTriggers),
      _textUUID(other._textUUID), _btnUUID(other._btnUUID), _btnBack(other._btnBack),
      _btnExitGame(other._btnExitGame), _layersOnlyStandalone(other._layersOnlyStandalone)
{
}

// Loads the options on the first call that finds none held, so callers need no loading step of
// their own. The result belongs to the account manager, and a setter called on it changes the
// options that SaveGameOptions is later asked to save. It can still be null, without an account
// manager or when loading leaves nothing held, which is why each caller checks.
Engine::GameOptionSaveData* SettingUI::Options()
{
    Engine::UserDataManager* accounts = Accounts();
    if (accounts != nullptr && accounts->GameOptions() == nullptr)
    {
        accounts->LoadGameOptionData();
    }
    return accounts != nullptr ? accounts->GameOptions() : nullptr;
}

// A manager given through SetAuth wins over the registered one. The result is const, so
// OnLinkGoogle and ResetManagers, which need to change the manager, make the same choice again for
// themselves; a change to this rule has to be made in all three places.
const Engine::AuthManager* SettingUI::Auth() const
{
    return _auth != nullptr ? _auth
                            : dynamic_cast<const Engine::AuthManager*>(Engine::IAuthManager::Instance());
}

std::string SettingUI::SignedInUserId() const
{
    if (const Engine::AuthManager* auth = Auth())
    {
        return auth->Uid();
    }
    // Reached when no AuthManager is found. The registered sign-in may be of another type and
    // still know the user's id through the interface; with no sign-in at all the id is empty.
    const Engine::IAuthManager* signIn = Engine::IAuthManager::Instance();
    return signIn != nullptr ? signIn->Uid() : std::string();
}

void SettingUI::Awake()
{
    // Raised ahead of all other work, so that a listener answering with SetAuth does so before the
    // screen has read anything from the sign-in manager.
    Platform::EventBus::Trigger(SettingScreenCreated{this});
    Platform::EventBus::Register<Engine::AuthEvent>(*this);
    // Remembered so that OnDestroy unregisters only what was registered here, also when the object
    // is destroyed without having gone through Awake.
    _listening = true;
    // A button that isn't set is passed over, so a layout may leave any of them out.
    const auto bind = [](const Platform::Ref<Platform::Button>& button, std::function<void()> action)
    {
        if (Platform::Button* b = button.Get())
        {
            b->OnClick().AddListener(std::move(action));
        }
    };
    bind(_btnChangeNickname, [this] { OnChangeNickname(); });
    bind(_btnRegions, [this] { OnRegionSelect(); });
    bind(_btnPolicy, [this] { OnPolicy(); });
    bind(_btnSupport, [this] { OnSupport(); });
    // The wrapper covers the click handler, which only opens the confirmation dialog;
    // OnDeleteAccount reports a failure of the deletion itself. The error text is looked up once,
    // here, and not at the time of the click.
    bind(_btnDeleteAccount, Tools::Utils::PopupOnError([this] { OnClickDeleteAccount(); },
                                                       Engine::Data::LocalizationKeyExtension::Get(
                                                           Key::ERROR_MSG_FAILED_TO_DELETE_ACCOUNT)));
    bind(_btnSurvey, [this] { OnClickSurvey(); });
    bind(_btnConnectGoogle, [this] { OnLinkGoogle(); });
    bind(_btnSignOut, [this] { OnClickSignOut(); });
    bind(_btnUUID, [this] { OnClickUUID(); });
    bind(_btnBack, [this] { OnClickBackButton(); });
    bind(_btnExitGame, [this] { OnClickExitGame(); });
    // The quality, screen-mode and control toggles each stand in a toggle group of their own, on their
    // parent.
    for (const auto* toggles : {&_tglGraphic, &_tglScreenMode, &_tglControl})
    {
        for (const Platform::Ref<Platform::Toggle>& toggle : *toggles)
        {
            Platform::Toggle* t = toggle.Get();
            Platform::GameObject* parent = t != nullptr ? t->gameObject().ParentObject() : nullptr;
            if (Platform::ToggleGroup* group =
                    parent != nullptr ? parent->GetComponent<Platform::ToggleGroup>() : nullptr)
            {
                // Lets a group stand with no toggle on. The handlers therefore have to cope with
                // FirstOn returning -1, and the control pair has ShowControlMode to light one
                // again.
                group->SetAllowSwitchOff(true);
                t->SetGroup(group);
            }
        }
    }
    for (const Platform::Ref<Platform::Toggle>& toggle : _tglGraphic)
    {
        if (Platform::Toggle* t = toggle.Get())
        {
            t->OnValueChanged().AddListener([this](bool isOn) { OnGraphics(isOn); });
        }
    }
    for (const Platform::Ref<Platform::Toggle>& toggle : _tglScreenMode)
    {
        if (Platform::Toggle* t = toggle.Get())
        {
            t->OnValueChanged().AddListener([this](bool isOn) { OnScreenModes(isOn); });
        }
    }
    for (const Platform::Ref<Platform::Toggle>& toggle : _tglControl)
    {
        if (Platform::Toggle* t = toggle.Get())
        {
            t->OnValueChanged().AddListener(
                [this](bool isOn)
                {
                    // The order matters: OnControl stores the new input type and ShowControlMode
                    // then reads it back to set the pair. The other way round, the pair would be
                    // set from the type that was saved before the change.
                    OnControl(isOn);
                    ShowControlMode(isOn);
                });
        }
    }
    if (Platform::Slider* slider = _sliderGlobalVolume.Get())
    {
        slider->OnValueChanged().AddListener([this](float value) { OnGlobalVolume(value); });
    }
    if (Platform::Slider* slider = _sliderMusicVolume.Get())
    {
        slider->OnValueChanged().AddListener([this](float value) { OnMusic(value); });
    }
    if (Platform::Slider* slider = _sliderSoundVolume.Get())
    {
        slider->OnValueChanged().AddListener([this](float value) { OnSoundEffects(value); });
    }
    for (const Platform::Ref<Lobby::SettingSliderPointerRelay>& relay : _sliderTriggers)
    {
        if (Lobby::SettingSliderPointerRelay* r = relay.Get())
        {
            r->PointerUp().AddListener([this] { OnPointerUpFromSliders(); });
        }
    }

    // Filled from the saved options; the change notices write nothing before the first opening.
    if (const Engine::GameOptionSaveData* options = Options())
    {
        // The saved quality is used as a position in the list: a value of 1 with three toggles
        // sets them off, on, off. A value beyond the end of the list switches them all off.
        const int quality = static_cast<int>(options->GameQuality());
        for (std::size_t i = 0; i < _tglGraphic.size(); ++i)
        {
            if (Platform::Toggle* t = _tglGraphic[i].Get())
            {
                t->SetIsOn(static_cast<int>(i) == quality);
            }
        }
        const int mode = static_cast<int>(options->GetScreenMode());
        for (std::size_t i = 0; i < _tglScreenMode.size(); ++i)
        {
            if (Platform::Toggle* t = _tglScreenMode[i].Get())
            {
                t->SetIsOn(static_cast<int>(i) == mode);
            }
        }
        // Gives each position in the pair its input type, since here the position isn't the saved
        // value as it is for quality and screen mode. The loop stops at the shorter of the two
        // lists, so a further toggle would be left as it is. A saved type that is neither of these
        // leaves both off.
        const std::array<std::int32_t, 2> controls{Engine::GameOptionSaveData::JoystickInput,
                                                   kJoystickAutorunInput};
        for (std::size_t i = 0; i < _tglControl.size() && i < controls.size(); ++i)
        {
            if (Platform::Toggle* t = _tglControl[i].Get())
            {
                t->SetIsOn(options->InputType() == controls[i]);
            }
        }
        if (Platform::Slider* slider = _sliderGlobalVolume.Get())
        {
            slider->SetValue(static_cast<float>(options->GlobalVolume()));
        }
        if (Platform::Slider* slider = _sliderMusicVolume.Get())
        {
            slider->SetValue(static_cast<float>(options->MusicVolume()));
        }
        if (Platform::Slider* slider = _sliderSoundVolume.Get())
        {
            slider->SetValue(static_cast<float>(options->SoundVolume()));
        }
    }
    for (const Platform::Ref<Platform::GameObject>& layer : _layersOnlyStandalone)
    {
        if (Platform::GameObject* object = layer.Get())
        {
            object->SetActive(false);
        }
    }
    gameObject().SetActive(false);
}

// The listeners hold a bare pointer to this screen, so they must go before it does, in case a
// control outlives it. RemoveAllListeners also drops listeners that other code has added to the
// same controls.
void SettingUI::OnDestroy()
{
    if (_listening)
    {
        Platform::EventBus::Unregister<Engine::AuthEvent>(*this);
        _listening = false;
    }
    for (const Platform::Ref<Platform::Button>* button :
         {&_btnChangeNickname, &_btnRegions, &_btnPolicy, &_btnSupport, &_btnSurvey, &_btnDeleteAccount,
          &_btnSignOut, &_btnConnectGoogle, &_btnUUID, &_btnBack, &_btnExitGame})
    {
        if (Platform::Button* b = button->Get())
        {
            b->OnClick().RemoveAllListeners();
        }
    }
    for (const auto* toggles : {&_tglGraphic, &_tglScreenMode, &_tglControl})
    {
        for (const Platform::Ref<Platform::Toggle>& toggle : *toggles)
        {
            if (Platform::Toggle* t = toggle.Get())
            {
                t->OnValueChanged().RemoveAllListeners();
            }
        }
    }
    for (const Platform::Ref<Platform::Slider>* slider :
         {&_sliderGlobalVolume, &_sliderMusicVolume, &_sliderSoundVolume})
    {
        if (Platform::Slider* s = slider->Get())
        {
            s->OnValueChanged().RemoveAllListeners();
        }
    }
    for (const Platform::Ref<Lobby::SettingSliderPointerRelay>& relay : _sliderTriggers)
    {
        if (Lobby::SettingSliderPointerRelay* r = relay.Get())
        {
            r->PointerUp().RemoveAllListeners();
        }
    }
}

Platform::Task<void> SettingUI::OnOpen()
{
    // The wait below can outlast the screen. The Ref lives in the coroutine's own frame and is
    // asked again afterwards, so nothing touches a screen that has been destroyed meanwhile.
    const Platform::Ref<SettingUI> self(this);
    // From here on the change notices write to the options. It is set before the wait, so a change
    // made during that first frame counts, and it is never set back, so it stays on through later
    // closings and openings.
    _initialize = true;
    if (Platform::Text* uuid = _textUUID.Get())
    {
        uuid->SetText("UUID: " + SignedInUserId());
    }
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    if (SettingUI* screen = self.Get())
    {
        screen->Refresh();
    }
}

// Redraws the nickname, the link button and the region only. The toggles and sliders are filled in
// Awake and not here, so an option changed elsewhere doesn't show after a refresh.
void SettingUI::Refresh()
{
    ++_refreshCount;
    if (Platform::Text* nickname = _textNickname.Get())
    {
        const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
        nickname->SetText(accounts != nullptr ? accounts->UserData().Nickname() : std::string());
    }
    RefreshConnectButton();
    FetchRegion();
}

SettingUI::ConnectButtonLook
SettingUI::ConnectButtonFor(const std::optional<Platform::Services::IdentityUser>& user)
{
    const std::string connect = Engine::Data::LocalizationKeyExtension::Get(Key::SETTING_CONNECT_WITH_GOOGLE);
    if (!user.has_value() || user->IsAnonymous)
    {
        return {true, connect};
    }
    return {false, user->Email.empty() ? connect : user->Email};
}

void SettingUI::RefreshConnectButton()
{
    // Without a sign-in manager the user counts as absent, which gives the same look as an
    // anonymous user.
    const Engine::AuthManager* auth = Auth();
    const ConnectButtonLook look =
        ConnectButtonFor(auth != nullptr ? auth->User() : std::optional<Platform::Services::IdentityUser>());
    if (Platform::Button* button = _btnConnectGoogle.Get())
    {
        button->SetInteractable(look.Interactable);
    }
    if (Platform::Text* label = _txtConnectBtn.Get())
    {
        label->SetText(look.Label);
    }
}

void SettingUI::FetchRegion()
{
    const Engine::GameOptionSaveData* options = Options();
    std::string region = options != nullptr && options->SelectedRegion() ? *options->SelectedRegion() : "";
    // The text keys are built from the region in lower case: a saved "EU" looks up "region_eu".
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Platform::Text* text = _textRegion.Get())
    {
        text->SetText(Engine::Data::LocalizationManager::Instance().Get("region_" + region));
    }
}

void SettingUI::OnEvent(const Engine::AuthEvent&)
{
    // The event serves only as a signal; the user is read from the manager. When nobody is signed
    // in the button keeps its last look until the next Refresh.
    const Engine::AuthManager* auth = Auth();
    if (auth != nullptr && auth->HasSignedInUser())
    {
        RefreshConnectButton();
    }
}

// ---- options
// -----------------------------------------------------------------------------------------------

void SettingUI::OnGraphics(bool isOn)
{
    Engine::GameOptionSaveData* options = Options();
    // The listener is told on or off but not which toggle changed, so the choice is read back from
    // the list. A notice of a toggle going off writes nothing, and the check for a negative index
    // keeps -1 from being cast to a quality. The order of the toggles has to follow the order of
    // the enum's values.
    const int index = FirstOn(_tglGraphic);
    if (!_initialize || !isOn || options == nullptr || index < 0)
    {
        return;
    }
    options->SetGameQuality(static_cast<Engine::GameQuality>(index));
}

void SettingUI::OnScreenModes(bool isOn)
{
    Engine::GameOptionSaveData* options = Options();
    // Works as OnGraphics does, with the position in the list standing for the screen mode.
    const int index = FirstOn(_tglScreenMode);
    if (!_initialize || !isOn || options == nullptr || index < 0)
    {
        return;
    }
    options->SetScreenMode(static_cast<Engine::GameOptionSaveData::ScreenMode>(index));
}

void SettingUI::OnGlobalVolume(float value)
{
    if (Engine::GameOptionSaveData* options = Options(); _initialize && options != nullptr)
    {
        // The fraction is cut off, not rounded: 79.9 is stored as 79. This runs on each change
        // while the slider is dragged, and the save is left to OnPointerUpFromSliders; the other
        // two volumes work the same way.
        options->SetGlobalVolume(static_cast<std::int32_t>(value));
    }
}

void SettingUI::OnMusic(float value)
{
    if (Engine::GameOptionSaveData* options = Options(); _initialize && options != nullptr)
    {
        options->SetMusicVolume(static_cast<std::int32_t>(value));
    }
}

void SettingUI::OnSoundEffects(float value)
{
    if (Engine::GameOptionSaveData* options = Options(); _initialize && options != nullptr)
    {
        options->SetSoundVolume(static_cast<std::int32_t>(value));
    }
}

void SettingUI::OnPointerUpFromSliders()
{
    // One handler serves every slider, as the options are saved together.
    if (Engine::UserDataManager* accounts = Accounts(); _initialize && accounts != nullptr)
    {
        accounts->SaveGameOptions();
    }
}

void SettingUI::OnControl(bool isOn)
{
    Engine::GameOptionSaveData* options = Options();
    if (!_initialize || !isOn || options == nullptr)
    {
        return;
    }
    // Flips the stored type instead of reading which toggle is lit, which relies on there being
    // just two modes. With JoystickInput stored, a toggle going on stores the auto-run layout, and
    // the next one going on stores JoystickInput again. Any other stored value also turns into
    // JoystickInput.
    options->SetInputType(options->InputType() == Engine::GameOptionSaveData::JoystickInput
                              ? kJoystickAutorunInput
                              : Engine::GameOptionSaveData::JoystickInput);
}

void SettingUI::ShowControlMode(bool isOn)
{
    const Engine::GameOptionSaveData* options = Options();
    // When one toggle goes off while the other is on, the pair is only switching over and needs
    // nothing. When both are off, FirstOn gives -1 and the code goes on to light the toggle of the
    // stored type.
    if (!_initialize || options == nullptr || (!isOn && FirstOn(_tglControl) >= 0))
    {
        return; // at creation, or a pair still switching over
    }
    const std::array<std::int32_t, 2> controls{Engine::GameOptionSaveData::JoystickInput,
                                               kJoystickAutorunInput};
    for (std::size_t i = 0; i < _tglControl.size() && i < controls.size(); ++i)
    {
        if (Platform::Toggle* t = _tglControl[i].Get())
        {
            // Set without a notice because a notice would come back through OnControl, which would
            // flip the stored type once more.
            t->SetIsOnWithoutNotify(options->InputType() == controls[i]);
        }
    }
}

// ---- account
// ------------------------------------------------------------------------------------------------

void SettingUI::OnChangeNickname()
{
    if (IEnterNickNameUI* nickname = IEnterNickNameUI::Instance())
    {
        // The callback may run after this screen is gone, so it holds a Ref and not the bare
        // pointer; the dialogs and the region choice below do the same.
        const Platform::Ref<SettingUI> self(this);
        nickname->Open(
            [self]
            {
                if (SettingUI* screen = self.Get())
                {
                    screen->Refresh();
                }
            });
    }
}

void SettingUI::OnClickUUID()
{
    const std::string id = SignedInUserId();
    Platform::IClipboard::Instance().SetText(id);
    AnnouncementUI::Open("<color=green><b>" + id + "</color></b>\ncopied to clipboard").Forget();
}

void SettingUI::OnLinkGoogle()
{
    const Engine::AuthManager* auth = Auth();
    // The button is also usable with no user at all, so the click checks again: only an anonymous
    // user has an account to link.
    if (auth == nullptr || !auth->User().has_value() || !auth->User()->IsAnonymous)
    {
        return;
    }
    GoogleSigninHandler* google = _googleSigninHandler.Get();
    Engine::AuthManager* signIn =
        _auth != nullptr ? _auth : dynamic_cast<Engine::AuthManager*>(Engine::IAuthManager::Instance());
    if (google == nullptr)
    {
        Core::DebugPrint::LogError(kSettingLogTag, "no Google sign-in settings to link the account with");
        return;
    }
    // The sign-in manager raises its sign-in event when the link ends, which redraws the button.
    google->LinkCredential(signIn);
}

void SettingUI::OnClickSignOut()
{
    const Platform::Ref<SettingUI> self(this);
    CommonDialogUI::Open(Engine::Data::LocalizationKeyExtension::Get(Key::DIALOG_SIGN_OUT),
                         [self]
                         {
                             if (SettingUI* screen = self.Get())
                             {
                                 screen->OnSignOut();
                             }
                         },
                         {});
}

void SettingUI::OnClickDeleteAccount()
{
    const Platform::Ref<SettingUI> self(this);
    CommonDialogUI::Open(Engine::Data::LocalizationKeyExtension::Get(Key::DIALOG_DELETE_ACCOUNT),
                         [self]
                         {
                             if (SettingUI* screen = self.Get())
                             {
                                 // Nobody awaits the deletion once the dialog's callback has
                                 // returned, so OnDeleteAccount has to catch and report its own
                                 // failures.
                                 screen->OnDeleteAccount().Forget();
                             }
                         },
                         {});
}

Platform::Task<void> SettingUI::OnDeleteAccount()
{
    const Platform::Ref<SettingUI> self(this);
    bool deleted = false;
    try
    {
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        if (client == nullptr)
        {
            // Thrown to be caught just below, so a missing client takes the same path as a failed
            // call: a log entry, an announcement and no sign-out.
            throw std::runtime_error("no frontend client");
        }
        Platform::Task<std::unique_ptr<frontend::DeleteUserResponse>> deletion = client->DeleteUser();
        (void)co_await deletion;
        // Reached only when the call ends without an exception. The response itself isn't looked
        // at, so not throwing is what counts as success here.
        deleted = true;
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::LogError(kSettingLogTag, std::string("DeleteUser failed: ") + e.what());
    }
    if (!deleted)
    {
        AnnouncementUI::Open(
            Engine::Data::LocalizationKeyExtension::Get(Key::ERROR_MSG_FAILED_TO_DELETE_ACCOUNT))
            .Forget();
        co_return;
    }
    // The screen may have been destroyed during the call, so it is looked up again before the
    // reset.
    if (SettingUI* screen = self.Get())
    {
        screen->OnSignOut();
    }
}

// Both a confirmed sign-out and a completed deletion come through here.
void SettingUI::OnSignOut()
{
    ResetManagers("");
}

void SettingUI::OnRegionSelect()
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    Lobby::RegionsUI* regions = Core::UIManager::Instance().OpenUI<Lobby::RegionsUI>();
    if (regions == nullptr)
    {
        Core::DebugPrint::LogError(kSettingLogTag, "the scene holds no region choice");
        return;
    }
    const Platform::Ref<SettingUI> self(this);
    regions->SetCloseCallBack(
        [self]
        {
            SettingUI* screen = self.Get();
            // Read when the callback runs, not when the list is opened, so that a region chosen in
            // between is the one passed on. The old region isn't compared: the reset follows even
            // if the choice is unchanged. The conditional expression yields a string of its own,
            // so the argument stays the same while ResetManagers changes the options.
            const Engine::GameOptionSaveData* options = Options();
            if (screen != nullptr)
            {
                screen->ResetManagers(options != nullptr && options->SelectedRegion()
                                          ? *options->SelectedRegion()
                                          : std::string());
            }
        });
}

// Each step stands alone: a manager that doesn't exist is passed over and the rest still run.
void SettingUI::ResetManagers(const std::string& region)
{
    if (Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance())
    {
        scenes->SetGameScene(Engine::SceneType::TITLE, "");
    }
    // The same choice as in Auth: without a manager from SetAuth, the registered one is signed
    // out, provided it is an AuthManager.
    Engine::AuthManager* auth =
        _auth != nullptr ? _auth : dynamic_cast<Engine::AuthManager*>(Engine::IAuthManager::Instance());
    if (auth != nullptr)
    {
        auth->SignOut();
    }
    // The held user data is checked apart from the manager, since the manager can exist while
    // holding none.
    if (Engine::UserDataManager* accounts = Accounts(); accounts != nullptr && accounts->HeldUserData())
    {
        accounts->HeldUserData()->Clear();
    }
    if (Engine::GameOptionSaveData* options = Options())
    {
        options->SetSelectedRegion(region);
    }
    if (Engine::OnlineSessionManager::HasInstance())
    {
        Engine::OnlineSessionManager::Instance().DisConnectSessionStream();
    }
    if (Engine::ITutorialInvoker* tutorial = Engine::ITutorialInvoker::Instance())
    {
        tutorial->OnSignOut();
    }
    Platform::PlayerPrefs::SetString(kUserNamePref, "");
    Platform::PlayerPrefs::DeleteKey(kAgreePolicyPref);
    // Comes after both preference changes so that one write covers them.
    Platform::PlayerPrefs::Save();
}

// ---- navigation and links
// -----------------------------------------------------------------------------------

void SettingUI::OnClickBackButton()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<SettingUI>();
    }
}

void SettingUI::OnClickExitGame()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().OpenUI<InGameSettingUI>();
    }
}

void SettingUI::OpenConfiguredPage(const char* key) const
{
    const std::string* url = Engine::Data::DataManager::Instance().GameConfigData().Find(key);
    // The tests run from left to right, so the address is read only once it is known to exist. A
    // missing key, an empty address and a refusal by the platform all end in the same warning,
    // which goes to the log and not to the player.
    if (url == nullptr || url->empty() || !Platform::Application::OpenURL(*url))
    {
        Core::DebugPrint::LogWarning(kSettingLogTag, std::string("no page to open for \"") + key + "\"");
    }
}

void SettingUI::OnPolicy()
{
    OpenConfiguredPage(kPolicyUrlKey);
}

void SettingUI::OnSupport()
{
    OpenConfiguredPage(kSupportUrlKey);
}

void SettingUI::OnClickSurvey()
{
    OpenConfiguredPage(kSurveyUrlKey);
}

} // namespace Vantrel::UI

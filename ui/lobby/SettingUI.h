#pragma once

#include "backend/auth/AuthEvent.h"
#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/services/IdentityUser.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/lobby/SettingSliderPointerRelay.h"
#include "ui/title/GoogleSigninHandler.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
class AuthManager;
class GameOptionSaveData;
} // namespace Vantrel::Engine

namespace Vantrel::UI
{

// The settings and account screen of the lobby: graphics quality, screen mode and three volumes (written to
// the saved options once the pointer leaves a slider, never while the controls are filled at creation), the
// nickname, the user id (copied to the clipboard on a tap), the Google link of an anonymous account, the
// region choice, sign-out and account deletion, three outside links and the quit menu. Sign-out, deletion and
// a new region end in one reset that returns the game to the title signed out.
class SettingUI final : public Platform::Cloneable<SettingUI>,
                        public Core::IBaseUI,
                        public Platform::EventListener<Engine::AuthEvent>
{
public:
    static constexpr const char* kPolicyUrlKey = "privacy_policy_url";
    static constexpr const char* kSupportUrlKey = "support_url";
    static constexpr const char* kSurveyUrlKey = "survey_url";
    static constexpr const char* kUserNamePref = "UserName";
    static constexpr const char* kAgreePolicyPref = "AgreePolicyAndService";

    SettingUI() = default;
    SettingUI(const SettingUI& other);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void Refresh() override;
    void OnEvent(const Engine::AuthEvent& e) override;

    void RefreshConnectButton();
    struct ConnectButtonLook
    {
        bool Interactable = false;
        std::string Label;
        bool operator==(const ConnectButtonLook&) const = default;
    };
    // The link button for the signed-in user: usable, with the connect text, only for an anonymous user (or
    // none); a linked user's e-mail address otherwise, or the connect text when the user has none.
    static ConnectButtonLook ConnectButtonFor(const std::optional<Platform::Services::IdentityUser>& user);
    void FetchRegion();
    // Title scene, identity sign-out, the account emptied, the region set, the presence stream closed, the
    // tutorial state forgotten, the name and agreement preferences cleared and saved: in that order.
    void ResetManagers(const std::string& region);
    void OnSignOut();
    Platform::Task<void> OnDeleteAccount();

    void OnChangeNickname();
    void OnRegionSelect();
    void OnPolicy();
    void OnSupport();
    void OnClickSurvey();
    void OnClickDeleteAccount();
    void OnLinkGoogle();
    void OnGraphics(bool isOn);
    void OnScreenModes(bool isOn);
    void OnGlobalVolume(float value);
    void OnMusic(float value);
    void OnSoundEffects(float value);
    void OnPointerUpFromSliders();
    void OnClickSignOut();
    void OnClickUUID();
    void OnControl(bool isOn);
    void OnClickBackButton();
    void OnClickExitGame();

    bool Initialized() const { return _initialize; }
    // How many times the screen has redrawn its account section (an opening ends with one).
    int RefreshCount() const { return _refreshCount; }
    // The sign-in manager the screen signs out of and reads the user from (it outlives the screen); without
    // one it reads the process's registered sign-in and signs out of nothing.
    void SetAuth(Engine::AuthManager* auth) { _auth = auth; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::GameOptionSaveData* Options();
    std::string SignedInUserId() const;
    const Engine::AuthManager* Auth() const;
    void OpenConfiguredPage(const char* key) const;
    // The control-mode pair shows the saved input type once a change is through (a pair both off, after the
    // player switched the lit one off, lights it again).
    void ShowControlMode(bool isOn);

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(SettingUI, _layerType, "layerType");
    Platform::Ref<Platform::Button> _btnChangeNickname;
    VANTREL_FIELD(SettingUI, _btnChangeNickname);
    Platform::Ref<Platform::Text> _textNickname;
    VANTREL_FIELD(SettingUI, _textNickname);
    Platform::Ref<Platform::Text> _textRegion;
    VANTREL_FIELD(SettingUI, _textRegion);
    Platform::Ref<Platform::Button> _btnRegions;
    VANTREL_FIELD(SettingUI, _btnRegions);
    Platform::Ref<Platform::Button> _btnPolicy;
    VANTREL_FIELD(SettingUI, _btnPolicy);
    Platform::Ref<Platform::Button> _btnSupport;
    VANTREL_FIELD(SettingUI, _btnSupport);
    Platform::Ref<Platform::Button> _btnSurvey;
    VANTREL_FIELD(SettingUI, _btnSurvey);
    Platform::Ref<Platform::Button> _btnDeleteAccount;
    VANTREL_FIELD(SettingUI, _btnDeleteAccount);
    Platform::Ref<Platform::Button> _btnSignOut;
    VANTREL_FIELD(SettingUI, _btnSignOut);
    Platform::Ref<GoogleSigninHandler> _googleSigninHandler;
    VANTREL_FIELD(SettingUI, _googleSigninHandler);
    Platform::Ref<Platform::Button> _btnConnectGoogle;
    VANTREL_FIELD(SettingUI, _btnConnectGoogle);
    Platform::Ref<Platform::Text> _txtConnectBtn;
    VANTREL_FIELD(SettingUI, _txtConnectBtn);
    std::vector<Platform::Ref<Platform::Toggle>> _tglGraphic;
    VANTREL_FIELD(SettingUI, _tglGraphic);
    std::vector<Platform::Ref<Platform::Toggle>> _tglScreenMode;
    VANTREL_FIELD(SettingUI, _tglScreenMode);
    // The control-mode pair: the joystick, then the joystick with auto-run.
    std::vector<Platform::Ref<Platform::Toggle>> _tglControl;
    VANTREL_FIELD(SettingUI, _tglControl);
    Platform::Ref<Platform::Slider> _sliderGlobalVolume;
    VANTREL_FIELD(SettingUI, _sliderGlobalVolume);
    Platform::Ref<Platform::Slider> _sliderMusicVolume;
    VANTREL_FIELD(SettingUI, _sliderMusicVolume);
    Platform::Ref<Platform::Slider> _sliderSoundVolume;
    VANTREL_FIELD(SettingUI, _sliderSoundVolume);
    std::vector<Platform::Ref<Lobby::SettingSliderPointerRelay>> _sliderTriggers;
    VANTREL_FIELD(SettingUI, _sliderTriggers);
    Platform::Ref<Platform::Text> _textUUID;
    VANTREL_FIELD(SettingUI, _textUUID);
    Platform::Ref<Platform::Button> _btnUUID;
    VANTREL_FIELD(SettingUI, _btnUUID);
    Platform::Ref<Platform::Button> _btnBack;
    VANTREL_FIELD(SettingUI, _btnBack);
    Platform::Ref<Platform::Button> _btnExitGame;
    VANTREL_FIELD(SettingUI, _btnExitGame);
    std::vector<Platform::Ref<Platform::GameObject>> _layersOnlyStandalone;
    VANTREL_FIELD(SettingUI, _layersOnlyStandalone);

    Engine::AuthManager* _auth = nullptr;
    bool _initialize = false;
    int _refreshCount = 0;
    bool _listening = false;
};

} // namespace Vantrel::UI

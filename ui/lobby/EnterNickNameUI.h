#pragma once

#include "framework/ui/IBaseUI.h"
#include "match/core/ui/IEnterNickNameUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "ui/lobby/INicknameBackend.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantrel::UI::Lobby
{

// The overlay where the player types a nickname (NicknameRules: typing drops what a name may not hold, and
// enter is pressable only for a valid name). Enter sends the name, stores it in the local account whatever
// the call's outcome, closes the screen and refreshes the account. While it is shown the back key is locked;
// the cancel button is there only for a player who has a nickname already. It is the process's nickname
// screen while it lives. As it is created it raises EnterNickNameScreenCreated on the event bus, where the
// program's start-up hands it its calls (SetBackend).
class EnterNickNameUI final : public Platform::Cloneable<EnterNickNameUI>,
                              public Core::IBaseUI,
                              public IEnterNickNameUI
{
public:
    static constexpr const char* kLogTag = "EnterNickNameUI";

    EnterNickNameUI() = default;
    EnterNickNameUI(const EnterNickNameUI& other);
    ~EnterNickNameUI() override;

    // IEnterNickNameUI: opens the screen through the screen manager; once open, keeps the close action.
    void Open(std::function<void()> onCloseCallback) override;

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    void OnClose() override;

    bool IsValidName() const;
    void OnClickEnter();
    void OnClickCancel();
    void ChangedUserName(const std::string& username);
    Platform::Task<void> UserDataSync();

    // The calls the screen makes; without one the name is only stored, as after a failed call.
    void SetBackend(std::shared_ptr<INicknameBackend> backend) { _backend = std::move(backend); }
    // The running enter, for those who wait for it.
    const Platform::Task<void>& EnterTask() const { return _entering; }
    const Platform::Task<void>& SyncTask() const { return _syncing; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Task<void> EnterAsync(std::string name);
    void StoreNickname(const std::string& name);

    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Button> _buttonCancel;
    VANTREL_FIELD(EnterNickNameUI, _buttonCancel);
    Platform::Ref<Platform::Button> _buttonEnter;
    VANTREL_FIELD(EnterNickNameUI, _buttonEnter);
    Platform::Ref<Platform::InputField> _playerName;
    VANTREL_FIELD(EnterNickNameUI, _playerName);
    int _minNameLength = 2;
    VANTREL_FIELD(EnterNickNameUI, _minNameLength);
    int _maxNameLength = 12;
    VANTREL_FIELD(EnterNickNameUI, _maxNameLength);

    std::function<void()> _onCloseCallback;
    std::shared_ptr<INicknameBackend> _backend;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Platform::UIEvent<>::ListenerId _cancelListener{};
    Platform::UIEvent<>::ListenerId _enterListener{};
    Platform::UIEvent<std::string>::ListenerId _changedListener{};
    bool _listening = false;
    Platform::Task<void> _entering;
    Platform::Task<void> _syncing;
};

} // namespace Vantrel::UI::Lobby

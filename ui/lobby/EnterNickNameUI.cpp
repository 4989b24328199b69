/*
 * Runs the nickname overlay from opening to the stored name. Each enable hooks the buttons and the
 * input, and typing is filtered and decides whether enter is pressable. Enter then locks the
 * controls, opens the loading screen and starts a coroutine that sends the name, stores it, closes
 * both screens and starts a sync. That coroutine can outlive the screen, so it watches a lifetime
 * token before it touches members. The backend has to be set before enter is pressed, as the
 * coroutine takes its own reference when it runs.
 */
#include "ui/lobby/EnterNickNameUI.h"

#include "backend/account/UserDataManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/UtilsFailure.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "ui/CommonLoadingUI.h"
#include "ui/lobby/EnterNickNameScreenCreated.h"
#include "ui/lobby/NicknameRules.h"

namespace Vantrel::UI::Lobby
{

namespace
{
// Judges by the first-launch flag, not by the name itself. Without an account manager the answer
// is false, so the cancel button stays hidden.
bool HasNickname()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr && !accounts->UserData().IsFirstLaunch();
}
} // namespace

// Copies the settings, the widget references and the shared backend. The close callback, listener
// ids, tasks and _alive keep their default initialisers: a clone sharing _alive would stop the
// token from expiring when the original is destroyed.
EnterNickNameUI::EnterNickNameUI(const EnterNickNameUI& other)
    : Cloneable(other), Core::IBaseUI(other), IEnterNickNameUI(other), _layerType(other._layerType),
      _buttonCancel(other._buttonCancel), _buttonEnter(other._buttonEnter), _playerName(other._playerName),
      _minNameLength(other._minNameLength), _maxNameLength(other._maxNameLength), _backend(other._backend)
{
}

EnterNickNameUI::~EnterNickNameUI()
{
    // Clears the instance only if it is still this screen, so destroying an older screen does not
    // unregister a newer one.
    if (IEnterNickNameUI::Instance() == this)
    {
        IEnterNickNameUI::SetInstance(nullptr);
    }
}

void EnterNickNameUI::Awake()
{
    IEnterNickNameUI::SetInstance(this);
    if (Platform::InputField* input = _playerName.Get())
    {
        input->SetCharacterLimit(_maxNameLength);
    }
    // Raised while the screen is being created, so a handler can set the backend before the player
    // can press enter.
    Platform::EventBus::Trigger(EnterNickNameScreenCreated{this});
    gameObject().SetActive(false);
}

void EnterNickNameUI::OnDestroy()
{
    if (IEnterNickNameUI::Instance() == this)
    {
        IEnterNickNameUI::SetInstance(nullptr);
    }
}

void EnterNickNameUI::OnEnable()
{
    // The lock comes before the widget check, so it holds even when the method returns early;
    // OnDisable releases it in both cases.
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(true);
    }
    Platform::Button* cancel = _buttonCancel.Get();
    Platform::Button* enter = _buttonEnter.Get();
    Platform::InputField* input = _playerName.Get();
    if (cancel == nullptr || enter == nullptr || input == nullptr)
    {
        Core::DebugPrint::LogError(kLogTag, "the nickname screen misses its input or its buttons");
        return;
    }
    _cancelListener = cancel->OnClick().AddListener([this] { OnClickCancel(); });
    _enterListener = enter->OnClick().AddListener([this] { OnClickEnter(); });
    _changedListener =
        input->OnValueChanged().AddListener([this](const std::string& text) { ChangedUserName(text); });
    // Marks that the three ids are real. After the early return above it stays false, and
    // OnDisable then removes nothing.
    _listening = true;
    input->SetInteractable(true);
    // The field may still hold text from an earlier showing, so the button's state is worked out
    // here and not left to the first change.
    enter->SetInteractable(IsValidName());
    cancel->gameObject().SetActive(HasNickname());
    cancel->SetInteractable(true);
}

void EnterNickNameUI::OnDisable()
{
    if (_listening)
    {
        if (Platform::Button* cancel = _buttonCancel.Get())
        {
            cancel->OnClick().RemoveListener(_cancelListener);
        }
        if (Platform::Button* enter = _buttonEnter.Get())
        {
            enter->OnClick().RemoveListener(_enterListener);
        }
        if (Platform::InputField* input = _playerName.Get())
        {
            input->OnValueChanged().RemoveListener(_changedListener);
        }
        _listening = false;
    }
    // Outside the listening block on purpose: OnEnable takes the lock even when it finds a widget
    // missing.
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(false);
    }
}

void EnterNickNameUI::Open(std::function<void()> onCloseCallback)
{
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    // The callback is kept only when a screen was opened, replacing an earlier one; otherwise it
    // is dropped without being called.
    if (Core::UIManager::Instance().OpenUI<EnterNickNameUI>() != nullptr)
    {
        _onCloseCallback = std::move(onCloseCallback);
    }
}

void EnterNickNameUI::OnClose()
{
    // The member is emptied before the call, so the callback runs once per opening and may itself
    // call Open with a new callback without losing it. The explicit null is needed because a
    // moved-from std::function has an unspecified state.
    std::function<void()> callback = std::move(_onCloseCallback);
    _onCloseCallback = nullptr;
    if (callback)
    {
        callback();
    }
}

// Checks the field's current text, not a cached result. With the default limits of 2 and 12, a
// one-character name is too short; a missing input counts as invalid.
bool EnterNickNameUI::IsValidName() const
{
    const Platform::InputField* input = _playerName.Get();
    return input != nullptr && NicknameRules::IsValid(input->GetText(), _minNameLength, _maxNameLength);
}

void EnterNickNameUI::ChangedUserName(const std::string& username)
{
    Platform::InputField* input = _playerName.Get();
    if (input == nullptr)
    {
        return;
    }
    const std::string kept = NicknameRules::Filter(username);
    if (kept != input->GetText())
    {
        // Written without notifying, as a normal write would raise the change event and enter this
        // handler again. It is skipped when the filter dropped nothing.
        input->SetTextWithoutNotify(kept);
    }
    if (Platform::Button* enter = _buttonEnter.Get())
    {
        // Must follow the write above, because IsValidName reads the text back from the field.
        enter->SetInteractable(IsValidName());
    }
}

void EnterNickNameUI::OnClickEnter()
{
    Platform::Button* enter = _buttonEnter.Get();
    Platform::InputField* input = _playerName.Get();
    if (enter == nullptr || input == nullptr)
    {
        return;
    }
    if (!IsValidName())
    {
        enter->SetInteractable(false);
        return;
    }
    // The controls are locked before the call starts, so a second click cannot send another name
    // and the text cannot change meanwhile. OnEnable unlocks them at the next showing.
    input->SetInteractable(false);
    enter->SetInteractable(false);
    if (Platform::Button* cancel = _buttonCancel.Get())
    {
        cancel->SetInteractable(false);
    }
    if (ILobbyUI* lobby = ILobbyUI::Instance())
    {
        lobby->Refresh();
    }
    CommonLoadingUI::Open();
    _entering = EnterAsync(input->GetText());
}

// Takes the name by value so that the coroutine frame owns it while suspended; a reference to the
// caller's temporary would dangle.
Platform::Task<void> EnterNickNameUI::EnterAsync(std::string name)
{
    // Both locals live in the coroutine frame: the weak token tells after the await whether the
    // screen still exists, and the shared pointer keeps the backend alive even if the screen lets
    // go of it.
    const std::weak_ptr<int> alive = _alive;
    const std::shared_ptr<INicknameBackend> backend = _backend;
    std::exception_ptr failure;
    if (backend)
    {
        try
        {
            Platform::Task<void> call = backend->UpdateNickname(name);
            co_await call;
        }
        catch (...)
        {
            failure = std::current_exception();
        }
    }
    else
    {
        failure = std::make_exception_ptr(std::runtime_error("no backend to send the nickname to"));
    }
    // A missing backend and a thrown call meet here. The failure is logged and the flow goes on,
    // so the name is stored and the screen closed either way.
    if (failure)
    {
        Core::DebugPrint::LogError(kLogTag,
                                   "UpdateNickname Error: " + Tools::Utils::DescribeFailure(failure));
    }
    // From here on members are used, which is valid only while the screen exists.
    if (alive.expired())
    {
        co_return;
    }
    StoreNickname(name);
    CommonLoadingUI::Close();
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<EnterNickNameUI>();
    }
    // Checked again because closing can run outside code, such as the close callback, that may
    // destroy the screen; assigning _syncing would then write to a dead object.
    if (!alive.expired())
    {
        _syncing = UserDataSync();
    }
}

void EnterNickNameUI::StoreNickname(const std::string& name)
{
    // The cast gives null both when there is no instance and when it is another implementation, so
    // one test covers the two.
    auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
    if (accounts == nullptr || !accounts->HeldUserData())
    {
        Core::DebugPrint::LogWarning(kLogTag, "no account holds the nickname");
        return;
    }
    accounts->HeldUserData()->SetNickname(name);
}

// Does nothing without a backend. The local shared pointer holds the backend during the await, and
// no member is used after it.
Platform::Task<void> EnterNickNameUI::UserDataSync()
{
    const std::shared_ptr<INicknameBackend> backend = _backend;
    if (!backend)
    {
        co_return;
    }
    Platform::Task<void> sync = backend->Sync();
    co_await sync;
}

void EnterNickNameUI::OnClickCancel()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<EnterNickNameUI>();
    }
}

} // namespace Vantrel::UI::Lobby

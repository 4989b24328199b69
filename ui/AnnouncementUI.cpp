/*
 * Runs one notice screen for all callers. The static openers get it from the current UIManager,
 * and Show then stores text and action, restarts the animation and starts the timer that enables
 * the close button. A click asks the manager to close the screen, and the stored action runs from
 * OnClose. The counter _openings ties each timer to its own opening. Awake also makes the screen
 * the target of two global openers, which OnDestroy gives back.
 */
#include "ui/AnnouncementUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "framework/ui/UIManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <utility>

namespace Vantrel::UI
{

// Copies the wired references and settings only. The action, the opening count, the listener id
// and _servesSeams start fresh, so a copy never removes a listener of its source.
AnnouncementUI::AnnouncementUI(const AnnouncementUI& other)
    : Cloneable(other), Core::IBaseUI(other), _animator(other._animator),
      _rectTransform(other._rectTransform), _buttonEnableTime(other._buttonEnableTime),
      _closeBtn(other._closeBtn), _messageTxt(other._messageTxt),
      _defaultMessageTxt(other._defaultMessageTxt), _layerType(other._layerType)
{
}

// ---- the static openers -----------------------------------------------------------------------------------

Platform::Task<void> AnnouncementUI::Open(const std::string& message, Action onCloseCallback)
{
    Core::UIManager* ui = Core::UIManager::Current();
    AnnouncementUI* screen = ui != nullptr ? ui->OpenUI<AnnouncementUI>() : nullptr;
    if (screen == nullptr)
    {
        return Platform::Task<void>::CompletedTask();
    }
    return screen->OnOpen(message, std::move(onCloseCallback));
}

Platform::Task<void> AnnouncementUI::OpenDefaultFont(const std::string& message, Action onCloseCallback)
{
    Core::UIManager* ui = Core::UIManager::Current();
    AnnouncementUI* screen = ui != nullptr ? ui->OpenUI<AnnouncementUI>() : nullptr;
    if (screen == nullptr)
    {
        return Platform::Task<void>::CompletedTask();
    }
    return screen->OnOpenDefaultFont(message, std::move(onCloseCallback));
}

void AnnouncementUI::AppShutdown()
{
    Platform::Application::Quit();
}

void AnnouncementUI::OnServerError()
{
    Platform::Application::Quit();
}

// ---- the screen -------------------------------------------------------------------------------------------

Platform::Task<void> AnnouncementUI::OnOpen(const std::string& message, Action onCloseCallback)
{
    return Show(_messageTxt.Get(), message, std::move(onCloseCallback));
}

Platform::Task<void> AnnouncementUI::OnOpenDefaultFont(const std::string& message, Action onCloseCallback)
{
    // Show writes the text but does not activate its object, so that happens here first.
    if (Platform::Text* text = _defaultMessageTxt.Get())
    {
        text->gameObject().SetActive(true);
    }
    return Show(_defaultMessageTxt.Get(), message, std::move(onCloseCallback));
}

Platform::Task<void> AnnouncementUI::OnOpenMaintenance()
{
    const Engine::Data::LocalizationManager& texts = Engine::Data::LocalizationManager::Instance();
    const Engine::Data::LocalizationKey key = Engine::Data::LocalizationKey::SERVER_ANNOUNCEMENT;
    const std::string* keyText = texts.LocalizationKeys().Find(key);
    // The key needs a name and the loaded data an entry under that name. If either is missing, as
    // while the data is empty, the built-in text is shown.
    const bool known = keyText != nullptr && texts.LocalizationData().ContainsKey(*keyText);
    return OnOpen(known ? texts.Get(key) : std::string(kMaintenanceText), {});
}

// A missing button, text or animator is skipped; the opening still counts and its timer still
// runs.
Platform::Task<void> AnnouncementUI::Show(Platform::Text* text, const std::string& message,
                                          Action onCloseCallback)
{
    if (Platform::Button* close = _closeBtn.Get())
    {
        close->SetInteractable(false);
    }
    // An action still stored from an earlier opening is overwritten here without being run.
    _onCloseCallback = std::move(onCloseCallback);
    if (text != nullptr)
    {
        text->SetText(message);
    }
    if (Platform::Animator* animator = _animator.Get())
    {
        // Starting at time 0 replays the state from its beginning, even if it is already playing.
        animator->Play(kOpenState, 0, 0.0f);
    }
    // With an enable time of 1 s and openings at 0 s and 0.6 s, the first timer ends at 1 s
    // holding 1 while the count is 2, and does nothing; the second enables the button at 1.6 s.
    const std::uint64_t opening = ++_openings;
    return EnableCloseButtonLater(Platform::Ref<AnnouncementUI>(this), _buttonEnableTime, opening);
}

// Static and given a Ref, because the screen may be destroyed during the wait.
Platform::Task<void> AnnouncementUI::EnableCloseButtonLater(Platform::Ref<AnnouncementUI> self, float seconds,
                                                            std::uint64_t opening)
{
    Platform::Task<void> wait = Platform::Delay(seconds);
    co_await wait;
    // An opening made meanwhile keeps the button disabled for its own time.
    AnnouncementUI* screen = self.Get();
    if (screen != nullptr && screen->_openings == opening)
    {
        if (Platform::Button* close = screen->_closeBtn.Get())
        {
            close->SetInteractable(true);
        }
    }
}

void AnnouncementUI::OnClickClose()
{
    Core::UIManager* ui = Core::UIManager::Current();
    if (ui == nullptr || !ui->CloseUI<AnnouncementUI>())
    {
        // Not held as open: only hidden, and the action stays.
        gameObject().SetActive(false);
    }
}

void AnnouncementUI::OnClose()
{
    // Emptied before the call, so an action that opens the notice again can store a new one, and a
    // second close finds nothing to run.
    Action callback = std::exchange(_onCloseCallback, {});
    if (callback)
    {
        callback();
    }
}

// ---- life -------------------------------------------------------------------------------------------------

void AnnouncementUI::Awake()
{
    if (Platform::Button* close = _closeBtn.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    Tools::AnnouncementPopup::SetOpener(&AnnouncementUI::Open);
    Engine::IAnnouncementUI::SetInstance(&_opener);
    _servesSeams = true;
}

void AnnouncementUI::OnEnable()
{
    if (Platform::RectTransform* rect = _rectTransform.Get())
    {
        // Zero offsets make the rect fill the area its anchors span. Below, x and y of the local
        // position are kept and only z is set.
        rect->SetOffsetMin(Platform::Vector2(0.0f, 0.0f));
        rect->SetOffsetMax(Platform::Vector2(0.0f, 0.0f));
        rect->SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
        Platform::Vector3 local = rect->LocalPosition();
        local.z = -800.0f;
        rect->SetLocalPosition(local);
    }
}

void AnnouncementUI::OnDestroy()
{
    // The listener captures this, so it must go before the screen does; an id of 0 means none was
    // added.
    if (Platform::Button* close = _closeBtn.Get(); close != nullptr && _closeListener != 0)
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    // Stays false on a screen whose Awake never ran, which then leaves the global openers alone.
    if (_servesSeams)
    {
        // Another opener set meanwhile (a test's, a newer screen's) stays.
        using OpenFunction = Platform::Task<void> (*)(const std::string&, Action);
        // SetOpener returns the opener it replaces, so the current one is read by swapping in an
        // empty one. For a lambda, target gives null, and the opener is put back.
        Tools::AnnouncementPopup::Opener current = Tools::AnnouncementPopup::SetOpener({});
        const OpenFunction* function = current.target<OpenFunction>();
        if (function == nullptr || *function != &AnnouncementUI::Open)
        {
            Tools::AnnouncementPopup::SetOpener(std::move(current));
        }
        if (Engine::IAnnouncementUI::Instance() == &_opener)
        {
            Engine::IAnnouncementUI::SetInstance(nullptr);
        }
        _servesSeams = false;
    }
}

void AnnouncementUI::OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject)
{
    Core::IBaseUI::OnLoad(layerType, screenObject);
    screenObject.SetActive(false);
}

} // namespace Vantrel::UI

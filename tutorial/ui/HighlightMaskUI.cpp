/*
 * Lifts one screen element out of the dimmed screen and tells the tutorial command when the
 * highlight is over. Initialize stores the command; ExecuteUI then finds the element, attaches the
 * highlight commands that accept it, and either finishes at once or subscribes to the element's
 * control. Finishing only notifies the command: DetachHighlight puts the element back, on disable
 * or before another run. _attachedCommands points into _highlightCommands, which owns the objects,
 * and is used as a stack.
 */
#include "tutorial/ui/HighlightMaskUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Toggle.h"
#include "tutorial/ui/highlight/AddedComponentCommand.h"
#include "tutorial/ui/highlight/CanvasOverrideSortCommand.h"
#include "tutorial/ui/highlight/DisableScrollRectCommand.h"
#include "tutorial/ui/highlight/HighlightInteractableTypes.h"
#include "tutorial/ui/highlight/InteractableComponentCommand.h"
#include "tutorial/ui/highlight/ShowHighlightEffectCommand.h"
#include "ui/hud/ClickHandler.h"
#include "ui/hud/TouchAutoHideJoystick.h"

namespace Vantrel::UI::Tutorial
{

// Builds the list in attach order, which DetachHighlight reverses: the canvas step is first in and
// last out, around the sort override and the raycaster.
std::vector<std::unique_ptr<IHighlightCommand>> HighlightMaskUI::MakeHighlightCommands()
{
    std::vector<std::unique_ptr<IHighlightCommand>> commands;
    commands.push_back(std::make_unique<AddedComponentCommand<Platform::Canvas>>());
    commands.push_back(std::make_unique<DisableScrollRectCommand>());
    commands.push_back(std::make_unique<CanvasOverrideSortCommand>());
    commands.push_back(std::make_unique<AddedComponentCommand<Platform::GraphicRaycaster>>());
    commands.push_back(std::make_unique<InteractableComponentCommand>());
    // The effect shows while this mask is on and enabled.
    commands.push_back(std::make_unique<ShowHighlightEffectCommand>(
        [this]() -> Platform::RectTransform*
        { return gameObject().ActiveInHierarchy() && Enabled() ? _effectTransform.Get() : nullptr; },
        [this] {
            // Reads whichever command is set at the time of the call; without one the effect gets
            // a scale of 0.
            return _command != nullptr ? _command->Parameter().GetHighlightEffectData()
                                       : HighlightEffectData{};
        }));
    return commands;
}

HighlightMaskUI::HighlightMaskUI() : _highlightCommands(MakeHighlightCommands()) {}

// A copy builds its own commands, because the effect command's callbacks capture the mask that
// made them. The source's current command and attached list are not taken over.
HighlightMaskUI::HighlightMaskUI(const HighlightMaskUI& other)
    : Cloneable(other), Core::IBaseUI(other), ITutorialUIOf<IHighlightUIData>(other),
      _dimImage(other._dimImage), _dimColor(other._dimColor), _layerType(other._layerType),
      _highlightCommands(MakeHighlightCommands())
{
}

HighlightMaskUI::~HighlightMaskUI()
{
    // The control may outlive the mask, so its listener is removed here.
    Unsubscribe();
}

void HighlightMaskUI::OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject)
{
    Core::IBaseUI::OnLoad(layerType, screenObject);
    if (Platform::RectTransform* effect = _effectTransform.Get())
    {
        // Switched off separately from the screen, so showing the screen doesn't by itself show
        // the effect.
        effect->gameObject().SetActive(false);
    }
    screenObject.SetActive(false);
}

void HighlightMaskUI::Initialize(Engine::Tutorial::UIControlCommand<IHighlightUIData>& command)
{
    // Only a pointer is kept, so the command must live as long as the mask uses it. Nothing is
    // shown before ExecuteUI.
    _command = &command;
}

void HighlightMaskUI::ExecuteUI()
{
    // A run that follows another without a disable between them first puts the earlier element
    // back; otherwise the same commands would be attached twice.
    if (!_attachedCommands.empty())
    {
        DetachHighlight();
    }
    if (_command == nullptr)
    {
        return;
    }
    const IHighlightUIData& data = _command->Parameter();
    Platform::GameObject* element = data.GetUIElement();
    _highlightedUIElement = element;
    if (element == nullptr)
    {
        // A missing element still finishes the command, so the tutorial doesn't wait for a
        // highlight that can't be shown.
        OnFinish();
        Core::DebugPrint::LogWarning(kLogTag, "UIElement is null");
        return;
    }
    for (const auto& command : _highlightCommands)
    {
        // Asked just before each attach, so a later command sees the element as the earlier ones
        // have changed it. Only those attached are recorded for the detach.
        if (command->IsAttachable(*element))
        {
            command->Attach(*element);
            _attachedCommands.push_back(command.get());
        }
    }
    if (Platform::Image* dim = _dimImage.Get())
    {
        // Without dimming the image stays active but fully transparent; _dimColor is left alone
        // for a later run.
        dim->SetColor(data.UseDim() ? _dimColor : Platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    if (data.EndType() == HighlightEndType::Immediately)
    {
        // Nothing is detached by this call itself, so the element is lifted until the mask is
        // disabled or runs again.
        OnFinish();
    }
    else
    {
        SubscribeDetachEvent(*element);
    }
}

// Picks the event that counts as using the element by the type of its control, tried as button,
// joystick, click handler, then toggle. Each branch leaves in _unsubscribe a closure that removes
// exactly the listeners it added.
void HighlightMaskUI::SubscribeDetachEvent(Platform::GameObject& element)
{
    Unsubscribe();
    Platform::Component* control = HighlightInteractableTypes().FindFirst(element);
    // Listeners check this handle on each call, since the control can fire after the mask is gone.
    Platform::Ref<HighlightMaskUI> self(this);
    if (auto* button = dynamic_cast<Platform::Button*>(control))
    {
        Platform::Ref<Platform::Button> held(button);
        const auto id = button->OnClick().AddListener(
            [self]
            {
                if (HighlightMaskUI* mask = self.Get())
                {
                    // Unsubscribing first means that further clicks, even ones set off by the
                    // finish, don't come back here.
                    mask->Unsubscribe();
                    mask->OnFinish();
                }
            });
        _unsubscribe = [held, id]
        {
            if (Platform::Button* b = held.Get())
            {
                b->OnClick().RemoveListener(id);
            }
        };
    }
    else if (auto* joystick = dynamic_cast<UI::TouchAutoHideJoystick*>(control))
    {
        SubscribeJoystick(*joystick);
    }
    else if (auto* handler = dynamic_cast<Widgets::ClickHandler*>(control))
    {
        Platform::Ref<Widgets::ClickHandler> held(handler);
        // Ends at the press, without waiting for the release.
        const auto id = handler->PointerDown.AddListener(
            [self]
            {
                if (HighlightMaskUI* mask = self.Get())
                {
                    mask->Unsubscribe();
                    mask->OnFinish();
                }
            });
        _unsubscribe = [held, id]
        {
            if (Widgets::ClickHandler* h = held.Get())
            {
                h->PointerDown.RemoveListener(id);
            }
        };
    }
    else if (auto* toggle = dynamic_cast<Platform::Toggle*>(control))
    {
        Platform::Ref<Platform::Toggle> held(toggle);
        // The new value is ignored: switching on and switching off both end the highlight.
        const auto id = toggle->OnValueChanged().AddListener(
            [self](bool)
            {
                if (HighlightMaskUI* mask = self.Get())
                {
                    mask->Unsubscribe();
                    mask->OnFinish();
                }
            });
        _unsubscribe = [held, id]
        {
            if (Platform::Toggle* t = held.Get())
            {
                t->OnValueChanged().RemoveListener(id);
            }
        };
    }
}

void HighlightMaskUI::SubscribeJoystick(UI::TouchAutoHideJoystick& joystick)
{
    Platform::Ref<HighlightMaskUI> self(this);
    Platform::Ref<UI::TouchAutoHideJoystick> held(&joystick);
    _joystickGuide = JoystickKnobGuide::SetTutorialGuide(joystick);
    // The stick pushed to the right to 0.8 of its range ends the highlight.
    const auto valueId = joystick.NormalizedValueEvent().Subscribe(
        [self](Platform::Vector2 value)
        {
            HighlightMaskUI* mask = self.Get();
            // Only x is compared: 0.79 keeps waiting and 0.8 ends it, while a push to the left or
            // straight up doesn't count.
            if (mask == nullptr || value.x < 0.8f)
            {
                return;
            }
            mask->DisposeGuide();
            mask->Unsubscribe();
            mask->OnFinish();
        });
    // Each release shows the hint again.
    const auto releaseId = joystick.PointerUpEvent().Subscribe(
        [self, held]
        {
            HighlightMaskUI* mask = self.Get();
            UI::TouchAutoHideJoystick* stick = held.Get();
            // A null guide means the hint has been disposed of, so a release after the end doesn't
            // bring it back.
            if (mask == nullptr || stick == nullptr || mask->_joystickGuide == nullptr)
            {
                return;
            }
            mask->_joystickGuide = JoystickKnobGuide::SetTutorialGuide(*stick);
        });
    _unsubscribe = [held, valueId, releaseId]
    {
        if (UI::TouchAutoHideJoystick* stick = held.Get())
        {
            stick->NormalizedValueEvent().Unsubscribe(valueId);
            stick->PointerUpEvent().Unsubscribe(releaseId);
        }
    };
}

void HighlightMaskUI::DisposeGuide()
{
    if (_joystickGuide != nullptr)
    {
        _joystickGuide->Dispose();
        _joystickGuide.reset();
    }
}

void HighlightMaskUI::Unsubscribe()
{
    if (_unsubscribe)
    {
        // The closure is moved out and the member cleared before the call, so a nested Unsubscribe
        // finds nothing to run and can't destroy the closure while it is running.
        const std::function<void()> unsubscribe = std::move(_unsubscribe);
        _unsubscribe = nullptr;
        unsubscribe();
    }
}

void HighlightMaskUI::OnFinish()
{
    // A completed command isn't notified again, so repeated calls do nothing.
    if (_command == nullptr || _command->IsCompleted())
    {
        return;
    }
    _command->OnUIFinished();
}

void HighlightMaskUI::DetachHighlight()
{
    // The guide and listeners go first, so a change that a Detach makes to the control can't pass
    // for the player's use of it.
    DisposeGuide();
    Unsubscribe();
    while (!_attachedCommands.empty())
    {
        IHighlightCommand* last = _attachedCommands.back();
        // Popped before its Detach, so a nested call can't detach the same command twice.
        _attachedCommands.pop_back();
        last->Detach();
    }
    _highlightedUIElement = nullptr;
}

void HighlightMaskUI::OnDisable()
{
    // The element is put back before the screen manager is asked to close the mask, and also when
    // there is no manager.
    DetachHighlight();
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->CloseUI<HighlightMaskUI>();
    }
}

} // namespace Vantrel::UI::Tutorial

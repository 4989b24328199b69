#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"
#include "tutorial/ui/IHighlightUIData.h"
#include "tutorial/ui/ITutorialUIOf.h"
#include "tutorial/ui/highlight/IHighlightCommand.h"
#include "tutorial/ui/highlight/JoystickKnobGuide.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vantrel::UI::Tutorial
{

// The tutorial screen that points the player at one control: it dims the screen, lifts the element above the
// dim and freezes the scroll views around it, and ends at once or when the player uses the element. Every
// change to the element is recorded and undone when the highlight is detached (a new highlight, or the mask's
// close).
class HighlightMaskUI final : public Platform::Cloneable<HighlightMaskUI>,
                              public Core::IBaseUI,
                              public ITutorialUIOf<IHighlightUIData>
{
public:
    static constexpr const char* kLogTag = "HighlightMaskUI";

    HighlightMaskUI();
    // The effect's object, hidden between its flashes.
    Platform::RectTransform* EffectTransform() const { return _effectTransform.Get(); }
    HighlightMaskUI(const HighlightMaskUI& other);
    ~HighlightMaskUI() override;

    void Initialize(Engine::Tutorial::UIControlCommand<IHighlightUIData>& command) override;
    // Lifts the element of the command's data (a lifted one is detached first).
    void ExecuteUI() override;
    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    void OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject) override;

    // Undoes every change of the current highlight, last first.
    void DetachHighlight();
    Platform::GameObject* HighlightedUIElement() const { return _highlightedUIElement.Get(); }
    std::size_t AttachedCount() const { return _attachedCommands.size(); }
    // The hint on a lifted joystick, null for none.
    const JoystickKnobGuide* JoystickGuide() const { return _joystickGuide.get(); }

protected:
    void OnDisable() override;

private:
    void OnFinish();
    void SubscribeDetachEvent(Platform::GameObject& element);
    void Unsubscribe();
    void SubscribeJoystick(UI::TouchAutoHideJoystick& joystick);
    void DisposeGuide();
    std::vector<std::unique_ptr<IHighlightCommand>> MakeHighlightCommands();

    Platform::Ref<Platform::RectTransform> _effectTransform;
    VANTREL_FIELD(HighlightMaskUI, _effectTransform);
    Platform::Ref<Platform::Image> _dimImage;
    VANTREL_FIELD(HighlightMaskUI, _dimImage);
    Platform::Color _dimColor{0.0f, 0.0f, 0.0f, 0.7f};
    VANTREL_FIELD(HighlightMaskUI, _dimColor);
    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD(HighlightMaskUI, _layerType);

    std::vector<std::unique_ptr<IHighlightCommand>> _highlightCommands;
    std::vector<IHighlightCommand*> _attachedCommands;
    Platform::Ref<Platform::GameObject> _highlightedUIElement;
    Engine::Tutorial::UIControlCommand<IHighlightUIData>* _command = nullptr;
    // Removes the listeners the end on interaction added, once.
    std::function<void()> _unsubscribe;
    std::unique_ptr<JoystickKnobGuide> _joystickGuide;
};

} // namespace Vantrel::UI::Tutorial

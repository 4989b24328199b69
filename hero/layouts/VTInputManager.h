#pragma once

#include "hero/IInputManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/toolkit/PersistentSingleton.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Platform
{
class GameObject;
class RectTransform;
class Transform;
namespace Services
{
class IAnalytics;
}
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

class ITouchAutoHideFourWayStick;
class ITouchAutoHideJoystick;
class IVTDirectionButton;
class VTTouchSwipeInput;

// The touch control layouts of a match, one persistent instance for the process. It shows the set of
// on-screen buttons of the layout in use and hides the others (in the HUD below the screen manager and on
// the configuration screen), places and scales each button from the saved positions or the default table,
// saves the arrangement in the player preferences and remembers the layout in the saved game options.
// Missing sets, buttons or screens are skipped; only a missing in-game set is reported.
class VTInputManager : public Platform::PersistentSingleton<VTInputManager>, public IInputManager
{
public:
    enum class VTInputType : int
    {
        SIX_BUTTONS = 0,
        JOYSTICK_AUTORUN = 1,
        JOYSTICK = 2,
        TOUCH = 3,
        DIRECTION_BUTTONS = 4,
    };
    static constexpr int kInputTypeCount = 5;

    enum class InGameButtons : int
    {
        Jump = 0,
        Slide = 1,
        Wire = 2,
        Skill1ButtonUI = 3,
        Skill2ButtonUI = 4,
        ItemButtonUI = 5,
        ParryButtonUI = 6,
    };
    static constexpr int kButtonCount = 7;

    enum class ButtonPositionAxis : int
    {
        X = 0,
        Y = 1,
    };

    enum class VTInputControllerType : int
    {
        KeyBoard = 0,
        GamePad = 1,
    };

    static constexpr const char* kInputTypeKey = "InputType";
    static constexpr const char* kButtonSizeScaleKey = "ButtonSizeScale";
    static constexpr const char* kInputTypeEvent = "input_type";
    static constexpr const char* kInputTypeParameter = "type";

    static std::string_view Name(VTInputType type);
    static std::string_view Name(InGameButtons button);
    static std::string_view Name(ButtonPositionAxis axis);

    // The analytics service that receives "input_type" (none: nothing is sent).
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics);

    VTInputType CurrentInputType = VTInputType::JOYSTICK;
    bool AutoRunToggle = false;
    float ButtonSizeScale = 1.0f;

    // ---- layout in use
    void SetInputType(VTInputType type);
    void ShowInput() override;
    void HideInput() override;
    bool IsAutoRunning() const override;
    bool IsJoystick() const;
    bool IsTouch() const;

    // ---- controls inside the sets (none when the set is missing)
    ITouchAutoHideJoystick* GetJoystick() const;
    ITouchAutoHideFourWayStick* GetAutorunJoystick() const;
    IVTDirectionButton* GetDirectionButton() const;
    // The swipe reader of the TOUCH set.
    template <class Swipe = VTTouchSwipeInput> Swipe* GetTouchSwipe() const
    {
        Platform::GameObject* set = GetInputUISet(VTInputType::TOUCH);
        return set != nullptr ? FindInSet<Swipe>(*set) : nullptr;
    }

    // ---- sets and buttons
    // Whether the screen manager carries the play-control set of any layout (the match HUD is placed).
    static bool HudCarriesControlSets();
    Platform::GameObject* GetInputUISet(VTInputType type) const;
    Platform::GameObject* GetInputUIConfigSet(VTInputType type) const;
    Platform::RectTransform* GetButtonTransform(InGameButtons button) const;
    Platform::RectTransform* GetConfigButtonTransform(InGameButtons button) const;
    void SetButtonPosition(InGameButtons button, const Platform::Vector2& position);
    void SetButtonScale(InGameButtons button, float scale);

    // ---- preference keys and values
    static std::string GetButtonKey(VTInputType type, InGameButtons button, ButtonPositionAxis axis);
    static std::string GetButtonKey(VTInputType type, InGameButtons button);
    Platform::Vector2 FetchButtonPosition(InGameButtons button) const;
    float FetchButtonScale(InGameButtons button) const;
    void SaveButtonPosition(InGameButtons button);
    void SaveButtonScale(InGameButtons button);
    static void SaveInputType(VTInputType type);
    static void SaveButtonSizeScale(float scale);
    static float FetchButtonSizeScale();
    static VTInputType FetchInputType();
    // The label of an action's key for a keyboard or game pad (no labels yet: empty).
    static std::string GetBindingKey(std::string_view inputAction, VTInputControllerType controllerType);

    // ---- whole arrangement
    void RefreshInput();
    void ResetInput();
    void Save();
    void RefreshButtonPosition(InGameButtons button);
    void RefreshButtonScale(InGameButtons button);
    void ResetButtonPositionByName(InGameButtons button);
    void ResetButtonScaleByName(InGameButtons button);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class T> static T* FindInSet(Platform::GameObject& set);
    static Platform::GameObject* FindSetBelow(Platform::Transform* root, std::string_view prefix,
                                              VTInputType type);
    static Platform::RectTransform* FindButton(Platform::GameObject* set, InGameButtons button);
    void SendInputTypeEvent(VTInputType type) const;
    static void ShowSet(Platform::GameObject* set, bool shown);

    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
};

} // namespace Vantrel::Engine

#include "hero/layouts/VTInputManagerFind.inl"

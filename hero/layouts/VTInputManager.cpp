/*
 * Applies the control layout in use to two sets of buttons: the one under the HUD screens and its
 * counterpart in the configuration screen. Objects are looked up by path on each call and not
 * cached, so a screen that is absent just yields null and is skipped. Button calls work on
 * CurrentInputType, which is why a layout has to be chosen before its buttons are placed. Values
 * flow from preferences or built-in defaults to the buttons, and Save takes them back from the
 * configuration screen's set.
 */
#include "hero/layouts/VTInputManager.h"

#include "framework/ui/UIManager.h"
#include "hero/layouts/ControlButtonDefaults.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/ui/hud/IInGameConfigUI.h"
#include "match/core/ui/hud/ITouchAutoHideFourWayStick.h"
#include "match/core/ui/hud/ITouchAutoHideJoystick.h"
#include "match/core/ui/hud/IVTDirectionButton.h"
#include "match/core/ui/hud/IVTJoystick.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/IAnalytics.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <exception>

namespace Vantrel::Engine
{
namespace
{

// The level scene drops the "(Clone)" its copies are given, so the set hangs under the prefab's own name.
constexpr std::string_view kInGameSetPath = "Root/Center/ControlButtons/";
constexpr std::string_view kConfigSetPath = "Root/ControlButtons/";
constexpr std::string_view kButtonPath = "ActiveSkillUI/SkillButtons/";

// The order must follow the numbers of VTInputType, since Name uses the enum value as the index.
// The strings are also object names in the set paths and the first part of preference keys, so
// changing one breaks the lookup of its set and cuts off values saved under the old key.
constexpr std::string_view kTypeNames[] = {"SIX_BUTTONS", "JOYSTICK_AUTORUN", "JOYSTICK", "TOUCH",
                                           "DIRECTION_BUTTONS"};
// Indexed by the number of InGameButtons, and likewise used both as object names below a set and
// inside the preference keys.
constexpr std::string_view kButtonNames[] = {
    "Jump", "Slide", "Wire", "Skill1ButtonUI", "Skill2ButtonUI", "ItemButtonUI", "ParryButtonUI"};

// The cast does not check the range. Callers either count below kInputTypeCount or, as
// RefreshInput does with a saved number, test it first.
VTInputManager::VTInputType TypeAt(int index)
{
    return static_cast<VTInputManager::VTInputType>(index);
}

VTInputManager::InGameButtons ButtonAt(int index)
{
    return static_cast<VTInputManager::InGameButtons>(index);
}

// A saved float, or the fallback when the value is missing, of another kind or not a finite number.
float ReadFloat(const std::string& key, float fallback)
{
    const float value = Platform::PlayerPrefs::GetFloat(key, fallback);
    return std::isfinite(value) ? value : fallback;
}

} // namespace

std::string_view VTInputManager::Name(VTInputType type)
{
    // A number outside the table gives an empty name instead of reading past the array.
    const int index = static_cast<int>(type);
    return index >= 0 && index < kInputTypeCount ? kTypeNames[index] : std::string_view{};
}

std::string_view VTInputManager::Name(InGameButtons button)
{
    const int index = static_cast<int>(button);
    return index >= 0 && index < kButtonCount ? kButtonNames[index] : std::string_view{};
}

std::string_view VTInputManager::Name(ButtonPositionAxis axis)
{
    return axis == ButtonPositionAxis::X ? "X" : "Y";
}

void VTInputManager::SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
{
    // Shares ownership of the service. Passing null turns the layout event off, because
    // SendInputTypeEvent returns early without a service.
    _analytics = std::move(analytics);
}

void VTInputManager::Awake()
{
    // The first manager to wake becomes the shared instance; a later one leaves it in place.
    if (IInputManager::Instance() == nullptr)
    {
        IInputManager::SetInstance(this);
    }
}

void VTInputManager::OnDestroy()
{
    // Only the registered manager clears the instance, so destroying a second one does not take
    // the first away from its users.
    if (IInputManager::Instance() == this)
    {
        IInputManager::SetInstance(nullptr);
    }
}

// ---- layout in use

void VTInputManager::SetInputType(VTInputType type)
{
    // The layout is recorded, reported and stored before any set is touched, so the choice holds
    // even when no screen exists yet. ShowInput and RefreshInput come through here too, so they
    // also send the event and save the options, even if the layout has not changed.
    CurrentInputType = type;
    SendInputTypeEvent(type);
    if (IUserDataManager* userData = IUserDataManager::Instance())
    {
        userData->SetGameOptionInputType(static_cast<int>(type));
        userData->SaveGameOptions();
    }
    // Visits every layout and not just the old and new ones, so whatever was visible before, at
    // most the chosen set stays shown in each place. With TOUCH chosen, the other four are
    // switched off.
    for (int index = 0; index < kInputTypeCount; ++index)
    {
        const VTInputType layout = TypeAt(index);
        const bool shown = layout == type;
        Platform::GameObject* set = GetInputUISet(layout);
        // A missing in-game set is logged for any layout, chosen or not, and the loop goes on. A
        // missing configuration set passes silently, since ShowSet ignores null.
        if (set == nullptr)
        {
            Platform::Debug::LogError("Input UI for " + std::string(Name(layout)) + " is not found");
        }
        ShowSet(set, shown);
        ShowSet(GetInputUIConfigSet(layout), shown);
    }
}

void VTInputManager::SendInputTypeEvent(VTInputType type) const
{
    const IAuthManager* auth = IAuthManager::Instance();
    // Nothing is sent until a user has signed in and a service has been given.
    if (auth == nullptr || !auth->HasSignedInUser() || _analytics == nullptr)
    {
        return;
    }
    _analytics->LogEvent(kInputTypeEvent, {{kInputTypeParameter, std::string(Name(type))}});
}

void VTInputManager::ShowSet(Platform::GameObject* set, bool shown)
{
    if (set != nullptr)
    {
        set->SetActive(shown);
    }
}

void VTInputManager::ShowInput()
{
    SetInputType(CurrentInputType);
}

void VTInputManager::HideInput()
{
    // Only the in-game sets are hidden and CurrentInputType is left alone, which lets ShowInput
    // bring the same layout back.
    for (int index = 0; index < kInputTypeCount; ++index)
    {
        ShowSet(GetInputUISet(TypeAt(index)), false);
    }
    // The stick is put back to rest as its set disappears, so a deflection held at that moment
    // does not linger.
    if (ITouchAutoHideJoystick* joystick = GetJoystick())
    {
        joystick->ReturnToNeutral();
        joystick->ResetJoystick();
    }
}

bool VTInputManager::IsAutoRunning() const
{
    // Everything except JOYSTICK counts as auto-running, so this is also true for the touch and
    // button layouts. It is not the opposite of IsJoystick: JOYSTICK_AUTORUN satisfies both.
    return CurrentInputType != VTInputType::JOYSTICK;
}

bool VTInputManager::IsJoystick() const
{
    return CurrentInputType == VTInputType::JOYSTICK_AUTORUN || CurrentInputType == VTInputType::JOYSTICK;
}

bool VTInputManager::IsTouch() const
{
    return CurrentInputType == VTInputType::TOUCH;
}

// ---- controls inside the sets

ITouchAutoHideJoystick* VTInputManager::GetJoystick() const
{
    // Searches the JOYSTICK set whatever layout is in use, so a result does not mean that this
    // stick is the one on screen.
    Platform::GameObject* set = GetInputUISet(VTInputType::JOYSTICK);
    return set != nullptr ? FindInSet<ITouchAutoHideJoystick>(*set) : nullptr;
}

ITouchAutoHideFourWayStick* VTInputManager::GetAutorunJoystick() const
{
    Platform::GameObject* set = GetInputUISet(VTInputType::JOYSTICK_AUTORUN);
    return set != nullptr ? FindInSet<ITouchAutoHideFourWayStick>(*set) : nullptr;
}

IVTDirectionButton* VTInputManager::GetDirectionButton() const
{
    Platform::GameObject* set = GetInputUISet(VTInputType::JOYSTICK_AUTORUN);
    return set != nullptr ? FindInSet<IVTDirectionButton>(*set) : nullptr;
}

// ---- sets and buttons

Platform::GameObject* VTInputManager::FindSetBelow(Platform::Transform* root, std::string_view prefix,
                                                   VTInputType type)
{
    if (root == nullptr)
    {
        return nullptr;
    }
    // The object's name must equal the layout's name. For JOYSTICK in the HUD the path is
    // "Root/Center/ControlButtons/JOYSTICK", relative to the given root.
    Platform::Transform* set = root->Find(std::string(prefix) + std::string(Name(type)));
    return set != nullptr ? &set->gameObject() : nullptr;
}

bool VTInputManager::HudCarriesControlSets()
{
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens == nullptr)
    {
        return false;
    }
    // One set is enough for a yes; the search stops at the first layout found.
    for (int index = 0; index < kInputTypeCount; ++index)
    {
        if (FindSetBelow(&screens->transform(), kInGameSetPath, TypeAt(index)) != nullptr)
        {
            return true;
        }
    }
    return false;
}

Platform::GameObject* VTInputManager::GetInputUISet(VTInputType type) const
{
    Core::UIManager* screens = Core::UIManager::Current();
    return FindSetBelow(screens != nullptr ? &screens->transform() : nullptr, kInGameSetPath, type);
}

Platform::GameObject* VTInputManager::GetInputUIConfigSet(VTInputType type) const
{
    // Searches the scene on each call, so calling this in a loop over the buttons, as the refresh,
    // reset and save passes do, repeats that search for each button.
    IInGameConfigUI* config = Platform::Object::FindObjectOfType<IInGameConfigUI>(true);
    return FindSetBelow(config != nullptr ? &config->ScreenTransform() : nullptr, kConfigSetPath, type);
}

Platform::RectTransform* VTInputManager::FindButton(Platform::GameObject* set, InGameButtons button)
{
    if (set == nullptr)
    {
        return nullptr;
    }
    Platform::Transform* found = set->transform().Find(std::string(kButtonPath) + std::string(Name(button)));
    // The cast gives null both when nothing was found and when the object found is not a
    // RectTransform, so callers have a single case to test.
    return dynamic_cast<Platform::RectTransform*>(found);
}

Platform::RectTransform* VTInputManager::GetButtonTransform(InGameButtons button) const
{
    return FindButton(GetInputUISet(CurrentInputType), button);
}

Platform::RectTransform* VTInputManager::GetConfigButtonTransform(InGameButtons button) const
{
    return FindButton(GetInputUIConfigSet(CurrentInputType), button);
}

void VTInputManager::SetButtonPosition(InGameButtons button, const Platform::Vector2& position)
{
    if (Platform::RectTransform* inGame = GetButtonTransform(button))
    {
        inGame->SetAnchoredPosition(position);
        // Some buttons carry a joystick with a resting place of its own. It is asked to set that
        // place after the move, and its exception is caught here so that the configuration copy
        // below still gets the new position.
        if (IVTJoystick* joystick = inGame->gameObject().GetComponent<IVTJoystick>())
        {
            try
            {
                joystick->SetNeutralPosition();
            }
            catch (const std::exception&)
            {
                // A joystick that cannot re-centre yet keeps its old neutral place.
            }
        }
    }
    if (Platform::RectTransform* config = GetConfigButtonTransform(button))
    {
        config->SetAnchoredPosition(position);
    }
}

void VTInputManager::SetButtonScale(InGameButtons button, float scale)
{
    // The same factor goes on all three axes, which is why SaveButtonScale needs to read only x.
    const Platform::Vector3 uniform{scale, scale, scale};
    if (Platform::RectTransform* inGame = GetButtonTransform(button))
    {
        inGame->SetLocalScale(uniform);
    }
    if (Platform::RectTransform* config = GetConfigButtonTransform(button))
    {
        config->SetLocalScale(uniform);
    }
}

// ---- preference keys and values

std::string VTInputManager::GetButtonKey(VTInputType type, InGameButtons button, ButtonPositionAxis axis)
{
    // Plain joining without separators: JOYSTICK, Jump and X give "JOYSTICKJumpX".
    // ControlButtonDefaults and the preferences share this format, so changing it orphans
    // positions that players have saved.
    return std::string(Name(type)) + std::string(Name(button)) + std::string(Name(axis));
}

std::string VTInputManager::GetButtonKey(VTInputType type, InGameButtons button)
{
    return std::string(Name(type)) + std::string(Name(button));
}

Platform::Vector2 VTInputManager::FetchButtonPosition(InGameButtons button) const
{
    const ControlButtonDefaults& defaults = ControlButtonDefaults::Get();
    const std::string xKey = GetButtonKey(CurrentInputType, button, ButtonPositionAxis::X);
    const std::string yKey = GetButtonKey(CurrentInputType, button, ButtonPositionAxis::Y);
    // Each axis falls back on its own, first to the default and then to 0. For Jump in JOYSTICK,
    // whose default is (-100, 160), a saved x of -140 with no saved y gives (-140, 160).
    return {ReadFloat(xKey, defaults.Position(xKey).value_or(0.0f)),
            ReadFloat(yKey, defaults.Position(yKey).value_or(0.0f))};
}

float VTInputManager::FetchButtonScale(InGameButtons button) const
{
    return ControlButtonDefaults::Get().Scale(GetButtonKey(CurrentInputType, button)).value_or(0.0f);
}

void VTInputManager::SaveButtonPosition(InGameButtons button)
{
    const Platform::RectTransform* config = GetConfigButtonTransform(button);
    if (config == nullptr)
    {
        return;
    }
    // The position comes from the configuration screen's copy, not the in-game button. Without
    // that copy the method has already returned, and the stored values stay as they were.
    const Platform::Vector2 position = config->AnchoredPosition();
    Platform::PlayerPrefs::SetFloat(GetButtonKey(CurrentInputType, button, ButtonPositionAxis::X),
                                    position.x);
    Platform::PlayerPrefs::SetFloat(GetButtonKey(CurrentInputType, button, ButtonPositionAxis::Y),
                                    position.y);
}

void VTInputManager::SaveButtonScale(InGameButtons button)
{
    const Platform::RectTransform* config = GetConfigButtonTransform(button);
    if (config == nullptr)
    {
        return;
    }
    Platform::PlayerPrefs::SetFloat(GetButtonKey(CurrentInputType, button), config->LocalScale().x);
}

void VTInputManager::SaveInputType(VTInputType type)
{
    Platform::PlayerPrefs::SetInt(kInputTypeKey, static_cast<int>(type));
}

void VTInputManager::SaveButtonSizeScale(float scale)
{
    Platform::PlayerPrefs::SetFloat(kButtonSizeScaleKey, scale);
}

float VTInputManager::FetchButtonSizeScale()
{
    return ReadFloat(kButtonSizeScaleKey, 1.0f);
}

VTInputManager::VTInputType VTInputManager::FetchInputType()
{
    return VTInputType::JOYSTICK_AUTORUN;
}

std::string VTInputManager::GetBindingKey(std::string_view inputAction, VTInputControllerType controllerType)
{
    (void)inputAction;
    (void)controllerType;
    return {};
}

// ---- whole arrangement

void VTInputManager::RefreshInput()
{
    VTInputType saved = CurrentInputType;
    if (const IUserDataManager* userData = IUserDataManager::Instance())
    {
        const int number = userData->GameOptionInputType();
        // A saved number outside the layouts keeps the layout in use.
        if (number >= 0 && number < kInputTypeCount)
        {
            // In range, the stored number replaces the current layout; 5 or -1 would fail the
            // test, as the valid numbers are 0 to 4.
            saved = TypeAt(number);
        }
    }
    // Must run before the loop, because the position and scale of each button are looked up for
    // CurrentInputType.
    SetInputType(saved);
    for (int index = 0; index < kButtonCount; ++index)
    {
        RefreshButtonPosition(ButtonAt(index));
        RefreshButtonScale(ButtonAt(index));
    }
}

void VTInputManager::RefreshButtonPosition(InGameButtons button)
{
    SetButtonPosition(button, FetchButtonPosition(button));
}

void VTInputManager::RefreshButtonScale(InGameButtons button)
{
    SetButtonScale(button, FetchButtonScale(button));
}

void VTInputManager::ResetInput()
{
    // Resets the layout in use and leaves the others alone. Saved positions are bypassed but not
    // erased, so a later RefreshInput brings them back unless Save has replaced them.
    for (int index = 0; index < kButtonCount; ++index)
    {
        ResetButtonPositionByName(ButtonAt(index));
        ResetButtonScaleByName(ButtonAt(index));
    }
}

void VTInputManager::ResetButtonPositionByName(InGameButtons button)
{
    const ControlButtonDefaults& defaults = ControlButtonDefaults::Get();
    SetButtonPosition(
        button,
        {defaults.Position(GetButtonKey(CurrentInputType, button, ButtonPositionAxis::X)).value_or(0.0f),
         defaults.Position(GetButtonKey(CurrentInputType, button, ButtonPositionAxis::Y)).value_or(0.0f)});
}

void VTInputManager::ResetButtonScaleByName(InGameButtons button)
{
    SetButtonScale(button, FetchButtonScale(button));
}

void VTInputManager::Save()
{
    // Covers only the buttons of the current layout, since their keys contain its name.
    // Arrangements saved for other layouts are kept.
    for (int index = 0; index < kButtonCount; ++index)
    {
        SaveButtonPosition(ButtonAt(index));
        SaveButtonScale(ButtonAt(index));
    }
    SaveButtonSizeScale(ButtonSizeScale);
    SaveInputType(CurrentInputType);
}

} // namespace Vantrel::Engine

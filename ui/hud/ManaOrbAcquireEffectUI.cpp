/*
 * Finds where a mana orb's icon should land by looking up the first skill button of the current
 * control set by its path. The base class asks once per flight and keeps the answer, so a change
 * of control set moves the next flight, not the one under way.
 */
#include "ui/hud/ManaOrbAcquireEffectUI.h"

#include "framework/ui/UIManager.h"
#include "hero/layouts/VTInputManager.h"
#include "platform/engine/Transform.h"

#include <string>

namespace Vantrel::UI
{

Platform::Vector2 ManaOrbAcquireEffectUI::EndPoint()
{
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens == nullptr)
    {
        return {};
    }
    const Engine::VTInputManager* input = Platform::PersistentSingleton<Engine::VTInputManager>::Current();
    // Without an input manager the joystick set is assumed, so the search still has a path to try.
    const auto scheme =
        input != nullptr ? input->CurrentInputType : Engine::VTInputManager::VTInputType::JOYSTICK;
    const std::string tail = "/" + std::string(Engine::VTInputManager::Name(scheme)) +
                             "/ActiveSkillUI/SkillButtons/Skill1ButtonUI";
    const Platform::Transform& centre = screens->GetUILayer(Core::UILayerType::Center);
    // The level scene drops the copy suffix of what it loads; a set instantiated elsewhere keeps it.
    const Platform::Transform* button = centre.Find("ControlButtons" + tail);
    if (button == nullptr)
    {
        button = centre.Find("ControlButtons(Clone)" + tail);
    }
    if (button == nullptr)
    {
        return {};
    }
    const Platform::Vector3 at = button->Position();
    return Platform::Vector2(at.x, at.y);
}

} // namespace Vantrel::UI

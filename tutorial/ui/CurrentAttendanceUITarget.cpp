/*
 * Uses the account's attendance point as a zero-based child index into the slot panel, looking
 * both up afresh on each call.
 */
#include "tutorial/ui/CurrentAttendanceUITarget.h"

#include "framework/debug/DebugPrint.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tutorial/ui/LayerPath.h"

namespace Vantrel::UI::Tutorial
{

Platform::GameObject* CurrentAttendanceUITarget::GetUIElement() const
{
    Platform::GameObject* panel = LayerPath::Find(Core::UILayerType::Center, PARENT_PATH);
    const Engine::IUserDataManager* store = Engine::IUserDataManager::Instance();
    // Without an account store the point is -1, which the range check below turns down.
    const int point = store != nullptr ? store->UserData().WelcomeAttendancePoint : -1;
    // With 7 children, points 0 to 6 find a slot and 7 gives the warning.
    if (panel == nullptr || point < 0 || static_cast<std::size_t>(point) >= panel->transform().ChildCount())
    {
        Core::DebugPrint::LogWarning(kLogTag, "Can't find current attendance slot ui");
        return nullptr;
    }
    return &panel->transform().GetChild(static_cast<std::size_t>(point)).gameObject();
}

} // namespace Vantrel::UI::Tutorial

/*
 * Finds the screens that came into view by comparing the active ones after this frame with the
 * list kept from the frame before, and writes a line for each newcomer.
 */
#include "app/client/ScreenLog.h"

#include "framework/tools/SystemType.h"
#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <string>

namespace Vantrel::App
{

void ScreenLog::AfterFrame()
{
    std::vector<Platform::Ref<Platform::GameObject>> shown;
    if (Core::UIManager* manager = Core::UIManager::Current())
    {
        for (const auto& entry : manager->Registry())
        {
            Platform::GameObject* object = entry ? entry->UIObject.Get() : nullptr;
            if (object == nullptr || !object->ActiveInHierarchy())
            {
                continue;
            }
            shown.emplace_back(object);
            // Compared by object, not by name, so two screens of one type are reported separately.
            const bool before = std::any_of(_shown.begin(), _shown.end(),
                                            [object](const auto& seen) { return seen.Get() == object; });
            if (!before)
            {
                const Tools::SystemType* type = entry->UIClassType.Type();
                std::string name = type != nullptr ? type->FullName() : object->Name();
                // Only the part after the last "::" is kept: "A::B::Title" becomes "Title".
                if (const auto colons = name.rfind("::"); colons != std::string::npos)
                {
                    name.erase(0, colons + 2);
                }
                _out << "screen opened " << name << "\n" << std::flush;
            }
        }
    }
    // Replaced even when no manager exists, so a screen that was hidden is reported again on its
    // return.
    _shown = std::move(shown);
}

} // namespace Vantrel::App

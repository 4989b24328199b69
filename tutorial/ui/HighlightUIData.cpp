/*
 * Looks the element up by layer and path on every call and caches nothing, so a missing path is
 * logged each time and a later call can still succeed.
 */
#include "tutorial/ui/HighlightUIData.h"

#include "framework/debug/DebugPrint.h"
#include "tutorial/ui/LayerPath.h"

namespace Vantrel::UI::Tutorial
{

Platform::GameObject* HighlightUIData::GetUIElement() const
{
    Platform::GameObject* element = LayerPath::Find(targetLayer, uiPath);
    if (element == nullptr)
    {
        Core::DebugPrint::LogError(kLogTag, "UI Element is not found. Please check the path " +
                                                LayerPath::LayerName(targetLayer) + "/" + uiPath);
    }
    return element;
}

} // namespace Vantrel::UI::Tutorial

/*
 * Resolves the dialog's stored layer and path through LayerPath on each call, so the result
 * follows whatever screens are current at that moment.
 */
#include "tutorial/ui/OutGameDialogData.h"

#include "framework/debug/DebugPrint.h"
#include "tutorial/ui/LayerPath.h"

namespace Vantrel::UI::Tutorial
{

Platform::GameObject* OutGameDialogData::GetUIElement() const
{
    Platform::GameObject* element = LayerPath::Find(targetLayer, uiPath);
    if (element == nullptr)
    {
        // For Center and "Shop/Buy" the message ends in Center/Shop/Buy.
        Core::DebugPrint::LogWarning(kLogTag, "UI Element is not found. Please check the path " +
                                                  LayerPath::LayerName(targetLayer) + "/" + uiPath);
    }
    return element;
}

Platform::Transform* OutGameDialogData::GetTargetLayer() const
{
    return LayerPath::LayerRoot(targetLayer);
}

} // namespace Vantrel::UI::Tutorial

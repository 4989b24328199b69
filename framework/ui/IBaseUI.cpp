/*
 * Default loading of a screen: the UI manager first places its object under the layer, then the
 * screen records that layer.
 */
#include "framework/ui/IBaseUI.h"

#include "framework/ui/UIManager.h"

namespace Vantrel::Core
{

void IBaseUI::OnLoad(UILayerType layerType, Platform::GameObject& screenObject)
{
    UIManager::Instance().SetParentAndSetSibling(layerType, screenObject, 0);
    SetLayerType(layerType);
}

} // namespace Vantrel::Core

/*
 * Awake finds the image on the object and Start then shows the sprite named in _iconName; before
 * Awake has run, SetIcon does nothing.
 */
#include "ui/AtlasIconInspector.h"

#include "framework/display/AtlasManager.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void AtlasIconInspector::Awake()
{
    _imageComponent = Platform::Ref<Platform::Image>(gameObject().GetComponent<Platform::Image>());
}

void AtlasIconInspector::Start()
{
    SetIcon(_iconName);
}

void AtlasIconInspector::SetIcon(const std::string& iconName)
{
    if (Platform::Image* image = _imageComponent.Get())
    {
        image->SetSprite(Core::AtlasManager::Instance().GetSprite(iconName));
    }
}

} // namespace Vantrel::UI

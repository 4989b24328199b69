/*
 * Applies the quality level to a list of objects, each switched on unless the level equals
 * kLowQualityLevel.
 */
#include "ui/hud/EnvQuallitySetter.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/render/QualitySettings.h"

namespace Vantrel::UI::Widgets
{

// The default copy still holds the original's references, so each is mapped here, or the clone
// would switch the original's objects.
void EnvQuallitySetter::OnCloned(const Platform::CloneMap& map)
{
    for (Platform::Ref<Platform::GameObject>& object : _lowOffObjects)
    {
        object = map.Map(object);
    }
}

void EnvQuallitySetter::SetActiveLowOffObjects()
{
    const bool shown = Platform::QualitySettings::GetQualityLevel() != kLowQualityLevel;
    for (const Platform::Ref<Platform::GameObject>& ref : _lowOffObjects)
    {
        if (Platform::GameObject* object = ref.Get())
        {
            object->SetActive(shown);
        }
    }
}

} // namespace Vantrel::UI::Widgets

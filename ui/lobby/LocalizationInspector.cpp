#include "ui/lobby/LocalizationInspector.h"

#include "data/localization/LocalizationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::UI
{

LocalizationInspector::LocalizationInspector(const LocalizationInspector& other)
    : Cloneable(other), _key(other._key)
{
}

void LocalizationInspector::Awake()
{
    _txt = Platform::Ref<Platform::Text>(gameObject().GetComponent<Platform::Text>());
}

void LocalizationInspector::Start()
{
    Platform::Text* text = _txt.Get();
    if (text == nullptr)
    {
        return;
    }
    const std::string localized = Engine::Data::LocalizationManager::Instance().Get(_key);
    if (!localized.empty())
    {
        text->SetText(localized);
    }
    Platform::GameObject* parent = gameObject().ParentObject();
    if (parent != nullptr && parent->GetComponent<Platform::LayoutGroup>() != nullptr)
    {
        if (auto* rect = parent->GetComponent<Platform::RectTransform>())
        {
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

} // namespace Vantrel::UI

/*
 * Awake finds the label on the same object and Start fills it from the localisation table, so the
 * key has to be set before Start runs; SetKey alone does not refresh the label.
 */
#include "ui/lobby/LocalizationInspector.h"

#include "data/localization/LocalizationManager.h"
#include "framework/display/UILayoutGroupRebuild.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

// _txt is left out because each copy looks up its own label in Awake.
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
    // The parent's layout is rebuilt even when the label kept its own text.
    Platform::GameObject* parent = gameObject().ParentObject();
    if (auto* layout = parent != nullptr ? parent->GetComponent<Core::UILayoutGroupRebuild>() : nullptr)
    {
        layout->Rebuild();
    }
}

} // namespace Vantrel::UI

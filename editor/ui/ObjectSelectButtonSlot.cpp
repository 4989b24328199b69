/*
 * Fills one palette entry from its slot data and the interaction table, and reports presses to the
 * HUD it was given. The HUD calls SetParent once after creating the slot, then SetSlot whenever
 * the entry on this position is shown.
 */
#include "editor/ui/ObjectSelectButtonSlot.h"

#include "data/tables/DataManager.h"
#include "data/tables/InteractionInfoData.h"
#include "editor/ui/UserLevelEditorUI.h"
#include "framework/display/AtlasManager.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The HUD pointer and the listener are left out: a copy wires itself in Awake and needs its own
// SetParent call.
ObjectSelectButtonSlot::ObjectSelectButtonSlot(const ObjectSelectButtonSlot& other)
    : Cloneable(other), _imageIcon(other._imageIcon), _textName(other._textName),
      _buttonSlot(other._buttonSlot), _buttonInfo(other._buttonInfo), _interactionType(other._interactionType)
{
}

void ObjectSelectButtonSlot::Awake()
{
    if (Platform::Button* button = _buttonSlot.Get())
    {
        _listener = button->OnClick().AddListener([this] { OnButtonClicked(); });
        // Set only once a listener exists, so OnDestroy removes nothing that was not added.
        _wired = true;
    }
}

void ObjectSelectButtonSlot::OnDestroy()
{
    if (Platform::Button* button = _buttonSlot.Get(); button != nullptr && _wired)
    {
        button->OnClick().RemoveListener(_listener);
    }
    _wired = false;
}

void ObjectSelectButtonSlot::SetSlot(const ObjectSlotData& data)
{
    _interactionType = data.Type;
    // The icon is a sprite of the loaded atlases; none is shown while its atlas is not loaded.
    if (Platform::Image* icon = _imageIcon.Get())
    {
        icon->SetSprite(Core::AtlasManager::HasInstance()
                            ? Core::AtlasManager::Instance().GetSprite(data.IconPath)
                            : nullptr);
    }
    // Stays null when the tables are not loaded or hold no row for the kind.
    const Data::InteractionInfoData* info = nullptr;
    if (Data::DataManager::HasInstance())
    {
        if (const auto* found = Data::DataManager::Instance().InteractionInfoData().Find(data.Type))
        {
            info = found->get();
        }
    }
    if (info != nullptr)
    {
        if (Platform::Text* name = _textName.Get())
        {
            name->SetText(info->Name());
        }
    }
    if (Platform::Button* button = _buttonInfo.Get())
    {
        // Missing information hides the button just as an empty clip path does.
        button->gameObject().SetActive(info != nullptr && !info->VideoPath.empty());
    }
}

void ObjectSelectButtonSlot::OnButtonClicked()
{
    // Until SetParent has been called a press does nothing.
    if (_editorUI != nullptr)
    {
        _editorUI->OnObjectSlotClicked(_interactionType);
    }
}

} // namespace Vantrel::Engine::UserLevelEditor

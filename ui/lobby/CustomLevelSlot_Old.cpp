#include "ui/lobby/CustomLevelSlot_Old.h"

#include "framework/debug/DebugPrint.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/CustomLevelInfo.h"

#include <algorithm>

namespace Vantrel::UI::Lobby
{

CustomLevelSlot_Old::CustomLevelSlot_Old(const CustomLevelSlot_Old& other)
    : Cloneable(other), _imageThumbnail(other._imageThumbnail), _textName(other._textName),
      _textAuthor(other._textAuthor), _btnSlot(other._btnSlot), _btnDelete(other._btnDelete),
      _imageGameModeTypes(other._imageGameModeTypes), _imageGameModeImages(other._imageGameModeImages),
      _index(other._index)
{
}

void CustomLevelSlot_Old::OnCloned(const Platform::CloneMap& map)
{
    _imageThumbnail = map.Map(_imageThumbnail);
    _textName = map.Map(_textName);
    _textAuthor = map.Map(_textAuthor);
    _btnSlot = map.Map(_btnSlot);
    _btnDelete = map.Map(_btnDelete);
    for (Platform::Ref<Platform::Image>& image : _imageGameModeImages)
    {
        image = map.Map(image);
    }
}

void CustomLevelSlot_Old::Awake()
{
    if (_imageGameModeTypes.size() != _imageGameModeImages.size())
    {
        Core::DebugPrint::LogWarning("CustomLevel",
                                     "the mode badge lists differ in length; the extra entries "
                                     "are ignored");
    }
    const std::size_t count = std::min(_imageGameModeTypes.size(), _imageGameModeImages.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        _imageGameModes.Set(_imageGameModeTypes[i], _imageGameModeImages[i]);
    }
    if (Platform::Button* button = _btnSlot.Get())
    {
        _slotListener = button->OnClick().AddListener([this] { OnSlotClicked(); });
    }
    if (Platform::Button* button = _btnDelete.Get())
    {
        _deleteListener = button->OnClick().AddListener([this] { OnDeleteClicked(); });
    }
}

void CustomLevelSlot_Old::OnDestroy()
{
    if (Platform::Button* button = _btnSlot.Get(); button != nullptr && _slotListener != 0)
    {
        button->OnClick().RemoveListener(_slotListener);
    }
    if (Platform::Button* button = _btnDelete.Get(); button != nullptr && _deleteListener != 0)
    {
        button->OnClick().RemoveListener(_deleteListener);
    }
    _slotListener = {};
    _deleteListener = {};
}

void CustomLevelSlot_Old::SetSlot(int index, const CustomLevelInfo& info)
{
    _index = index;
    if (Platform::Image* thumbnail = _imageThumbnail.Get())
    {
        thumbnail->SetSprite(info.Thumbnail);
    }
    if (Platform::Text* name = _textName.Get())
    {
        name->SetText(info.MapName);
    }
    if (Platform::Text* author = _textAuthor.Get())
    {
        author->SetText(info.CreatorTag);
    }
    if (Platform::Button* remove = _btnDelete.Get())
    {
        const bool official = (static_cast<int>(info.FlagData) &
                               static_cast<int>(Engine::UserLevelEditor::UserLevelDataFlag::Official)) != 0;
        remove->gameObject().SetActive(!official);
    }
    for (const auto& [mode, badge] : _imageGameModes)
    {
        if (Platform::Image* image = badge.Get())
        {
            image->gameObject().SetActive(mode == info.ModeType);
        }
    }
}

bool CustomLevelSlot_Old::DeleteShown() const
{
    const Platform::Button* remove = _btnDelete.Get();
    return remove != nullptr && remove->gameObject().ActiveSelf();
}

void CustomLevelSlot_Old::OnSlotClicked()
{
    if (_callback)
    {
        _callback(_index);
    }
}

void CustomLevelSlot_Old::OnDeleteClicked()
{
    if (_callbackDelete)
    {
        _callbackDelete(_index);
    }
}

} // namespace Vantrel::UI::Lobby

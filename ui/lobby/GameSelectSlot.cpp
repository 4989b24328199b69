/*
 * Fills one list row from a level record and reports clicks by row index. The mode badges are
 * authored as two lists, which Awake joins into a dictionary that SetSlot then walks. A row can be
 * refilled for another level, so SetSlot replaces all it shows, and the owner swaps the callback
 * separately.
 */
#include "ui/lobby/GameSelectSlot.h"

#include "framework/debug/DebugPrint.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/GameSelectInfo.h"

#include <algorithm>

namespace Vantrel::UI::Lobby
{

// The callback, the listener id and the badge dictionary are not copied. The copy builds its own
// dictionary and listener in Awake and waits for SetCallback.
GameSelectSlot::GameSelectSlot(const GameSelectSlot& other)
    : Cloneable(other), _imageThumbnail(other._imageThumbnail), _textName(other._textName),
      _textAuthor(other._textAuthor), _btnSlot(other._btnSlot),
      _imageGameModeTypes(other._imageGameModeTypes), _imageGameModeImages(other._imageGameModeImages),
      _index(other._index)
{
}

// The copied references still point at the original's children; each is exchanged for its
// counterpart in the copy. Otherwise filling a new row would write into the template.
void GameSelectSlot::OnCloned(const Platform::CloneMap& map)
{
    _imageThumbnail = map.Map(_imageThumbnail);
    _textName = map.Map(_textName);
    _textAuthor = map.Map(_textAuthor);
    _btnSlot = map.Map(_btnSlot);
    for (Platform::Ref<Platform::Image>& image : _imageGameModeImages)
    {
        image = map.Map(image);
    }
}

void GameSelectSlot::Awake()
{
    if (_imageGameModeTypes.size() != _imageGameModeImages.size())
    {
        Core::DebugPrint::LogWarning("GameSelect",
                                     "the mode badge lists differ in length; the extra entries are "
                                     "ignored");
    }
    // Lists of 4 modes and 3 badges give 3 pairs.
    const std::size_t count = std::min(_imageGameModeTypes.size(), _imageGameModeImages.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        // Stores the references as they stand now, so the remapping in OnCloned has to come first.
        _imageGameModes.Set(_imageGameModeTypes[i], _imageGameModeImages[i]);
    }
    if (Platform::Button* button = _btnSlot.Get())
    {
        _slotListener = button->OnClick().AddListener([this] { OnSlotClicked(); });
    }
}

void GameSelectSlot::OnDestroy()
{
    if (Platform::Button* button = _btnSlot.Get(); button != nullptr && _slotListener != 0)
    {
        button->OnClick().RemoveListener(_slotListener);
    }
    _slotListener = {};
}

void GameSelectSlot::SetSlot(int index, const GameSelectInfo& info)
{
    _index = index;
    if (Platform::Image* thumbnail = _imageThumbnail.Get())
    {
        // Set even when the level has no picture, so a reused row does not keep the previous
        // level's.
        thumbnail->SetSprite(info.Thumbnail);
    }
    if (Platform::Text* name = _textName.Get())
    {
        name->SetText(info.MapName);
    }
    if (Platform::Text* author = _textAuthor.Get())
    {
        author->SetText(info.MapCreatorTag);
    }
    for (const auto& [mode, badge] : _imageGameModes)
    {
        if (Platform::Image* image = badge.Get())
        {
            // Badges of other modes are switched off explicitly, since a reused row may still show
            // one. A mode without a badge leaves them all off.
            image->gameObject().SetActive(mode == info.ModeType);
        }
    }
}

void GameSelectSlot::OnSlotClicked()
{
    // Empty until the owner sets it, and again while the row is parked after the screen closes.
    if (_callback)
    {
        _callback(_index);
    }
}

} // namespace Vantrel::UI::Lobby

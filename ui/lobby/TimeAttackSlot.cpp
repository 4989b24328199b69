/*
 * Shows one level in a row and reports its clicks: Awake subscribes to the button, SetSlot fills
 * the widgets and stores the index, and a click hands that index to the callback.
 */
#include "ui/lobby/TimeAttackSlot.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/TimeAttackInfo.h"

namespace Vantrel::UI::Lobby
{

// The callback and the listener id keep their defaults, so a copy neither reports to the
// original's owner nor holds its subscription; Awake makes the copy's own.
TimeAttackSlot::TimeAttackSlot(const TimeAttackSlot& other)
    : Cloneable(other), _imageThumbnail(other._imageThumbnail), _textName(other._textName),
      _textAuthor(other._textAuthor), _btnSlot(other._btnSlot), _index(other._index)
{
}

void TimeAttackSlot::OnCloned(const Platform::CloneMap& map)
{
    _imageThumbnail = map.Map(_imageThumbnail);
    _textName = map.Map(_textName);
    _textAuthor = map.Map(_textAuthor);
    _btnSlot = map.Map(_btnSlot);
}

void TimeAttackSlot::Awake()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        _slotListener = button->OnClick().AddListener([this] { OnSlotClicked(); });
    }
}

void TimeAttackSlot::OnDestroy()
{
    // An id of 0 means that no subscription was made, as when Awake found no button.
    if (Platform::Button* button = _btnSlot.Get(); button != nullptr && _slotListener != 0)
    {
        button->OnClick().RemoveListener(_slotListener);
    }
    _slotListener = {};
}

void TimeAttackSlot::SetSlot(int index, const TimeAttackInfo& info)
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
}

void TimeAttackSlot::OnSlotClicked()
{
    if (_callback)
    {
        _callback(_index);
    }
}

} // namespace Vantrel::UI::Lobby

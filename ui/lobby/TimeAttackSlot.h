#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <functional>

namespace Vantrel::UI::Lobby
{

struct TimeAttackInfo;

// A row of the time attack list: the level's picture, name and creator tag; its button calls the callback
// with the row's index.
class TimeAttackSlot final : public Platform::Cloneable<TimeAttackSlot>
{
public:
    using SlotCallback = std::function<void(int)>;

    TimeAttackSlot() = default;
    TimeAttackSlot(const TimeAttackSlot& other);

    void SetSlot(int index, const TimeAttackInfo& info);
    // Calls the callback with the stored index, when there is a callback.
    void OnSlotClicked();
    void SetCallback(SlotCallback callback) { _callback = std::move(callback); }
    int Index() const { return _index; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Ref<Platform::Image> _imageThumbnail;
    VANTREL_FIELD(TimeAttackSlot, _imageThumbnail);
    Platform::Ref<Platform::Text> _textName;
    VANTREL_FIELD(TimeAttackSlot, _textName);
    Platform::Ref<Platform::Text> _textAuthor;
    VANTREL_FIELD(TimeAttackSlot, _textAuthor);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(TimeAttackSlot, _btnSlot);

    SlotCallback _callback;
    int _index = -1;
    Platform::UIEvent<>::ListenerId _slotListener{};
};

} // namespace Vantrel::UI::Lobby

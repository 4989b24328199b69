#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/IPointerClickHandler.h"

#include <cstdint>

namespace Vantrel::UI
{

// Plays a click sound when the button on its object is clicked while it takes input; on an object without a
// button every click sounds.
class VTButton final : public Platform::Cloneable<VTButton>, public Platform::IPointerClickHandler
{
public:
    VTButton() = default;
    VTButton(const VTButton& other) : Cloneable(other), _audioId(other._audioId) {}

    std::int32_t AudioID() const { return _audioId; }
    void SetAudioID(std::int32_t audioId) { _audioId = audioId; }

    void OnPointerClick(Platform::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    std::int32_t _audioId = 0;
    VANTREL_FIELD_NAMED(VTButton, _audioId, "audioID");

    Platform::Ref<Platform::Button> _button;
};

} // namespace Vantrel::UI

#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Toggle.h"

#include <cstdint>

namespace Vantrel::UI
{

// Plays a click sound when the toggle on its object is clicked while it takes input.
class VTToggle final : public Platform::Cloneable<VTToggle>, public Platform::IPointerClickHandler
{
public:
    VTToggle() = default;
    VTToggle(const VTToggle& other) : Cloneable(other), _audioId(other._audioId) {}

    std::int32_t AudioID() const { return _audioId; }
    void SetAudioID(std::int32_t audioId) { _audioId = audioId; }

    void OnPointerClick(Platform::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    std::int32_t _audioId = 0;
    VANTREL_FIELD_NAMED(VTToggle, _audioId, "audioID");

    Platform::Ref<Platform::Toggle> _toggle;
};

} // namespace Vantrel::UI

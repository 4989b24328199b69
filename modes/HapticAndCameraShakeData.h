#pragma once

#include "framework/tools/GenericDictionary.h"
#include "match/core/modes/HapticTriggerEvent.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Vantrel::Engine
{

// The content asset that sets, for each moment of the match, the phone's vibration and the camera's shake.
// Stored as JSON: {"_data": [{"Key": "<event name>", "Value": {"Haptic": {...}, "CameraShake": {...}}}]}
// with the fields named as below; a missing field keeps its default (0, no loop).
class HapticAndCameraShakeData
{
public:
    using TriggerEvent = HapticTriggerEvent;

    struct Haptic
    {
        float Duration = 0.0f; // seconds; 0 plays a short emphasis
        float Amplitude = 0.0f;
        float Frequency = 0.0f;
        bool Loop = false;
    };
    struct CameraShake
    {
        float Duration = 0.0f; // seconds
        float Amplitude = 0.0f;
        float Frequency = 0.0f;
    };
    struct Info
    {
        HapticAndCameraShakeData::Haptic Haptic;
        HapticAndCameraShakeData::CameraShake CameraShake;
    };

    static constexpr const char* kAddress = "HapticAndCameraShakeData";

    const Tools::GenericDictionary<TriggerEvent, Info>& Data() const { return _data; }
    Tools::GenericDictionary<TriggerEvent, Info>& Data() { return _data; }

    // Throws std::invalid_argument on malformed JSON, an unknown event name or a repeated event.
    static std::shared_ptr<HapticAndCameraShakeData> Parse(std::string_view text);

    static std::string_view NameOf(TriggerEvent triggerEvent);
    static std::optional<TriggerEvent> EventNamed(std::string_view name);

private:
    Tools::GenericDictionary<TriggerEvent, Info> _data;
};

} // namespace Vantrel::Engine

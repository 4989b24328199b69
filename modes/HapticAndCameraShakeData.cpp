/*
 * Turns the JSON text of the haptic and camera shake table into a dictionary keyed by trigger
 * event. Parse walks the entries in order, resolves each key through the name table and builds one
 * Info per event. The first bad entry it rejects throws, so the caller gets a whole table or none.
 */
#include "modes/HapticAndCameraShakeData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vantrel::Engine
{
namespace
{

// Both lookups scan this table, so an event missing here prints as "Unknown" and its key is
// refused by Parse.
constexpr std::array<std::pair<HapticTriggerEvent, std::string_view>, 4> kNames{{
    {HapticTriggerEvent::TargetDead, "TargetDead"},
    {HapticTriggerEvent::OwnerDead, "OwnerDead"},
    {HapticTriggerEvent::WireBoost, "WireBoost"},
    {HapticTriggerEvent::TargetHitSkill, "TargetHitSkill"},
}};

// Only an absent field falls back to 0; one that is present but not a number, an explicit null
// included, throws.
float NumberOr(const nlohmann::json& object, const char* name)
{
    const auto it = object.find(name);
    if (it == object.end())
    {
        return 0.0f;
    }
    if (!it->is_number())
    {
        throw std::invalid_argument(std::string("HapticAndCameraShakeData: \"") + name +
                                    "\" is not a number");
    }
    return it->get<float>();
}

} // namespace

std::string_view HapticAndCameraShakeData::NameOf(TriggerEvent triggerEvent)
{
    for (const auto& [value, name] : kNames)
    {
        if (value == triggerEvent)
        {
            return name;
        }
    }
    return "Unknown";
}

// The match is exact and case-sensitive: "WireBoost" is found, "wireboost" gives nullopt.
std::optional<HapticTriggerEvent> HapticAndCameraShakeData::EventNamed(std::string_view name)
{
    for (const auto& [value, known] : kNames)
    {
        if (known == name)
        {
            return value;
        }
    }
    return std::nullopt;
}

std::shared_ptr<HapticAndCameraShakeData> HapticAndCameraShakeData::Parse(std::string_view text)
{
    // With exceptions switched off, a syntax error yields a discarded value, which the next check
    // turns into std::invalid_argument.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        throw std::invalid_argument("HapticAndCameraShakeData: not a JSON object");
    }
    auto data = std::make_shared<HapticAndCameraShakeData>();
    const auto entries = root.find("_data");
    if (entries == root.end())
    {
        return data;
    }
    if (!entries->is_array())
    {
        throw std::invalid_argument("HapticAndCameraShakeData: \"_data\" is not a list");
    }
    for (const nlohmann::json& entry : *entries)
    {
        // The order matters: operator[] on a const object needs the key to exist, so contains has
        // to come first.
        if (!entry.is_object() || !entry.contains("Key") || !entry["Key"].is_string())
        {
            throw std::invalid_argument("HapticAndCameraShakeData: an entry has no event name");
        }
        const std::string name = entry["Key"].get<std::string>();
        const std::optional<TriggerEvent> key = EventNamed(name);
        if (!key)
        {
            throw std::invalid_argument("HapticAndCameraShakeData: unknown event \"" + name + "\"");
        }
        Info info;
        // Absent parts become empty objects. An entry with only {"Haptic": {"Amplitude": 0.5}} as
        // its value gets haptic amplitude 0.5, duration and frequency 0, no loop, and a shake of
        // all zeros.
        const nlohmann::json value = entry.value("Value", nlohmann::json::object());
        const nlohmann::json haptic = value.value("Haptic", nlohmann::json::object());
        const nlohmann::json shake = value.value("CameraShake", nlohmann::json::object());
        if (!haptic.is_object() || !shake.is_object())
        {
            throw std::invalid_argument("HapticAndCameraShakeData: the entry of \"" + name +
                                        "\" is malformed");
        }
        info.Haptic.Duration = NumberOr(haptic, "Duration");
        info.Haptic.Amplitude = NumberOr(haptic, "Amplitude");
        info.Haptic.Frequency = NumberOr(haptic, "Frequency");
        info.Haptic.Loop = haptic.value("Loop", false);
        info.CameraShake.Duration = NumberOr(shake, "Duration");
        info.CameraShake.Amplitude = NumberOr(shake, "Amplitude");
        info.CameraShake.Frequency = NumberOr(shake, "Frequency");
        // Checked before Add so that a repeated event is reported by name.
        if (data->_data.ContainsKey(*key))
        {
            throw std::invalid_argument("HapticAndCameraShakeData: \"" + name + "\" is given twice");
        }
        data->_data.Add(*key, info);
    }
    return data;
}

} // namespace Vantrel::Engine

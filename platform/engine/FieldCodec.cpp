/*
 * Turns JSON values from prefab descriptions into rotations, colours, curves and reference texts.
 * Each reader checks the shape of its value before using it and throws FieldValueError naming what
 * was expected, so a caller gets a complete value or an exception. Numbers in lists pass through
 * ReadNumberList as doubles and are narrowed by the code that asked for them. References stay text
 * here; the codecs in the header turn them into indices.
 */
#include "platform/engine/FieldCodec.h"

#include <charconv>

namespace Vantrel::Platform
{

std::vector<double> ReadNumberList(const nlohmann::json& value, std::size_t count, bool integers)
{
    const std::string what =
        "a list of " + std::to_string(count) + (integers ? " whole numbers" : " numbers");
    if (!value.is_array() || value.size() != count)
    {
        throw FieldValueError::Expected(what, value);
    }
    std::vector<double> numbers;
    numbers.reserve(count);
    for (const auto& item : value)
    {
        // The type test must come first: get on a text or list would throw the JSON library's own
        // error instead of FieldValueError. A number written as 2.0 is not an integer to the
        // library, so it is refused when whole numbers are wanted. The int range also keeps the
        // double exact.
        if (integers ? !item.is_number_integer() || !std::in_range<int>(item.get<std::int64_t>())
                     : !item.is_number())
        {
            throw FieldValueError::Expected(what, value);
        }
        numbers.push_back(item.get<double>());
    }
    return numbers;
}

Quaternion FieldCodec<Quaternion>::Read(const nlohmann::json& value, const PrefabReadContext&)
{
    // The length picks the form: four numbers are a quaternion, three are Euler angles.
    // Normalising lets [0, 0, 0, 2] stand for a rotation although its length is 2.
    if (value.is_array() && value.size() == 4)
    {
        const auto n = ReadNumberList(value, 4);
        return Quaternion(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                          static_cast<float>(n[3]))
            .Normalized();
    }
    if (!value.is_array() || value.size() != 3)
    {
        throw FieldValueError::Expected("3 Euler angles or a quaternion of 4 numbers", value);
    }
    const auto n = ReadNumberList(value, 3);
    return Quaternion::Euler(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]));
}

namespace
{

// Leaves colour untouched on failure, so the caller decides how to report it.
bool ParseHexColour(std::string_view text, Color& colour)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
    {
        return false;
    }
    // Alpha starts at 1 and keeps that value when the text has only six digits.
    float parts[4] = {0, 0, 0, 1};
    // For "#FF8000" (7 characters) i runs from 0 to 2, as 3 * 2 + 1 is not below 7; with 9
    // characters i = 3 also fills alpha, and parts is never overrun.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i)
    {
        unsigned byte = 0;
        const char* begin = text.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(begin, begin + 2, byte, 16);
        // from_chars stops without an error at the first character that is no hex digit: "1G"
        // gives 1 with end one short, so the end has to be checked too.
        if (error != std::errc() || end != begin + 2)
        {
            return false;
        }
        parts[i] = static_cast<float>(byte) / 255.0f;
    }
    colour = Color(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

} // namespace

Color FieldCodec<Color>::Read(const nlohmann::json& value, const PrefabReadContext&)
{
    const std::string what = "a colour (3 or 4 numbers from 0 to 1, or \"#RRGGBB\" or \"#RRGGBBAA\")";
    if (value.is_string())
    {
        Color colour;
        if (!ParseHexColour(value.get_ref<const std::string&>(), colour))
        {
            throw FieldValueError::Expected(what, value);
        }
        return colour;
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
    {
        throw FieldValueError::Expected(what, value);
    }
    const auto n = ReadNumberList(value, value.size());
    for (double part : n)
    {
        // Numbers outside 0 to 1 are refused, not clamped.
        if (part < 0.0 || part > 1.0)
        {
            throw FieldValueError::Expected(what, value);
        }
    }
    return Color(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                 n.size() == 4 ? static_cast<float>(n[3]) : 1.0f);
}

AnimationCurve FieldCodec<AnimationCurve>::Read(const nlohmann::json& value, const PrefabReadContext&)
{
    const std::string what = "a curve (a number, or a list of keys [time, value] or [time, value, in, out])";
    if (value.is_number())
    {
        return AnimationCurve::Constant(0.0f, 1.0f, value.get<float>());
    }
    if (!value.is_array())
    {
        throw FieldValueError::Expected(what, value);
    }
    AnimationCurve curve;
    // One flag per key, kept in the same order as the curve's keys: true when the key came without
    // tangents.
    std::vector<bool> smooth;
    for (const auto& key : value)
    {
        if (!key.is_array() || (key.size() != 2 && key.size() != 4))
        {
            throw FieldValueError::Expected(what, value);
        }
        const auto n = ReadNumberList(key, key.size());
        const Keyframe frame = n.size() == 4 ? Keyframe(static_cast<float>(n[0]), static_cast<float>(n[1]),
                                                        static_cast<float>(n[2]), static_cast<float>(n[3]))
                                             : Keyframe(static_cast<float>(n[0]), static_cast<float>(n[1]));
        const int index = curve.AddKey(frame);
        // A negative index means the curve did not take the key, reported here as a repeated time.
        if (index < 0)
        {
            throw FieldValueError::Expected(what + " with keys at different times", value);
        }
        // The flag goes in where the key landed, not at the end. Two-number keys at times 0 and 2
        // followed by a four-number key at 1 (index 1) give true, false, true.
        smooth.insert(smooth.begin() + index, n.size() == 2);
    }
    // Smoothing waits until all keys are in, because a key's tangents depend on its neighbours and
    // a later key may still land between them.
    for (std::size_t i = 0; i < smooth.size(); ++i)
    {
        if (smooth[i])
        {
            curve.SmoothTangents(static_cast<int>(i), 0.0f);
        }
    }
    return curve;
}

PrefabReferenceText PrefabReferenceText::Read(const nlohmann::json& value, bool allowComponent)
{
    const std::string what = allowComponent ? "a component reference {\"object\": path, \"component\": class}"
                                            : "an object reference {\"object\": path}";
    PrefabReferenceText text;
    if (value.is_null())
    {
        return text;
    }
    // The order matters: contains guards the const operator[], which must not be used with a
    // missing key.
    if (!value.is_object() || !value.contains("object") || !value["object"].is_string())
    {
        throw FieldValueError::Expected(what, value);
    }
    // An unknown key is an error, so a misspelt one is not silently dropped. "component" is also
    // refused where only an object is allowed.
    for (const auto& [key, item] : value.items())
    {
        if (key == "object")
        {
            text.Path = item.get<std::string>();
        }
        else if (key == "component" && allowComponent && item.is_string())
        {
            text.ComponentClass = item.get<std::string>();
        }
        else
        {
            throw FieldValueError::Expected(what, value);
        }
    }
    // Cleared only once everything has been read; a missing "component" leaves ComponentClass
    // empty.
    text.IsNull = false;
    return text;
}

} // namespace Vantrel::Platform

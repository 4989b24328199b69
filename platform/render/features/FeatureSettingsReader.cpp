/*
 * Reads typed values out of a feature's JSON settings, with one method for each kind of value. The
 * methods share a pattern: Find looks the field up, an absent field leaves the caller's value
 * alone, and a wrong one throws std::invalid_argument built by FieldError. The caller's variable
 * is written only after the checks pass, so it can hold the default beforehand and survives a
 * failure.
 */
#include "platform/render/features/FeatureSettingsReader.h"

#include "platform/render/RenderPassEventNames.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Vantrel::RenderFeatures
{

namespace
{

// Builds the exception without throwing it; callers write the throw. The field name goes in quotes
// before the text, as in "downsample" must be at least 1 (is 0).
std::invalid_argument FieldError(const char* field, const std::string& what)
{
    return std::invalid_argument(std::string("\"") + field + "\" " + what);
}

} // namespace

FeatureSettingsReader::FeatureSettingsReader(const nlohmann::json& settings) : _settings(settings)
{
    if (!_settings.is_object())
    {
        throw std::invalid_argument("settings must be an object");
    }
}

// Null means the field is absent. A field holding JSON null is still found, so the type checks
// refuse it, except in ReadMaterial, which gives it a meaning.
const nlohmann::json* FeatureSettingsReader::Find(const char* field) const
{
    const auto it = _settings.find(field);
    return it == _settings.end() ? nullptr : &*it;
}

void FeatureSettingsReader::ReadInt(const char* field, int& value) const
{
    // The lowest int as minimum makes the lower check in the other overload a plain range check.
    ReadInt(field, value, std::numeric_limits<int>::min());
}

void FeatureSettingsReader::ReadInt(const char* field, int& value, int minimum) const
{
    const nlohmann::json* found = Find(field);
    if (found == nullptr)
    {
        return;
    }
    // Goes by the JSON type, not the value: 2.0 is a floating-point number and is refused.
    if (!found->is_number_integer())
    {
        throw FieldError(field, "must be a whole number (is " + found->dump() + ")");
    }
    // Read wider than int so that the range can be checked before narrowing: 3000000000 is above
    // 2147483647 and throws.
    const auto read = found->get<long long>();
    if (read > std::numeric_limits<int>::max())
    {
        throw FieldError(field, "is too large (" + std::to_string(read) + ")");
    }
    if (read < minimum)
    {
        throw FieldError(field, "must be at least " + std::to_string(minimum) + " (is " +
                                    std::to_string(read) + ")");
    }
    value = static_cast<int>(read);
}

void FeatureSettingsReader::ReadBool(const char* field, bool& value) const
{
    const nlohmann::json* found = Find(field);
    if (found == nullptr)
    {
        return;
    }
    if (!found->is_boolean())
    {
        throw FieldError(field, "must be true or false (is " + found->dump() + ")");
    }
    value = found->get<bool>();
}

void FeatureSettingsReader::ReadName(const char* field, std::string& value) const
{
    const nlohmann::json* found = Find(field);
    if (found == nullptr)
    {
        return;
    }
    // The type test must come first, because get_ref throws the JSON library's own error on a
    // value that is not a string.
    if (!found->is_string() || found->get_ref<const std::string&>().empty())
    {
        throw FieldError(field, "must be a name (is " + found->dump() + ")");
    }
    value = found->get<std::string>();
}

void FeatureSettingsReader::ReadEvent(const char* field, Platform::RenderPassEvent& value) const
{
    const nlohmann::json* found = Find(field);
    if (found == nullptr)
    {
        return;
    }
    // A value that is not a string becomes an empty optional, so it ends in the same error as an
    // unknown event name.
    const auto event = found->is_string()
                           ? Platform::RenderPassEventNames::Parse(found->get_ref<const std::string&>())
                           : std::nullopt;
    if (!event)
    {
        throw FieldError(field, "must name a render pass event (is " + found->dump() + ")");
    }
    value = *event;
}

void FeatureSettingsReader::ReadFormat(const char* field, Platform::TextureFormat& value) const
{
    const nlohmann::json* found = Find(field);
    if (found == nullptr)
    {
        return;
    }
    // A value that is not a string matches none of the names below and reaches the error. The
    // comparison is case-sensitive, so "rgba32" is refused too.
    const std::string name = found->is_string() ? found->get<std::string>() : std::string();
    if (name == "RGBA32")
    {
        value = Platform::TextureFormat::RGBA32;
    }
    else if (name == "RGB24")
    {
        value = Platform::TextureFormat::RGB24;
    }
    else if (name == "Alpha8")
    {
        value = Platform::TextureFormat::Alpha8;
    }
    else
    {
        throw FieldError(field, "must be RGBA32, RGB24 or Alpha8 (is " + found->dump() + ")");
    }
}

void FeatureSettingsReader::ReadMaterial(const char* field, std::shared_ptr<Platform::Material>& value) const
{
    const nlohmann::json* found = Find(field);
    if (found == nullptr)
    {
        return;
    }
    // An explicit null removes the material, while an absent field keeps the one the caller had.
    if (found->is_null())
    {
        value.reset();
        return;
    }
    if (!found->is_object())
    {
        throw FieldError(field, "must be a material (an object; is " + found->dump() + ")");
    }
    // Starts from a new material, so nothing carries over from the caller's previous one, and
    // other holders of that one see no change.
    auto material = std::make_shared<Platform::Material>();
    for (const auto& [key, member] : found->items())
    {
        // A known key with the wrong kind of value fails its condition and falls through to the
        // last branch: an empty "shader" throws just as an unknown key does, while an empty "name"
        // is accepted.
        if (key == "shader" && member.is_string() && !member.get_ref<const std::string&>().empty())
        {
            material->SetShaderName(member.get<std::string>());
        }
        else if (key == "name" && member.is_string())
        {
            material->SetName(member.get<std::string>());
        }
        else if (key == "floats" && member.is_object())
        {
            for (const auto& [name, number] : member.items())
            {
                if (!number.is_number() || !std::isfinite(number.get<double>()))
                {
                    throw FieldError(field, "float \"" + name + "\" must be a finite number");
                }
                material->SetFloat(name, number.get<float>());
            }
        }
        else
        {
            throw FieldError(field, "has an unknown or malformed member \"" + key + "\"");
        }
    }
    // Handed over only when every member has been accepted, so a bad float halfway through leaves
    // the caller's material in place.
    value = std::move(material);
}

} // namespace Vantrel::RenderFeatures

/*
 * Reads typed fields out of one JSON object of a scenario asset and refuses the asset by throwing
 * TutorialAssetError when a field is absent or has the wrong type. The getters look the field up
 * through Required, check its JSON type, and only then convert it, so the library's own type
 * errors do not arise from a mismatch. Failed field checks go through Fail, which adds the asset
 * path and the place in the asset to the message. No getter has a default: a field that is asked
 * for must be there.
 */
#include "tutorial/data/TutorialAssetFields.h"

#include "tutorial/data/TutorialAssetError.h"

namespace Vantrel::Engine::Tutorial
{

TutorialAssetFields::TutorialAssetFields(const nlohmann::json& object, std::string path, std::string where)
    : _object(object), _path(std::move(path)), _where(std::move(where))
{
    // Reads the members, since the path and where parameters have already been moved from.
    if (!_object.is_object())
    {
        throw TutorialAssetError(_path,
                                 (_where.empty() ? std::string("the asset") : _where) + " is not an object");
    }
}

void TutorialAssetFields::Fail(std::string_view name, const std::string& what) const
{
    // An empty _where means the asset's root: "delay" stays "delay" there, but becomes
    // "steps[2].delay" when _where is "steps[2]".
    const std::string place = _where.empty() ? std::string(name) : _where + "." + std::string(name);
    throw TutorialAssetError(_path, place + " " + what);
}

const nlohmann::json& TutorialAssetFields::Required(std::string_view name) const
{
    const auto found = _object.find(name);
    if (found == _object.end())
    {
        Fail(name, "is missing");
    }
    // Fail always throws, so found is valid here. The reference points into the JSON object and
    // must not outlive it.
    return *found;
}

std::string TutorialAssetFields::String(std::string_view name) const
{
    const nlohmann::json& value = Required(name);
    if (!value.is_string())
    {
        Fail(name, "is not a text");
    }
    return value.get<std::string>();
}

float TutorialAssetFields::Float(std::string_view name) const
{
    const nlohmann::json& value = Required(name);
    if (!value.is_number())
    {
        Fail(name, "is not a number");
    }
    return value.get<float>();
}

std::int32_t TutorialAssetFields::Int(std::string_view name) const
{
    const nlohmann::json& value = Required(name);
    // A number written as 3.0 is stored as floating point and is refused; 3 passes.
    if (!value.is_number_integer())
    {
        Fail(name, "is not a whole number");
    }
    return value.get<std::int32_t>();
}

bool TutorialAssetFields::Bool(std::string_view name) const
{
    const nlohmann::json& value = Required(name);
    if (!value.is_boolean())
    {
        Fail(name, "is not true or false");
    }
    return value.get<bool>();
}

Platform::Vector2 TutorialAssetFields::Vector2(std::string_view name) const
{
    const nlohmann::json& value = Required(name);
    // The size test must precede the indexing, which is undefined past the end of a const array.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    {
        Fail(name, "is not a pair of numbers");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

Platform::Vector3 TutorialAssetFields::Vector3(std::string_view name) const
{
    const nlohmann::json& value = Required(name);
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number())
    {
        Fail(name, "is not three numbers");
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

std::vector<std::string> TutorialAssetFields::Strings(std::string_view name) const
{
    const nlohmann::json& value = Required(name);
    if (!value.is_array())
    {
        Fail(name, "is not a list of texts");
    }
    std::vector<std::string> texts;
    for (const auto& entry : value)
    {
        // One entry of another type refuses the whole list, while an empty array gives an empty
        // vector.
        if (!entry.is_string())
        {
            Fail(name, "is not a list of texts");
        }
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

const nlohmann::json& TutorialAssetFields::Child(std::string_view name, nlohmann::json::value_t type) const
{
    const nlohmann::json& value = Required(name);
    // The match is exact, and the message tells only lists from objects, the two kinds it has
    // words for.
    if (value.type() != type)
    {
        Fail(name, type == nlohmann::json::value_t::array ? "is not a list" : "is not an object");
    }
    return value;
}

} // namespace Vantrel::Engine::Tutorial

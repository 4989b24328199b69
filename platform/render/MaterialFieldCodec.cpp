#include "platform/render/MaterialFieldCodec.h"

#include "platform/engine/FieldValueError.h"

#include <cmath>
#include <limits>
#include <string>

namespace Vantrel::Platform
{

namespace
{

const nlohmann::json* Member(const nlohmann::json& object, const char* name,
                             bool (nlohmann::json::*is)() const, const char* what)
{
    const auto it = object.find(name);
    if (it == object.end())
    {
        return nullptr;
    }
    if (!((*it).*is)())
    {
        throw FieldValueError(std::string("\"") + name +
                              "\": " + FieldValueError::Expected(what, *it).what());
    }
    return &*it;
}

} // namespace

std::shared_ptr<Material> FieldCodec<std::shared_ptr<Material>>::Read(const nlohmann::json& value,
                                                                      const PrefabReadContext& context)
{
    if (!value.is_object())
    {
        throw FieldValueError::Expected("a material (an object)", value);
    }
    for (const auto& [key, member] : value.items())
    {
        if (key != "shader" && key != "name" && key != "renderQueue" && key != "floats" && key != "colors" &&
            key != "keywords" && key != "textures")
        {
            throw FieldValueError("a material has no member \"" + key + "\"");
        }
    }
    auto material = std::make_shared<Material>();
    if (const auto* shader = Member(value, "shader", &nlohmann::json::is_string, "a text"))
    {
        material->SetShaderName(shader->get<std::string>());
    }
    if (const auto* name = Member(value, "name", &nlohmann::json::is_string, "a text"))
    {
        material->SetName(name->get<std::string>());
    }
    if (const auto* queue =
            Member(value, "renderQueue", &nlohmann::json::is_number_integer, "a whole number"))
    {
        const auto n = queue->get<std::int64_t>();
        if (n < 0 || n > 5000)
        {
            throw FieldValueError("\"renderQueue\": a queue from 0 to 5000 was expected, found " +
                                  queue->dump());
        }
        material->SetRenderQueue(static_cast<int>(n));
    }
    if (const auto* floats = Member(value, "floats", &nlohmann::json::is_object, "an object"))
    {
        for (const auto& [name, number] : floats->items())
        {
            if (!number.is_number() || !std::isfinite(number.get<float>()))
            {
                throw FieldValueError("\"floats\": \"" + name +
                                      "\": " + FieldValueError::Expected("a finite number", number).what());
            }
            material->SetFloat(name, number.get<float>());
        }
    }
    if (const auto* colors = Member(value, "colors", &nlohmann::json::is_object, "an object"))
    {
        for (const auto& [name, colour] : colors->items())
        {
            try
            {
                material->SetColor(name, FieldCodec<Color>::Read(colour, context));
            }
            catch (const FieldValueError& error)
            {
                throw FieldValueError("\"colors\": \"" + name + "\": " + error.what());
            }
        }
    }
    if (const auto* keywords = Member(value, "keywords", &nlohmann::json::is_array, "a list"))
    {
        for (const auto& keyword : *keywords)
        {
            if (!keyword.is_string() || keyword.get_ref<const std::string&>().empty())
            {
                throw FieldValueError(std::string("\"keywords\": ") +
                                      FieldValueError::Expected("a keyword", keyword).what());
            }
            material->EnableKeyword(keyword.get<std::string>());
        }
    }
    if (const auto* textures = Member(value, "textures", &nlohmann::json::is_array, "a list"))
    {
        for (const auto& texture : *textures)
        {
            if (!texture.is_string() || texture.get_ref<const std::string&>().empty())
            {
                throw FieldValueError(std::string("\"textures\": ") +
                                      FieldValueError::Expected("a texture property name", texture).what());
            }
            material->SampleTexture(texture.get<std::string>());
        }
    }
    return material;
}

} // namespace Vantrel::Platform

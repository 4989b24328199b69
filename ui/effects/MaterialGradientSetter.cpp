/*
 * Turns gradient entries from prefab JSON into ramp textures and hands them to materials. The
 * codec's Read builds each GradientData and rejects wrongly shaped values; Awake then bakes one
 * ramp per entry through BakeRamp and sets it on the materials of the target renderers. One ramp
 * object is shared by all of those materials, and as the shared materials are written, anything
 * else that uses them gets the ramp too.
 */
#include "ui/effects/MaterialGradientSetter.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

namespace Vantrel::Effects
{

std::shared_ptr<Platform::Texture2D> MaterialGradientSetter::BakeRamp(const GradientData& data)
{
    if (data.TexResolution < 1)
    {
        return nullptr;
    }
    auto ramp =
        std::make_shared<Platform::Texture2D>(data.TexResolution, 1, Platform::TextureFormat::RGBA32, false);
    ramp->SetName(data.RampTexName);
    const float last = static_cast<float>(data.TexResolution - 1);
    for (int i = 0; i < data.TexResolution; ++i)
    {
        // With 64 pixels `last` is 63, so pixel 0 samples 0 and pixel 63 samples exactly 1. With
        // one pixel `last` is 0, and the test keeps 0 / 0 out of the gradient.
        ramp->SetPixel(i, 0, data.Gradient.Evaluate(last > 0.0f ? static_cast<float>(i) / last : 0.0f));
    }
    ramp->Apply();
    ramp->SetWrapMode(Platform::TextureWrapMode::Clamp);
    return ramp;
}

void MaterialGradientSetter::Awake()
{
    for (const GradientData& data : _gradientDatas)
    {
        std::shared_ptr<Platform::Texture2D> ramp = BakeRamp(data);
        if (!ramp)
        {
            // An entry without a ramp sets nothing, so the materials keep the texture they already
            // have under that name.
            continue;
        }
        for (const auto& target : _targetMat)
        {
            if (Platform::Renderer* renderer = target.Get(); renderer != nullptr)
            {
                for (const auto& material : renderer->SharedMaterials())
                {
                    if (material)
                    {
                        material->SetTexture(data.RampTexName, ramp);
                    }
                }
            }
        }
    }
}

} // namespace Vantrel::Effects

// Members may be left out and then keep their defaults: without TexResolution it stays 0, and
// Awake passes over the entry. A member of the wrong type throws instead.
Vantrel::Effects::MaterialGradientSetter::GradientData
Vantrel::Platform::FieldCodec<Vantrel::Effects::MaterialGradientSetter::GradientData>::Read(
    const nlohmann::json& value, const PrefabReadContext& context)
{
    const std::string what = "a gradient entry {\"RampTexName\", \"Gradient\": [[time, colour], ...], "
                             "\"TexResolution\"}";
    if (!value.is_object())
    {
        throw FieldValueError::Expected(what, value);
    }
    Effects::MaterialGradientSetter::GradientData data;
    if (const auto name = value.find("RampTexName"); name != value.end())
    {
        if (!name->is_string())
        {
            throw FieldValueError::Expected(what, value);
        }
        data.RampTexName = name->get<std::string>();
    }
    if (const auto resolution = value.find("TexResolution"); resolution != value.end())
    {
        data.TexResolution = FieldCodec<int>::Read(*resolution, context);
    }
    std::vector<Gradient::Key> keys;
    if (const auto gradient = value.find("Gradient"); gradient != value.end())
    {
        if (!gradient->is_array())
        {
            throw FieldValueError::Expected(what, value);
        }
        for (const auto& key : *gradient)
        {
            if (!key.is_array() || key.size() != 2 || !key[0].is_number())
            {
                throw FieldValueError::Expected(what, value);
            }
            // The JSON pair is time first, but Gradient::Key is built colour first, hence index 1
            // before index 0.
            keys.push_back(Gradient::Key{FieldCodec<Color>::Read(key[1], context), key[0].get<float>()});
        }
    }
    data.Gradient.SetKeys(std::move(keys));
    return data;
}

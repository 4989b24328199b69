#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Gradient.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Effects
{

// Bakes colour gradients into ramp textures when it is made: for each entry with a TexResolution of at
// least 1, a texture TexResolution pixels wide and 1 high (8-bit RGBA, no mipmaps, clamped at its edges)
// whose pixel i is the gradient's colour at i / (TexResolution - 1) (a texture 1 pixel wide takes the colour
// at 0), set as texture RampTexName on every material of the target renderers. Our prefabs describe their
// materials inline on their renderers, so the targets are the renderers whose (shared) materials take the
// ramps.
class MaterialGradientSetter : public Platform::Cloneable<MaterialGradientSetter>
{
public:
    struct GradientData
    {
        std::string RampTexName;
        Platform::Gradient Gradient;
        int TexResolution = 0;
    };

    MaterialGradientSetter() = default;
    MaterialGradientSetter(const MaterialGradientSetter& other) = default;

    // The texture an entry describes; null when its resolution is below 1.
    static std::shared_ptr<Platform::Texture2D> BakeRamp(const GradientData& data);

protected:
    void Awake() override;

private:
    std::vector<GradientData> _gradientDatas;
    VANTREL_FIELD(MaterialGradientSetter, _gradientDatas);
    std::vector<Platform::Ref<Platform::Renderer>> _targetMat;
    VANTREL_FIELD(MaterialGradientSetter, _targetMat);
};

} // namespace Vantrel::Effects

// An entry in a prefab description: {"RampTexName": "_RampTex", "TexResolution": 64,
// "Gradient": [[0, [1, 0, 0, 1]], [1, [0, 0, 1, 1]]]} (keys as [time, colour]).
template <>
struct Vantrel::Platform::FieldCodec<Vantrel::Effects::MaterialGradientSetter::GradientData>
    : Vantrel::Platform::PlainFieldCodec<Vantrel::Effects::MaterialGradientSetter::GradientData>
{
    static Vantrel::Effects::MaterialGradientSetter::GradientData Read(const nlohmann::json& value,
                                                                       const PrefabReadContext& context);
};

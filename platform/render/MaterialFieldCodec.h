#pragma once

#include "platform/engine/FieldCodec.h"
#include "platform/render/Material.h"

#include <memory>

// A material in a prefab description:
//   {"shader": "Character", "name": "Body", "renderQueue": 2501,
//    "floats": {"_HitBlink": 0}, "colors": {"_Color": [1, 0.5, 0, 1]}, "keywords": ["_USEDOTTEX_ON"],
//    "textures": ["_GrapPassTexture"]}
// Every member is optional ("shader" is "Standard" when left out). The material is made once, when the
// description loads, and shared by every instance of the prefab; a renderer that changes its look takes its
// own copy (Renderer::GetMaterial).
template <>
struct Vantrel::Platform::FieldCodec<std::shared_ptr<Vantrel::Platform::Material>>
    : Vantrel::Platform::PlainFieldCodec<std::shared_ptr<Vantrel::Platform::Material>>
{
    static std::shared_ptr<Material> Read(const nlohmann::json& value, const PrefabReadContext& context);
};

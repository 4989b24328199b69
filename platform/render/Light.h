#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Color.h"

#include <vector>

namespace Vantrel::Platform
{

// A directional light along its object's forward. Lights of active objects light the scene.
class Light : public Cloneable<Light, Behaviour>
{
public:
    Light() = default;
    Light(const Light& other) = default;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    // The enabled lights of active objects, in the order they were enabled.
    static std::vector<Light*> ActiveLights();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color = Color::White();
    float _intensity = 1.0f;
};

} // namespace Vantrel::Platform

#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::UI::Widgets
{

// Scenery that only the higher quality levels draw: its objects are off at the Low level (2) and on at every
// other, at start and whenever the saved options apply a new quality.
class EnvQuallitySetter : public Platform::Cloneable<EnvQuallitySetter>
{
public:
    static constexpr int kLowQualityLevel = 2;

    EnvQuallitySetter() = default;
    EnvQuallitySetter(const EnvQuallitySetter& other) = default;

    void SetActiveLowOffObjects();
    void SetLowOffObjects(std::vector<Platform::Ref<Platform::GameObject>> objects)
    {
        _lowOffObjects = std::move(objects);
    }

protected:
    void Start() override { SetActiveLowOffObjects(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::vector<Platform::Ref<Platform::GameObject>> _lowOffObjects;
    VANTREL_SETTER_FIELD(EnvQuallitySetter, "lowOffObjects", SetLowOffObjects);
};

} // namespace Vantrel::UI::Widgets

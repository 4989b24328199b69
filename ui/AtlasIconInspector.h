#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

#include <string>
#include <utility>

namespace Vantrel::UI
{

// Shows a sprite of the sprite atlases, by name, in the image on its object; the named one once the object
// starts.
class AtlasIconInspector final : public Platform::Cloneable<AtlasIconInspector>
{
public:
    AtlasIconInspector() = default;
    AtlasIconInspector(const AtlasIconInspector& other) : Cloneable(other), _iconName(other._iconName) {}

    // The atlases' sprite of that name, or none when no atlas holds it.
    void SetIcon(const std::string& iconName);
    const std::string& IconName() const { return _iconName; }
    // The name shown when the object starts.
    void SetIconName(std::string iconName) { _iconName = std::move(iconName); }

protected:
    void Awake() override;
    void Start() override;

private:
    std::string _iconName;
    VANTREL_FIELD(AtlasIconInspector, _iconName);

    Platform::Ref<Platform::Image> _imageComponent;
};

} // namespace Vantrel::UI

#pragma once

#include "hero/ui/IOffScreenCharacterIndicator.h"
#include "levelobjects/presentation/OffScreenIndicator.h"
#include "platform/ui/Image.h"

namespace Vantrel::Engine
{

// The off-screen indicator of another player's runner: it shows the hero's race portrait, points only from
// an activated local runner, and measures the screen's edge in the canvas's own units.
class OffScreenCharacterIndicator final
    : public Platform::Cloneable<OffScreenCharacterIndicator, OffScreenIndicator>,
      public IOffScreenCharacterIndicator
{
public:
    OffScreenCharacterIndicator() = default;
    OffScreenCharacterIndicator(const OffScreenCharacterIndicator& other);

    Platform::Image* Icon() const { return _icon.Get(); }
    void SetIconImage(Platform::Image* icon) { _icon = Platform::Ref<Platform::Image>(icon); }

    // The portrait named by the hero's race-position portrait path, from the sprite atlases. An unknown
    // hero clears the icon.
    void SetIcon(std::int32_t heroId) override;

protected:
    void Awake() override;

    IAgent* UsableLocalAgent(Platform::Net::NetworkRunner& runner) const override;
    Platform::Vector2 EdgeScale() const override;

private:
    Platform::Ref<Platform::Image> _icon;
    VANTREL_FIELD_NAMED(OffScreenCharacterIndicator, _icon, "icon");
};

} // namespace Vantrel::Engine

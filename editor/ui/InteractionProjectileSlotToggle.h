#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIEvent.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// One toggle of the projectile row: its icon, and its position reported when the player turns it on.
class InteractionProjectileSlotToggle final : public Platform::Cloneable<InteractionProjectileSlotToggle>
{
public:
    using Callback = std::function<void(std::int32_t)>;

    InteractionProjectileSlotToggle() = default;
    InteractionProjectileSlotToggle(const InteractionProjectileSlotToggle& other);

    // A null icon keeps the template's.
    void Initialize(std::int32_t index, const std::string* icon, Callback callback);
    // The sprite of that name in the loaded atlases; none while its atlas is not loaded.
    void SetIcon(const std::string& icon);
    void OnValueChanged(bool state);
    Platform::Toggle* SlotToggle() const { return _slotToggle.Get(); }
    std::int32_t Index() const { return _index; }

protected:
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Image> _iconProjectileMini;
    VANTREL_FIELD(InteractionProjectileSlotToggle, _iconProjectileMini);
    Platform::Ref<Platform::Toggle> _slotToggle;
    VANTREL_FIELD(InteractionProjectileSlotToggle, _slotToggle);
    std::int32_t _index = 0;
    Callback _callback;
    bool _wired = false;
    Platform::UIEvent<bool>::ListenerId _listener{};
};

} // namespace Vantrel::Engine::UserLevelEditor

/*
 * Runs one toggle of the projectile row: it shows an icon and passes its position to a callback
 * when turned on. Initialize stores the position and callback before it adds the listener, which
 * reads both at the time of the event. OnDestroy takes the listener off again.
 */
#include "editor/ui/InteractionProjectileSlotToggle.h"

#include "framework/display/AtlasManager.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The callback and the listener state are not copied, so a copy reports nothing until its own
// Initialize.
InteractionProjectileSlotToggle::InteractionProjectileSlotToggle(const InteractionProjectileSlotToggle& other)
    : Cloneable(other), _iconProjectileMini(other._iconProjectileMini), _slotToggle(other._slotToggle),
      _index(other._index)
{
}

void InteractionProjectileSlotToggle::Initialize(std::int32_t index, const std::string* icon,
                                                 Callback callback)
{
    _index = index;
    _callback = std::move(callback);
    // The toggle is the one on this copy's own object: a copy must never answer for its template's.
    if (Platform::Toggle* own = GetComponent<Platform::Toggle>(); own != nullptr)
    {
        _slotToggle = Platform::Ref<Platform::Toggle>(own);
    }
    if (icon != nullptr)
    {
        SetIcon(*icon);
    }
    // The wired flag keeps a second Initialize from adding a second listener, which would report
    // each choice twice.
    if (Platform::Toggle* toggle = _slotToggle.Get(); toggle != nullptr && !_wired)
    {
        _listener = toggle->OnValueChanged().AddListener([this](bool state) { OnValueChanged(state); });
        _wired = true;
    }
}

void InteractionProjectileSlotToggle::SetIcon(const std::string& icon)
{
    if (Platform::Image* image = _iconProjectileMini.Get())
    {
        // Without an atlas manager the sprite is set to null, which replaces the template's icon.
        image->SetSprite(Core::AtlasManager::HasInstance() ? Core::AtlasManager::Instance().GetSprite(icon)
                                                           : nullptr);
    }
}

void InteractionProjectileSlotToggle::OnValueChanged(bool state)
{
    // Only turning on is reported: when the choice moves from position 0 to 2, the callback gets 2
    // and nothing for 0.
    if (state && _callback)
    {
        _callback(_index);
    }
}

void InteractionProjectileSlotToggle::OnDestroy()
{
    if (Platform::Toggle* toggle = _slotToggle.Get(); toggle != nullptr && _wired)
    {
        toggle->OnValueChanged().RemoveListener(_listener);
    }
    _wired = false;
}

} // namespace Vantrel::Engine::UserLevelEditor

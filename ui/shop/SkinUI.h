#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

#include <cstdint>

namespace Vantrel::Platform
{
class ScrollRect;
}

namespace Vantrel::UI
{

// The skins tab of the runners screen: every skin of the focused runner in table order, in a horizontal
// list. Disabling it empties the list.
class SkinUI final : public Platform::Behaviour
{
public:
    // Fills the list with the hero's skins; a hero without skins keeps the list as it is (error logged).
    void UpdateData(std::int32_t heroId);
    void Clear();
    void Bind() {}
    Platform::ScrollRect* ScrollRect() const;
    Core::UI::VTScrollListUIBase* Scroll() const { return _scroll.Get(); }

protected:
    void OnDisable() override;

private:
    Platform::Ref<Core::UI::VTScrollListUIBase> _scroll;
    VANTREL_FIELD_NAMED(SkinUI, _scroll, "scroll");
};

} // namespace Vantrel::UI

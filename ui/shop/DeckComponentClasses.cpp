/*
 * Binds seven deck component classes to string names equal to their class names, then asks for the
 * system types of the two that are opened as screens. It keeps no state of its own.
 */
#include "ui/shop/DeckComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/shop/DeckCardInformationUI.h"
#include "ui/shop/DeckEquippedListUI.h"
#include "ui/shop/DeckEquippedSlotUI.h"
#include "ui/shop/DeckListUI.h"
#include "ui/shop/DeckScrollListUI.h"
#include "ui/shop/DeckSlotUI.h"
#include "ui/shop/DeckUI.h"

namespace Vantrel::UI
{

void DeckComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<DeckUI>("DeckUI");
    registry.Register<DeckListUI>("DeckListUI");
    // The scroll list and its slot also pass their base class as a second type argument; the other
    // five classes are registered without one.
    registry.Register<DeckScrollListUI, Core::UI::VTScrollListUIBase>("DeckScrollListUI");
    registry.Register<DeckSlotUI, Core::UI::VTScrollSlotUIBase<DeckSlotData>>("DeckSlotUI");
    registry.Register<DeckEquippedListUI>("DeckEquippedListUI");
    registry.Register<DeckEquippedSlotUI>("DeckEquippedSlotUI");
    registry.Register<DeckCardInformationUI>("DeckCardInformationUI");
    // The hub and the view-only card slots open these screens by class name.
    (void)Tools::SystemType::Of<DeckUI>();
    (void)Tools::SystemType::Of<DeckCardInformationUI>();
}

} // namespace Vantrel::UI

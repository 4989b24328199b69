#pragma once

#include "data/tables/ProductData.h"
#include "framework/ui/ISlotUIData.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <vector>

namespace Vantrel::UI
{

// A product list of the tabbed shop: one row record for every product of the product table, in the table's
// order, that the list accepts, shown in a recycling scroll list.
class ShopSlotListUIBase : public Platform::Behaviour
{
public:
    using Records = std::vector<std::shared_ptr<Core::UI::ISlotUIData>>;

    void Refresh() { UpdateScrollList(); }
    // Empties the list, puts its content back at the start and fills it again from the product table.
    void UpdateScrollList();

    Core::UI::VTScrollListUIBase* ScrollList() const { return _scrollListUI.Get(); }
    const Records& ProductList() const { return _productList; }

protected:
    virtual bool Accepts(const Engine::Data::ProductData& product) const = 0;
    virtual std::shared_ptr<Core::UI::ISlotUIData>
    MakeRecord(const Engine::Data::ProductData& product) const = 0;

private:
    Platform::Ref<Core::UI::VTScrollListUIBase> _scrollListUI;
    VANTREL_FIELD(ShopSlotListUIBase, _scrollListUI);
    Records _productList;
};

} // namespace Vantrel::UI

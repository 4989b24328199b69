/*
 * Rebuilds the list in one pass: the old rows are cleared and the scroll position reset, then the
 * records the derived class accepts are collected and handed over together.
 */
#include "ui/shop/ShopSlotListUIBase.h"

#include "data/tables/DataManager.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Vantrel::UI
{

void ShopSlotListUIBase::UpdateScrollList()
{
    _productList.clear();
    Core::UI::VTScrollListUIBase* list = _scrollListUI.Get();
    if (list != nullptr)
    {
        // Clearing comes first, so the scroll listeners invoked below run before the new rows are
        // added.
        list->ClearData(true);
        if (Platform::ScrollRect* scroll = list->ScrollRect())
        {
            if (Platform::RectTransform* content = scroll->Content())
            {
                content->SetAnchoredPosition(Platform::Vector2::Zero());
            }
            // The list takes its rows in view from the start again.
            scroll->OnValueChanged().Invoke(Platform::Vector2::Zero());
        }
    }
    // The records are collected even without a scroll list, so ProductList() follows the product
    // table either way.
    for (const auto& [id, product] : Engine::Data::DataManager::Instance().Products())
    {
        if (product != nullptr && Accepts(*product))
        {
            _productList.push_back(MakeRecord(*product));
        }
    }
    if (list != nullptr)
    {
        list->AddData(_productList);
    }
}

} // namespace Vantrel::UI

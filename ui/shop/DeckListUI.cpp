#include "ui/shop/DeckListUI.h"

#include "platform/toolkit/EventBus.h"
#include "ui/shop/DeckSlotData.h"
#include "ui/shop/UnequippedDeckItemProvider.h"

#include <memory>
#include <vector>

namespace Vantrel::UI
{

void DeckListUI::OnEnable()
{
    if (!Platform::EventBus::IsRegistered<DeckUIEvent>(*this))
    {
        Platform::EventBus::Register<DeckUIEvent>(*this);
    }
}

void DeckListUI::OnDisable()
{
    if (Platform::EventBus::IsRegistered<DeckUIEvent>(*this))
    {
        Platform::EventBus::Unregister<DeckUIEvent>(*this);
    }
}

void DeckListUI::UpdateData()
{
    DeckScrollListUI* scroll = _scroll.Get();
    if (scroll == nullptr)
    {
        return;
    }
    const UnequippedDeckItemProvider provider;
    std::vector<std::shared_ptr<Core::UI::ISlotUIData>> cards;
    cards.reserve(provider.UnequippedItemList().size());
    for (const Engine::DeckItem& item : provider.UnequippedItemList())
    {
        cards.push_back(std::make_shared<DeckSlotData>(item));
    }
    scroll->ClearData(false);
    scroll->AddData(cards);
}

void DeckListUI::OnEvent(const DeckUIEvent& e)
{
    if (e.EventType == DeckUIEvent::E::EquipDeckItem)
    {
        UpdateData();
    }
}

bool DeckListUI::IsScrollListReady() const
{
    const DeckScrollListUI* scroll = _scroll.Get();
    return scroll != nullptr && scroll->IsScrollListReady();
}

} // namespace Vantrel::UI

/*
 * Shows one reward by hiding its content views and then activating the one picked for the content
 * type, which draws the content and, for a converted reward, its replacement.
 */
#include "ui/shop/LootBoxSlotUI.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void LootBoxSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    // For null or for data of another type the cast yields null, and the views are not touched
    // here.
    if (const auto* record = dynamic_cast<const Rewards::RewardSlotData*>(data.get()))
    {
        ShowReward(*record);
    }
}

ContentSlotUI* LootBoxSlotUI::ViewOf(Engine::Data::ContentType type) const
{
    ContentSlotUI* view = nullptr;
    switch (type)
    {
    case Engine::Data::ContentType::RunnerCard:
        view = _runnerContentSlotUI.Get();
        break;
    case Engine::Data::ContentType::RunnerSkin:
        view = _skinContentSlotUI.Get();
        break;
    case Engine::Data::ContentType::PowerUp:
        view = _powerUpContentSlotUI.Get();
        break;
    default:
        break;
    }
    // A kind whose own view is not set also falls back to the common view, so the result is null
    // only when that one is missing too.
    return view != nullptr ? view : _commonContentSlotUI.Get();
}

void LootBoxSlotUI::ShowReward(const Rewards::RewardSlotData& data)
{
    for (ContentSlotUI* view : {_commonContentSlotUI.Get(), _runnerContentSlotUI.Get(),
                                _skinContentSlotUI.Get(), _powerUpContentSlotUI.Get()})
    {
        if (view != nullptr)
        {
            view->gameObject().SetActive(false);
        }
    }
    ContentSlotUI* view = ViewOf(data.ContentType);
    if (view == nullptr)
    {
        return;
    }
    view->gameObject().SetActive(true);
    view->ShowContent(data.ContentId, data.Amount);
    // A replacement id of 0 means no conversion. ShowContent comes first, so the conversion is
    // applied to a view that already holds the original content.
    if (data.ReplacementContentId != 0)
    {
        view->OnConverted(data.ReplacementContentId, data.ReplacementAmount);
    }
}

} // namespace Vantrel::UI

#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "ui/shop/ShopSubSlotUI.h"

namespace Vantrel::UI
{

// A card of the runner-and-item section: a runner card (its picture in _runnerIcon; a tap opens the preview
// of the runner's default skin with the product) or a power-up (its picture in _itemIcon; a tap buys it). It
// counts down to the product's end and hides itself outside its window; a power-up whose restock time has
// come starts one catalogue resync and, through it, pushes its next restock check a day ahead.
class ShopRunnerSubSlotUI final : public Platform::Cloneable<ShopRunnerSubSlotUI, ShopSubSlotUI>
{
public:
    ShopRunnerSubSlotUI() = default;
    ShopRunnerSubSlotUI(const ShopRunnerSubSlotUI& other)
        : Cloneable(other), _runnerIcon(other._runnerIcon), _itemIcon(other._itemIcon)
    {
    }

    void UpdateData() override;
    Clock::time_point RestockTime() const { return _restockTime; }

protected:
    ShopTabType Category() const override { return ShopTabType::RunnerAndItem; }
    bool HasCountdown() const override { return true; }
    Platform::Image* Picture() const override;
    void Tap(const Engine::Data::ProductData& product) override;
    void OnCountingDown(Clock::time_point now) override;

private:
    bool IsRunner() const;

    Platform::Ref<Platform::Image> _runnerIcon;
    VANTREL_FIELD(ShopRunnerSubSlotUI, _runnerIcon);
    Platform::Ref<Platform::Image> _itemIcon;
    VANTREL_FIELD(ShopRunnerSubSlotUI, _itemIcon);

    Clock::time_point _restockTime{};
};

} // namespace Vantrel::UI

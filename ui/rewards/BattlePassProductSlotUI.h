#pragma once

#include "data/tables/BattlePassType.h"
#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::UI::Lobby::BattlePass
{

// One pass tier offered by the purchase popup: its price and the buy button. The purchase goes through the
// shop's purchase flow; afterwards the window, the popup (which recomputes its offers) and the shop are
// refreshed, whatever the outcome. A slot without a product is hidden.
class BattlePassProductSlotUI final : public Platform::Behaviour
{
public:
    static constexpr const char* kLogTag = "BattlePassProductSlotUI";

    Engine::Data::BattlePassType TargetTier() const { return _targetTier; }
    // Shows the product's price, or hides the slot without one.
    void ShowPrice(Engine::Data::RecordPtr<Engine::Data::ProductData> product);
    void OnClickPurchase();
    void OnAfterPurchase();

    const Engine::Data::RecordPtr<Engine::Data::ProductData>& Product() const { return _product; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Data::BattlePassType _targetTier = Engine::Data::BattlePassType::VIP;
    VANTREL_FIELD(BattlePassProductSlotUI, _targetTier);
    Platform::Ref<Platform::Button> _btnPurchase;
    VANTREL_FIELD(BattlePassProductSlotUI, _btnPurchase);
    Platform::Ref<Platform::Text> _txtPrice;
    VANTREL_FIELD(BattlePassProductSlotUI, _txtPrice);

    Engine::Data::RecordPtr<Engine::Data::ProductData> _product;
    Platform::UIEvent<>::ListenerId _purchaseListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby::BattlePass

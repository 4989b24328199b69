#pragma once

#include "data/tables/BattlePassType.h"
#include "data/tables/ContentType.h"
#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"
#include "ui/rewards/BattlePassProductSlotUI.h"

#include <map>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

// The pass upgrade popup, over the battle-pass window: one slot per pass tier above the player's, each with
// the product that grants it. With nothing to offer (the top tier, or no tier at all) it closes itself as
// soon as it opens or refreshes, so buying the last tier closes it.
class BattlePassProductPopupUI final : public Platform::Cloneable<BattlePassProductPopupUI>,
                                       public Core::IBaseUI
{
public:
    // The pass products: what each player tier is offered, and the tier each pass content grants.
    class PurchasableBattlePassProducts
    {
    public:
        using ProductMap =
            std::map<Engine::Data::BattlePassType, Engine::Data::RecordPtr<Engine::Data::ProductData>>;

        // The contents offered to a tier, in order (none for VVIP and None).
        static const std::vector<Engine::Data::ContentType>&
        OfferedContents(Engine::Data::BattlePassType tier);
        // The pass tier a content grants, when it is a pass content.
        static const Engine::Data::BattlePassType* ContentToPassTier(Engine::Data::ContentType content);
        // For each offered content: its first content row, that row's first reward and the first product
        // whose rewards hold it, under the tier it grants; a content without one of them is not offered.
        static ProductMap GetPurchasableProductMap(Engine::Data::BattlePassType tier);

        // The map of the account's current tier.
        operator ProductMap() const;
    };

    BattlePassProductPopupUI() = default;
    BattlePassProductPopupUI(const BattlePassProductPopupUI& other);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void Refresh() override { RefreshSlots(); }

    void RefreshSlots();
    void OnClickClose();

    const std::vector<Platform::Ref<BattlePassProductSlotUI>>& Slots() const { return _slots; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(BattlePassProductPopupUI, _layerType, "layerType");
    std::vector<Platform::Ref<BattlePassProductSlotUI>> _slots;
    VANTREL_FIELD(BattlePassProductPopupUI, _slots);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(BattlePassProductPopupUI, _btnClose);

    Platform::UIEvent<>::ListenerId _closeListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby::BattlePass

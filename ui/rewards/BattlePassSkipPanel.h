#pragma once

#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::UI::Lobby::BattlePass
{

// The step skip on the pass track: buys the configured step-skip product with gems, straight through the
// backend's purchase behind the loading overlay, and refreshes the window whatever the outcome (the
// refreshed track shows the new level and moves the panel). Too few gems offer the shop's currency section,
// refused while a lobby session is up.
class BattlePassSkipPanel final : public Platform::Behaviour
{
public:
    static constexpr const char* kLogTag = "BattlePassSkipPanel";
    static constexpr const char* STEP_SKIP_PRODUCT_ID = "battle_pass_skip_product_id";

    // Finds the configured product and shows its price as a whole number.
    void SetPanel();
    void OnClickSkip();
    void OpenChargePopup();
    void OnPurchase();
    Platform::Task<void> PurchaseBattlePassSkipAsync();

    const Engine::Data::RecordPtr<Engine::Data::ProductData>& StepSkipProduct() const
    {
        return _stepSkipProductData;
    }
    // The running purchase, invalid before the first.
    const Platform::Task<void>& Purchase() const { return _purchase; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> _btnSkip;
    VANTREL_FIELD(BattlePassSkipPanel, _btnSkip);
    Platform::Ref<Platform::Text> _txtSkipCost;
    VANTREL_FIELD(BattlePassSkipPanel, _txtSkipCost);

    Engine::Data::RecordPtr<Engine::Data::ProductData> _stepSkipProductData;
    Platform::Task<void> _purchase;
    Platform::UIEvent<>::ListenerId _skipListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby::BattlePass

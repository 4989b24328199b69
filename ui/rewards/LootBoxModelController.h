#pragma once

#include "data/tables/LootBoxTier.h"
#include "data/tables/RarityType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/rewards/LootBoxModel.h"

namespace Vantrel::UI::Rewards
{

// The box models of every tier and the tier effects: one model and one effect shown at a time.
class LootBoxModelController final : public Platform::Behaviour
{
public:
    static constexpr const char* kLogTag = "LootBoxModelController";

    // Hides every model, then shows the tier's (logged when it has none).
    void ActivateLootBoxModel(Engine::Data::LootBoxTier tier);
    // Hides every effect, then shows the rarity's (logged when it has none).
    void ActivateTierEffect(Engine::Data::RarityType rarity);
    void HideAll();

    LootBoxModel* ModelOf(Engine::Data::LootBoxTier tier) const;

protected:
    void Awake() override { HideAll(); }
    void OnDisable() override { HideAll(); }

private:
    Platform::GameObject* EffectOf(Engine::Data::RarityType rarity) const;

    Platform::Ref<LootBoxModel> _modelCommon;
    VANTREL_FIELD(LootBoxModelController, _modelCommon);
    Platform::Ref<LootBoxModel> _modelRare;
    VANTREL_FIELD(LootBoxModelController, _modelRare);
    Platform::Ref<LootBoxModel> _modelEpic;
    VANTREL_FIELD(LootBoxModelController, _modelEpic);
    Platform::Ref<LootBoxModel> _modelLegendary;
    VANTREL_FIELD(LootBoxModelController, _modelLegendary);
    Platform::Ref<LootBoxModel> _modelSilverItem;
    VANTREL_FIELD(LootBoxModelController, _modelSilverItem);
    Platform::Ref<LootBoxModel> _modelGoldItem;
    VANTREL_FIELD(LootBoxModelController, _modelGoldItem);
    Platform::Ref<Platform::GameObject> _effectRare;
    VANTREL_FIELD(LootBoxModelController, _effectRare);
    Platform::Ref<Platform::GameObject> _effectEpic;
    VANTREL_FIELD(LootBoxModelController, _effectEpic);
    Platform::Ref<Platform::GameObject> _effectLegendary;
    VANTREL_FIELD(LootBoxModelController, _effectLegendary);
};

} // namespace Vantrel::UI::Rewards

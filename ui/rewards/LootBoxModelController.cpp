/*
 * Chooses which box model and which tier effect are visible by switching game objects on and off.
 * Both activation methods clear their own group before they show the requested member, so at most
 * one of each stays active, and neither touches the other's group. A reference that is not set is
 * skipped or logged, and the sequence goes on.
 */
#include "ui/rewards/LootBoxModelController.h"

#include "data/tables/EnumTraits.h"
#include "framework/debug/DebugPrint.h"

namespace Vantrel::UI::Rewards
{

using Engine::Data::LootBoxTier;
using Engine::Data::RarityType;

LootBoxModel* LootBoxModelController::ModelOf(LootBoxTier tier) const
{
    switch (tier)
    {
    case LootBoxTier::Common:
        return _modelCommon.Get();
    case LootBoxTier::Rare:
        return _modelRare.Get();
    case LootBoxTier::Epic:
        return _modelEpic.Get();
    case LootBoxTier::Legendary:
        return _modelLegendary.Get();
    case LootBoxTier::SilverItem:
        return _modelSilverItem.Get();
    case LootBoxTier::GoldItem:
        return _modelGoldItem.Get();
    }
    // Reached with a value that has no case above. Leaving out a default label lets the compiler
    // warn about a tier added without a model here.
    return nullptr;
}

Platform::GameObject* LootBoxModelController::EffectOf(RarityType rarity) const
{
    switch (rarity)
    {
    case RarityType::Rare:
        return _effectRare.Get();
    case RarityType::Epic:
        return _effectEpic.Get();
    case RarityType::Legendary:
        return _effectLegendary.Get();
    // Rarities without an effect in this class, Mythic among them, give null; ActivateTierEffect
    // then logs it and leaves the effects hidden.
    default:
        return nullptr;
    }
}

void LootBoxModelController::HideAll()
{
    for (LootBoxModel* model : {_modelCommon.Get(), _modelRare.Get(), _modelEpic.Get(), _modelLegendary.Get(),
                                _modelSilverItem.Get(), _modelGoldItem.Get()})
    {
        if (model != nullptr)
        {
            model->gameObject().SetActive(false);
        }
    }
    for (Platform::GameObject* effect : {_effectRare.Get(), _effectEpic.Get(), _effectLegendary.Get()})
    {
        if (effect != nullptr)
        {
            effect->SetActive(false);
        }
    }
}

void LootBoxModelController::ActivateLootBoxModel(LootBoxTier tier)
{
    for (LootBoxModel* model : {_modelCommon.Get(), _modelRare.Get(), _modelEpic.Get(), _modelLegendary.Get(),
                                _modelSilverItem.Get(), _modelGoldItem.Get()})
    {
        if (model != nullptr)
        {
            model->gameObject().SetActive(false);
        }
    }
    LootBoxModel* model = ModelOf(tier);
    // The models are hidden by now, so a tier without one leaves no box on view instead of the
    // previous tier's.
    if (model == nullptr)
    {
        Core::DebugPrint::Log(kLogTag,
                              "Can't find LootBoxModel of tier : " + Engine::Data::EnumToString(tier));
        return;
    }
    // Enabling the object also registers the model for sequence events, so this must come before
    // the step it should play is triggered.
    model->gameObject().SetActive(true);
}

void LootBoxModelController::ActivateTierEffect(RarityType rarity)
{
    for (Platform::GameObject* effect : {_effectRare.Get(), _effectEpic.Get(), _effectLegendary.Get()})
    {
        if (effect != nullptr)
        {
            effect->SetActive(false);
        }
    }
    Platform::GameObject* effect = EffectOf(rarity);
    if (effect == nullptr)
    {
        Core::DebugPrint::Log(kLogTag,
                              "Can't find RarityEffect of type : " + Engine::Data::EnumToString(rarity));
        return;
    }
    effect->SetActive(true);
}

} // namespace Vantrel::UI::Rewards

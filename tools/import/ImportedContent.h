/*
 * Bundles the assets of one import, each created with the struct so that no pointer starts out
 * null; copying the struct copies only the pointers, and both copies then share the same assets.
 */
#pragma once

#include "data/localization/LocalizationDataAsset.h"
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/GameDataAsset.h"

#include <memory>

namespace Vantrel::Tools::Import
{

// The three data assets that one import fills.
struct ImportedContent
{
    std::shared_ptr<Engine::Data::GameDataAsset> GameData = std::make_shared<Engine::Data::GameDataAsset>();
    std::shared_ptr<Engine::Data::AnimationDataAsset> AnimationData =
        std::make_shared<Engine::Data::AnimationDataAsset>();
    std::shared_ptr<Engine::Data::LocalizationDataAsset> Localization =
        std::make_shared<Engine::Data::LocalizationDataAsset>();
};

} // namespace Vantrel::Tools::Import

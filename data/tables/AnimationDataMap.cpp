/*
 * Binds the id column and the effects column, a list split at '|'.
 */
#include "data/tables/AnimationDataMap.h"

namespace Vantrel::Engine::Data
{

AnimationDataMap::AnimationDataMap()
{
    Map(&AnimationData::ID).Name("id");
    Map(&AnimationData::EffectIDs).Name("effects").Separators("|").TrimElements();
}

} // namespace Vantrel::Engine::Data

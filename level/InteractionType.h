#pragma once

#include "data/tables/InteractionType.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The kind number of every placeable level object, as the editor and the match use it (the data tables'
// enum). TimingDropBlock, BoostArea, WirePoint and Button have no list in a level file and are never written.
using InteractionType = Data::InteractionType;

} // namespace Vantrel::Engine::UserLevelEditor

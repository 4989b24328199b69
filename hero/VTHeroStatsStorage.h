#pragma once

#include "match/core/levelobjects/model/IStatsOwner.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// A runner's stat storage: the base stats from the hero level table (a level past the table reads the
// hero's highest level) and the hero parry table; the skill gauge starts at 0. A hero without a parry row
// has no parry stats (they read 0); one without a level row has no base stats.
class VTHeroStatsStorage : public StatsStorage
{
public:
    void InitializeStats(int heroId, VTObject* obj, int level) override;

    // The agent above the object, looked up once and kept while it lives: every buff change asks for it.
    IStatsOwner* Owner() const override;

private:
    mutable Platform::Ref<IStatsOwner> _owner;
};

} // namespace Vantrel::Engine

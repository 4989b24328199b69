#pragma once

#include "framework/sound/SoundRecord.h"

#include <optional>
#include <vector>

namespace Vantrel::Core
{

// The sound table the sound manager plays from. The game data store provides it (see StoreSoundTable); tests
// give their own rows.
class ISoundTable
{
public:
    virtual ~ISoundTable() = default;
    virtual std::optional<SoundRecord> Find(int soundId) const = 0;
    // Every row in table order.
    virtual std::vector<SoundRecord> Records() const = 0;
};

} // namespace Vantrel::Core

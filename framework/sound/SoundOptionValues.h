#pragma once

namespace Vantrel::Core
{

// The player's saved sound options: volumes as whole numbers (100 = full volume) and the three mutes.
struct SoundOptionValues
{
    int GlobalVolume = 100;
    int MusicVolume = 100;
    int SoundVolume = 100;
    bool MuteAll = false;
    bool MuteMusic = false;
    bool MuteSound = false;
};

} // namespace Vantrel::Core

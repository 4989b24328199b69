/*
 * Answers sound lookups from a fixed list of ids, building every record on demand in one shared
 * helper, so a single lookup and the full listing give equal rows for an id.
 */
#pragma once

// A sound table of plain sound-channel rows for the given ids, each naming the clip "stand-in/<id>".

#include "framework/sound/ISoundTable.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class StandInSoundTable final : public Core::ISoundTable
{
public:
    explicit StandInSoundTable(std::vector<int> ids) : _ids(std::move(ids)) {}

    std::optional<Core::SoundRecord> Find(int soundId) const override
    {
        for (const int id : _ids)
        {
            if (id == soundId)
            {
                return Row(id);
            }
        }
        return std::nullopt;
    }
    std::vector<Core::SoundRecord> Records() const override
    {
        std::vector<Core::SoundRecord> rows;
        // Rows keep the order of the given ids, and an id given twice yields two rows.
        for (const int id : _ids)
        {
            rows.push_back(Row(id));
        }
        return rows;
    }

private:
    static Core::SoundRecord Row(int id)
    {
        Core::SoundRecord row;
        row.ID = id;
        row.Type = Core::VTAudio::AudioType::Sound;
        row.Key = "stand-in/" + std::to_string(id);
        row.Volume = 1.0f;
        return row;
    }

    std::vector<int> _ids;
};

} // namespace Vantrel::Engine::Testing

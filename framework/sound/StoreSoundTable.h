#pragma once

#include "framework/sound/ISoundTable.h"

#include <functional>
#include <utility>

namespace Vantrel::Core
{

// The sound table of a data store, read through the store's Sounds() table (rows with ID, Type, Key, Loop,
// Volume, Delay and CommonSound, held by pointer). The store is found anew on every read, so the table
// follows a store that is refilled or replaced:
//   SoundManager::Instance().SetSoundTable(std::make_shared<StoreSoundTable<DataManager>>(
//       [] { return DataManager::Current(); }));
template <class TStore> class StoreSoundTable final : public ISoundTable
{
public:
    explicit StoreSoundTable(std::function<const TStore*()> store) : _store(std::move(store)) {}

    std::optional<SoundRecord> Find(int soundId) const override
    {
        const TStore* store = _store ? _store() : nullptr;
        if (store == nullptr)
        {
            return std::nullopt;
        }
        const auto* row = store->Sounds().Find(soundId);
        if (row == nullptr || *row == nullptr)
        {
            return std::nullopt;
        }
        return Convert(**row);
    }

    std::vector<SoundRecord> Records() const override
    {
        std::vector<SoundRecord> records;
        const TStore* store = _store ? _store() : nullptr;
        if (store == nullptr)
        {
            return records;
        }
        for (const auto& entry : store->Sounds())
        {
            if (entry.second != nullptr)
            {
                records.push_back(Convert(*entry.second));
            }
        }
        return records;
    }

private:
    template <class TRow> static SoundRecord Convert(const TRow& row)
    {
        SoundRecord record;
        record.ID = static_cast<int>(row.ID);
        record.Type = static_cast<VTAudio::AudioType>(static_cast<int>(row.Type));
        record.Key = row.Key;
        record.Loop = row.Loop;
        record.Volume = row.Volume;
        record.Delay = row.Delay;
        record.CommonSound = row.CommonSound;
        return record;
    }

    std::function<const TStore*()> _store;
};

} // namespace Vantrel::Core

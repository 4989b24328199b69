/*
 * Turns backend level entries into shared records and keeps them in order of arrival, one per key.
 * An entry passes a key check, then Convert, which tests its path parts and its mode before
 * filling a record, and then the record overload of Add, which claims the key and appends. An
 * entry that Convert refuses claims no key.
 */
#include "ui/levels/LevelSlotDataMap.h"

#include "backend/account/AccountRecords.h"
#include "definition/common.pb.h"
#include "framework/debug/DebugPrint.h"
#include "level/MapUtils.h"

#include <cctype>
#include <optional>
#include <string_view>

namespace Vantrel::UI
{

namespace
{

// The whole name has to match, letter case aside: for a mode named "Main", "mAIN" matches and
// "Main " already fails on its length. The equal length also keeps the index inside both strings.
std::optional<Engine::Data::ModeType> ModeOfName(std::string_view name)
{
    for (const auto& mode : Engine::Data::EnumTraits<Engine::Data::ModeType>::Entries)
    {
        const std::string_view candidate = mode.Name;
        if (candidate.size() != name.size())
        {
            continue;
        }
        bool same = true;
        for (std::size_t index = 0; index < name.size() && same; ++index)
        {
            // tolower is undefined for negative values, which a plain char can hold for non-ASCII
            // bytes, hence the casts.
            same = std::tolower(static_cast<unsigned char>(candidate[index])) ==
                   std::tolower(static_cast<unsigned char>(name[index]));
        }
        if (same)
        {
            return mode.Value;
        }
    }
    return std::nullopt;
}

// Takes the has and get accessors of one date as member pointers, so a single function serves all
// six dates; the two must name the same field.
Engine::DateTime DateOf(const commons::MapPublishData& publish, bool (commons::MapPublishData::*has)() const,
                        const google::protobuf::Timestamp& (commons::MapPublishData::*get)() const)
{
    // A missing timestamp is the epoch: a step not taken.
    if (!(publish.*has)())
    {
        return Engine::DateTime{};
    }
    return Engine::AccountRecords::ToDateTime((publish.*get)());
}

} // namespace

std::shared_ptr<LevelSlotData> LevelSlotDataMap::Convert(const commons::MapEntry& entry)
{
    using Engine::UserLevelEditor::MapUtils;
    if (!MapUtils::IsSafePathComponent(entry.creatorid()) || !MapUtils::IsSafePathComponent(entry.mapname()))
    {
        Core::DebugPrint::LogWarning("LevelDataContainer",
                                     "skipped a level whose creator id or name cannot stand in a path");
        return nullptr;
    }
    const std::optional<Engine::Data::ModeType> mode = ModeOfName(entry.mapmode());
    if (!mode)
    {
        Core::DebugPrint::LogWarning("LevelDataContainer", "skipped the level " + entry.mapname() +
                                                               " of the unknown mode " + entry.mapmode());
        return nullptr;
    }
    auto record = std::make_shared<LevelSlotData>();
    record->MapName = entry.mapname();
    record->CreatorId = entry.creatorid();
    record->CreatorTag = entry.creatortag();
    record->Mode = *mode;
    const commons::MapPublishData& publish = entry.publishdata();
    using P = commons::MapPublishData;
    record->PublishMessage = publish.publishmessage();
    record->CreatedDate = DateOf(publish, &P::has_createddate, &P::createddate);
    record->SubmittedDate = DateOf(publish, &P::has_submitteddate, &P::submitteddate);
    record->ApprovedDate = DateOf(publish, &P::has_approveddate, &P::approveddate);
    record->RejectedDate = DateOf(publish, &P::has_rejecteddate, &P::rejecteddate);
    record->PublishedDate = DateOf(publish, &P::has_publisheddate, &P::publisheddate);
    record->FeaturedDate = DateOf(publish, &P::has_featureddate, &P::featureddate);
    // IsMyMap stays false and Thumbnail stays empty here; Convert fills neither.
    return record;
}

bool LevelSlotDataMap::Add(const commons::MapEntry& entry)
{
    // Looking the key up first spares a repeated entry the conversion and its log lines.
    if (_keys.contains({entry.creatorid(), entry.mapname()}))
    {
        return false;
    }
    std::shared_ptr<LevelSlotData> record = Convert(entry);
    // The null test has to come first, as the other overload dereferences its record without
    // checking.
    return record != nullptr && Add(std::move(record));
}

bool LevelSlotDataMap::Add(std::shared_ptr<LevelSlotData> record)
{
    // The set stores copies of the two strings, so the record can be moved away afterwards;
    // renaming a held record would not change its key here.
    if (!_keys.insert(KeyOf(*record)).second)
    {
        return false;
    }
    _records.push_back(std::move(record));
    return true;
}

} // namespace Vantrel::UI

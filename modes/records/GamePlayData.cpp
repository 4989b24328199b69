/*
 * Converts mission records between the game's own types and protobuf messages, and finds them by
 * mission type. The messages carry keys and values as two parallel lists, so the writers append
 * both in step and the readers pair them by index. When the lists differ in length, the readers
 * log a warning and use the shorter length.
 */
#include "modes/records/GamePlayData.h"

#include "platform/engine/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vantrel::Engine::PlayRecords
{

// An absent type gives null. Otherwise the pointer leads into Records rather than to a copy, so it
// must not outlive this object.
const std::vector<MissionRecord>* GamePlayData::Find(Data::MissionType type) const
{
    const auto found = Records.find(type);
    return found == Records.end() ? nullptr : &found->second;
}

commons::MissionRecord GamePlayData::ToProto(const MissionRecord& record)
{
    commons::MissionRecord message;
    message.set_mergetype(commons::Mission_Merge_Type_None);
    message.set_measuretype(static_cast<commons::Mission_Measure_Type>(record.MeasureType));
    // The message takes a whole number, so the value is rounded down: 42.9 is sent as 42 and read
    // back as 42.0, and -0.5 would become -1.
    message.set_measurevalue(static_cast<std::int32_t>(std::floor(record.MeasureValue)));
    for (const auto& [property, value] : record.Properties)
    {
        message.add_propertykeys(static_cast<commons::Mission_Property_Type>(property));
        message.add_propertyvalues(value);
    }
    return message;
}

MissionRecord GamePlayData::FromProto(const commons::MissionRecord& message)
{
    MissionRecord record;
    record.MeasureType = static_cast<Data::MissionMeasureType>(message.measuretype());
    record.MeasureValue = static_cast<float>(message.measurevalue());
    // Three keys with two values give two pairs, and the third key is ignored.
    const int pairs = std::min(message.propertykeys_size(), message.propertyvalues_size());
    if (message.propertykeys_size() != message.propertyvalues_size())
    {
        Platform::Debug::LogWarning("MissionRecord: " + std::to_string(message.propertykeys_size()) +
                                    " property keys with " + std::to_string(message.propertyvalues_size()) +
                                    " values; the unpaired ones are dropped");
    }
    for (int i = 0; i < pairs; ++i)
    {
        const auto property = static_cast<Data::MissionPropertyType>(message.propertykeys(i));
        // Properties sit in a plain list, so uniqueness has to be checked by hand. Keys 4, 7, 4
        // with values 10, 20, 30 give 4 with 10 and 7 with 20.
        const bool seen = std::any_of(record.Properties.begin(), record.Properties.end(),
                                      [&](const auto& entry) { return entry.first == property; });
        if (seen)
        {
            Platform::Debug::LogWarning("MissionRecord: repeated property " +
                                        std::to_string(message.propertykeys(i)) +
                                        "; the first value is kept");
            continue;
        }
        record.Properties.emplace_back(property, message.propertyvalues(i));
    }
    return record;
}

commons::GamePlayData GamePlayData::ToProto() const
{
    commons::GamePlayData message;
    for (const auto& [type, records] : Records)
    {
        // The key and its list are added in the same pass, which keeps them at the same index for
        // FromProto. A type with an empty list is still written.
        message.add_keys(static_cast<commons::Mission_Type>(type));
        commons::MissionRecords* list = message.add_values();
        for (const MissionRecord& record : records)
        {
            *list->add_records() = ToProto(record);
        }
    }
    return message;
}

GamePlayData GamePlayData::FromProto(const commons::GamePlayData* message)
{
    GamePlayData data;
    // A null message is accepted and gives an object with no records.
    if (message == nullptr)
    {
        return data;
    }
    const int pairs = std::min(message->keys_size(), message->values_size());
    if (message->keys_size() != message->values_size())
    {
        Platform::Debug::LogWarning("GamePlayData: " + std::to_string(message->keys_size()) +
                                    " mission types with " + std::to_string(message->values_size()) +
                                    " record lists; the unpaired ones are dropped");
    }
    for (int i = 0; i < pairs; ++i)
    {
        // Indexing creates the entry, so a type sent without records stays present with an empty
        // list. A repeated type has its lists joined: two records and then one give three, unlike
        // a repeated property, where the first value wins.
        std::vector<MissionRecord>& records = data.Records[static_cast<Data::MissionType>(message->keys(i))];
        for (const commons::MissionRecord& record : message->values(i).records())
        {
            records.push_back(FromProto(record));
        }
    }
    return data;
}

} // namespace Vantrel::Engine::PlayRecords

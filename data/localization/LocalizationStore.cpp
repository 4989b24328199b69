/*
 * Finds texts by string key or enum key and replaces the table as a whole. An enum key is first
 * turned into its key string through a table built at construction, then looked up like any other
 * key.
 */
#include "data/localization/LocalizationStore.h"

#include "data/localization/LocalizationDataAsset.h"
#include "data/tables/CellText.h"
#include "data/tables/DataFormatException.h"
#include "framework/debug/DebugPrint.h"

#include <cctype>

namespace Vantrel::Engine::Data
{

LocalizationStore::LocalizationStore()
{
    BuildLocalizationKeys();
}
LocalizationStore::~LocalizationStore() = default;

std::string LocalizationStore::Get(std::string_view key) const
{
    const LocaleType locale = CurrentLocale();
    const std::string trimmed(CellText::Trim(key));
    // A key may be present with a null row; that counts as missing and falls through to the
    // warning.
    if (const auto* row = _storage.LocalizationData.Find(trimmed); row != nullptr && *row)
    {
        return (*row)->Get(locale);
    }
    Core::DebugPrint::LogWarning("Can't find Key : " + trimmed);
    return trimmed;
}

std::string LocalizationStore::Get(LocalizationKey key) const
{
    // The keys' names are kept trimmed, so they are looked up as they stand (no copy of the name).
    const std::string* name = _localizationKeys.Find(key);
    if (name == nullptr)
    {
        return std::string();
    }
    if (const auto* row = _storage.LocalizationData.Find(*name); row != nullptr && *row)
    {
        return (*row)->Get(CurrentLocale());
    }
    Core::DebugPrint::LogWarning("Can't find Key : " + *name);
    return *name;
}

void LocalizationStore::ConvertToData(const LocalizationDataAsset& data)
{
    // The rows are gathered in a local table, so an exception while adding them leaves the stored
    // one untouched.
    DataTable<std::string, RecordPtr<Data::LocalizationData>> table;
    try
    {
        table.Reserve(static_cast<size_t>(data.LocalizationData.Count()));
        for (const auto& [key, row] : data.LocalizationData)
        {
            table.Add(key, row);
        }
    }
    catch (const std::exception& error)
    {
        const std::string message = std::string(LocalizationDataAsset::AssetName) +
                                    ": conversion failed, the text table stays as it was: " + error.what();
        Core::DebugPrint::LogError("LocalizationManager", message);
        // Whatever standard exception stopped the copy, callers see a DataFormatException with its
        // text included.
        throw DataFormatException(message);
    }
    // The swap comes last, once all rows are in; the previous table goes away with the local
    // variable.
    _storage.LocalizationData.Swap(table);
}

void LocalizationStore::BuildLocalizationKeys()
{
    // The constructor has already filled the table when LocalizationManager::Awake calls this
    // again, so the second call must not add the keys twice.
    if (!_localizationKeys.Empty())
    {
        return;
    }
    for (const auto& entry : EnumTraits<LocalizationKey>::Entries)
    {
        std::string name(entry.Name);
        for (char& c : name)
        {
            // The cast to unsigned char is needed because std::tolower is undefined for negative
            // values other than EOF. A name UI_RESTART becomes the key "ui_restart".
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        _localizationKeys.Add(entry.Value, std::string(CellText::Trim(name)));
    }
}

} // namespace Vantrel::Engine::Data

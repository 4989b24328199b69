#pragma once

#include "data/localization/LocaleType.h"
#include "data/localization/LocalizationData.h"
#include "data/localization/LocalizationKey.h"
#include "data/tables/DataTable.h"
#include "data/tables/DataTypes.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vantrel::Engine::Data
{

class LocalizationDataAsset;

// The text table in two languages and its lookups. LocalizationManager is the process-wide component that
// carries it. The language is asked of the locale provider on every lookup, so a change of the saved option
// takes effect at the next lookup.
class LocalizationStore
{
public:
    struct Storage
    {
        // Key (exact, case-sensitive) to row.
        DataTable<std::string, RecordPtr<Data::LocalizationData>> LocalizationData;
    };

    LocalizationStore();
    ~LocalizationStore();
    LocalizationStore(const LocalizationStore&) = delete;
    LocalizationStore& operator=(const LocalizationStore&) = delete;

    // The text of the trimmed key in the current language (KO_KR for Korean, English for every other value),
    // as stored even when empty. A key without a row logs the warning "Can't find Key : " + key and gives the
    // trimmed key itself.
    std::string Get(std::string_view key) const;
    // The text of the value's key string (its name in lower case); the empty text, without a warning, for a
    // value the enum does not name.
    std::string Get(LocalizationKey key) const;

    // Replaces the whole table with the asset's rows; on failure the table stays as it was and the error is
    // logged and rethrown.
    void ConvertToData(const LocalizationDataAsset& data);

    // Where the current language comes from (the saved options of the account code); without a provider the
    // language is EN_US, the option's default.
    void SetLocaleProvider(std::function<LocaleType()> provider) { _localeProvider = std::move(provider); }
    LocaleType CurrentLocale() const { return _localeProvider ? _localeProvider() : LocaleType::EN_US; }

    const DataTable<std::string, RecordPtr<Data::LocalizationData>>& LocalizationData() const
    {
        return _storage.LocalizationData;
    }
    // The key string of every enum value, built once.
    const DataTable<LocalizationKey, std::string>& LocalizationKeys() const { return _localizationKeys; }

protected:
    // Builds the enum-key table when it is still empty.
    void BuildLocalizationKeys();

private:
    Storage _storage;
    DataTable<LocalizationKey, std::string> _localizationKeys;
    std::function<LocaleType()> _localeProvider;
};

} // namespace Vantrel::Engine::Data

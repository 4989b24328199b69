#pragma once

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "tools/import/ContentImporter.h"
#include "tools/import/WorkbookLoader.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace Vantrel::Engine::Testing
{

// The game's own content set, imported once per test program from content/tables.
inline const Tools::Import::ImportedContent& ContentSet()
{
    static const Tools::Import::ImportedContent content = []
    {
        std::filesystem::path root;
        if (const char* source = std::getenv("VANTREL_SOURCE_DIR"))
        {
            root = std::filesystem::path(source) / "content";
        }
        else
        {
            root = std::filesystem::path(VANTREL_CONTENT_DIR);
        }
        const auto sheets = Tools::Import::WorkbookLoader::Load({root / "tables", root / "texts"});
        return Tools::Import::ContentImporter::Import(sheets);
    }();
    return content;
}

// Converts the content set, changed by `edit` first when given, into the process's data store (the engine
// must be running: the store is a component).
inline Data::DataManager& LoadContentTables(const std::function<void(Data::GameDataAsset&)>& edit = nullptr)
{
    Data::GameDataAsset data = *ContentSet().GameData;
    if (edit)
    {
        edit(data);
    }
    Data::DataManager& store = Data::DataManager::Instance();
    store.ConvertToData(data);
    store.ConvertToData(*ContentSet().AnimationData);
    return store;
}

} // namespace Vantrel::Engine::Testing

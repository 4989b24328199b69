#pragma once

// The build's downloadable content (the data assets, the official levels, the common sprite atlas and the
// deployment's settings, with the build's catalog) served over HTTP from 127.0.0.1, for the title tests: the
// start-up download fetches it as it fetches a stage's content. Load registers the served catalog with a
// content system and, as the catalogue screen does, every key of it for the start-up download.
//
// Link vantrel_test_content_server.

#include "ContentTestServer.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"
#include "session/assets/AssetManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Testing
{

class TitleContentServer
{
public:
    static constexpr const char* kCatalogPath = "/android/catalog_vantrel.json";

    // Serves <builtContent>/catalog_vantrel.json and every file in the folders beside it, each at
    // "/android/<path relative to builtContent>".
    explicit TitleContentServer(const std::filesystem::path& builtContent)
    {
        Serve(builtContent / "catalog_vantrel.json", kCatalogPath);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(builtContent))
        {
            const std::string relative =
                std::filesystem::relative(entry.path(), builtContent).generic_string();
            if (entry.is_regular_file() && relative.find('/') != std::string::npos)
            {
                Serve(entry.path(), "/android/" + relative);
                _served.push_back("/android/" + relative);
            }
        }
    }

    std::string CatalogUrl() const { return _server.Url(kCatalogPath); }

    // Loads the served catalog into the content system and lists its keys for the start-up download.
    void Load(Platform::Content::ContentSystem& content) const
    {
        auto loaded = content.LoadContentCatalogAsync(CatalogUrl());
        loaded.WaitForCompletion();
        if (!loaded.Succeeded())
        {
            throw std::runtime_error("the served catalog does not load: " + loaded.Error());
        }
        for (const std::string& key : loaded.Result()->Keys())
        {
            Engine::AssetManager::Instance().AddDownloadKey(Platform::Content::ContentKey(key));
        }
    }

    // The paths of the served content files under the build's content folder (the catalog aside).
    std::vector<std::string> ServedFilesUnder(const std::string& folder) const
    {
        std::vector<std::string> paths;
        for (const std::string& path : _served)
        {
            if (path.starts_with("/android/" + folder + "/"))
            {
                paths.push_back(path);
            }
        }
        return paths;
    }
    int Requests(const std::string& path) const { return _server.Requests(path); }

private:
    void Serve(const std::filesystem::path& file, const std::string& path)
    {
        std::ifstream in(file, std::ios::binary);
        if (!in)
        {
            throw std::runtime_error("no built content file " + file.string());
        }
        _server.Put(path, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }

    Platform::Content::Testing::ContentTestServer _server;
    std::vector<std::string> _served;
};

} // namespace Vantrel::Testing

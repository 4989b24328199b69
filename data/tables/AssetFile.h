#pragma once

#include "data/tables/DataFormatException.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace Vantrel::Engine::Data
{

// Text and file access shared by the data assets.
class AssetFile
{
public:
    // Parses a JSON document; throws DataFormatException with the asset's name and the parser's message.
    static nlohmann::json ParseDocument(std::string_view assetName, std::string_view text)
    {
        try
        {
            nlohmann::json document = nlohmann::json::parse(text.begin(), text.end());
            if (!document.is_object())
            {
                throw DataFormatException(std::string(assetName) + ": the document is not a JSON object");
            }
            return document;
        }
        catch (const nlohmann::json::parse_error& error)
        {
            throw DataFormatException(std::string(assetName) + ": not valid JSON (at byte " +
                                      std::to_string(error.byte) + ")");
        }
        catch (const nlohmann::json::exception&)
        {
            throw DataFormatException(std::string(assetName) + ": not valid JSON");
        }
    }

    // The whole file as text; throws DataFormatException when it cannot be read.
    static std::string ReadText(std::string_view assetName, const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
        {
            throw DataFormatException(std::string(assetName) + ": cannot open " + path.string());
        }
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad())
        {
            throw DataFormatException(std::string(assetName) + ": cannot read " + path.string());
        }
        return text.str();
    }
};

} // namespace Vantrel::Engine::Data

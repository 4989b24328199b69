#pragma once

#include "framework/tools/UtilsFiles.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// JSON helpers of Vantrel::Tools::Utils. An object converts through its nlohmann to_json / from_json, found
// by argument-dependent lookup.
namespace Vantrel::Tools::Utils
{

template <class T> T Deserialize(const std::string& text)
{
    return nlohmann::json::parse(text).get<T>();
}

// Every file directly in the folder whose name matches the pattern ('*' any run, '?' one character), in the
// order the file system lists them; one entry per file.
template <class T> std::vector<T> Deserialize(const std::string& fullPath, const std::string& searchPattern)
{
    std::vector<T> result;
    for (const std::filesystem::path& file : MatchingFiles(fullPath, searchPattern))
    {
        result.push_back(Deserialize<T>(ReadAllText(file)));
    }
    return result;
}

// Writes the compact JSON text of data as UTF-8, replacing the file's contents as a whole.
template <class T> void Serialize(const std::string& fullPath, const T& data)
{
    WriteAllText(fullPath, nlohmann::json(data).dump());
}

} // namespace Vantrel::Tools::Utils

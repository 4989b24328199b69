/*
 * Collects prefab descriptions as text by address and compiles them on request, so that sources
 * can be added in any order before they refer to each other. LoadOne parses and compiles a source,
 * and the compiler calls back into Nested, which may enter LoadOne again for another source of the
 * set. Each result is cached in its source, while the Loading flag and the _loading chain expose a
 * cycle during that recursion. Registration is a separate last step.
 */
#include "platform/engine/PrefabLibrary.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FieldValueError.h"
#include "platform/engine/PrefabCompiler.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabRegistry.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Vantrel::Platform
{

PrefabLibrary::PrefabLibrary(PrefabLoadOptions options) : _options(std::move(options)) {}

void PrefabLibrary::Add(std::string address, std::string file, std::string text)
{
    if (address.empty())
    {
        throw PrefabError(PrefabError::Location{file, "", "", ""}, "a prefab needs an address");
    }
    // The file name is copied, not moved, because the duplicate error below still needs it. On a
    // duplicate, nothing is replaced and the iterator points at the earlier entry, whose file the
    // message names.
    const auto [it, inserted] =
        _sources.emplace(std::move(address), Source{file, std::move(text), nullptr, false});
    if (!inserted)
    {
        throw PrefabError(PrefabError::Location{file, "", "", ""},
                          "the address \"" + it->first + "\" is also used by " + it->second.File);
    }
}

void PrefabLibrary::AddFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
    {
        if (it->is_regular_file() && it->path().extension() == ".json")
        {
            files.push_back(it->path());
        }
    }
    // Failing to open the folder and failing to advance within it both end the loop with error
    // set, so a partial listing is never added.
    if (error)
    {
        throw PrefabError(PrefabError::Location{folder.string(), "", "", ""},
                          "cannot read the folder: " + error.message());
    }
    // Directory iteration has no specified order; sorting makes the order of adding, and so the
    // first error reported, repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& path : files)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that could not be opened has failbit without eofbit and is refused here. An empty
        // file passes, and is refused as invalid JSON when it is loaded.
        if (!in.good() && !in.eof())
        {
            throw PrefabError(PrefabError::Location{path.string(), "", "", ""}, "cannot read the file");
        }
        std::filesystem::path relative = path.lexically_relative(folder);
        // Only the last extension goes, so "a.b.json" becomes "a.b"; generic_string then gives
        // forward slashes on every platform.
        relative.replace_extension();
        Add(relative.generic_string(), path.string(), text.str());
    }
}

std::vector<std::shared_ptr<const DataPrefab>> PrefabLibrary::Load()
{
    std::vector<std::shared_ptr<const DataPrefab>> loaded;
    for (auto& [address, source] : _sources)
    {
        loaded.push_back(LoadOne(address, source));
    }
    return loaded;
}

// Load finishes for the whole set before the first Register call, so an exception from it leaves
// the registry untouched.
std::vector<std::shared_ptr<const DataPrefab>> PrefabLibrary::LoadAndRegister()
{
    auto loaded = Load();
    for (const auto& prefab : loaded)
    {
        PrefabRegistry::Register(prefab);
    }
    return loaded;
}

// Returns the cached prefab if there is one, so a prefab nested by several others is compiled
// once. Parsing comes before the loading marks are set, so a parse error has nothing to undo.
std::shared_ptr<const DataPrefab> PrefabLibrary::LoadOne(const std::string& address, Source& source)
{
    if (source.Loaded != nullptr)
    {
        return source.Loaded;
    }
    nlohmann::json document;
    try
    {
        document = nlohmann::json::parse(source.Text);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        throw PrefabError(PrefabError::Location{source.File, "", "", ""},
                          std::string("not valid JSON: ") + error.what());
    }
    source.Loading = true;
    _loading.push_back(address);
    PrefabCompiler compiler(
        _options, [this](std::string_view nested) { return Nested(nested); },
        [this](std::string_view nested) { return Exists(nested); });
    try
    {
        source.Loaded = compiler.Compile(address, source.File, document);
    }
    catch (...)
    {
        // Both marks are undone on failure too; otherwise a later Load would report a cycle that
        // does not exist.
        source.Loading = false;
        _loading.pop_back();
        throw;
    }
    source.Loading = false;
    _loading.pop_back();
    return source.Loaded;
}

// Looks in the set first and then in the registry, so a source of the set hides a registered
// prefab of the same address.
std::shared_ptr<const DataPrefab> PrefabLibrary::Nested(std::string_view address)
{
    const auto it = _sources.find(address);
    if (it != _sources.end())
    {
        if (it->second.Loading)
        {
            std::string chain;
            // The chain starts at the repeated address, not at the outermost prefab: with X, A and
            // B loading and B nesting A, the message ends in "A -> B -> A".
            const auto start = std::find(_loading.begin(), _loading.end(), it->first);
            for (auto step = start; step != _loading.end(); ++step)
            {
                chain += *step + " -> ";
            }
            throw FieldValueError("nested prefabs form a cycle: " + chain + it->first);
        }
        return LoadOne(it->first, it->second);
    }
    if (Engine::Current() != nullptr)
    {
        return PrefabRegistry::FindData(address);
    }
    return nullptr;
}

// Answers without loading anything, using the same two places as Nested.
bool PrefabLibrary::Exists(std::string_view address) const
{
    if (_sources.find(address) != _sources.end())
    {
        return true;
    }
    return Engine::Current() != nullptr && PrefabRegistry::Contains(address);
}

} // namespace Vantrel::Platform

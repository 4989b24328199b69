/*
 * Turns a command line into one import run and its exit code. Run reads the arguments, loads the
 * sources into sheets, imports the sheets into content and checks that content, drawing the
 * placeholder atlas in between when a folder for it is given. Both writers come after the checks,
 * so content refused by a check never reaches them. Exceptions thrown along the way end in the
 * handlers at the bottom of Run, which turn them into a line on err and exit code 1.
 */
#include "tools/import/ImportCommand.h"

#include "tools/import/AssetWriter.h"
#include "tools/import/ContentImporter.h"
#include "tools/import/ContentReferenceCheck.h"
#include "tools/import/ContentSpriteNames.h"
#include "tools/import/ImportException.h"
#include "tools/import/PlaceholderAtlas.h"
#include "tools/import/WorkbookLoader.h"

#include "platform/engine/Application.h"
#include "platform/render/SpriteAtlas.h"

#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace Vantrel::Tools::Import
{

namespace
{

constexpr const char* kUsage =
    "usage: vantrel-import --out <folder> [--atlas <folder>] [--require-all-sheets] [--check-references]\n"
    "                      <source>...\n"
    "  a source is an .xlsx workbook, a .csv sheet or a folder of .csv sheets\n"
    "  --atlas writes the common placeholder sprite atlas of every sprite name the sheets and the game name\n"
    "       vantrel-import --help | --version\n";

// Hands back the exit code along with the printing, so a parsing branch can return the call
// directly. --help prints the same text but to out and with 0, since asking for it is no error.
int Usage(std::ostream& err)
{
    err << kUsage;
    return 2;
}

std::string Describe(const std::vector<std::filesystem::path>& sources)
{
    std::string text;
    for (const auto& source : sources)
    {
        text += text.empty() ? "" : ", ";
        text += source.string();
    }
    return text;
}

// The atlas as the game reads it back from its description, so the sprite check sees what the game will.
std::shared_ptr<const Platform::SpriteAtlas> ReadBack(const PlaceholderAtlas::Picture& picture)
{
    // The texture goes to the atlas as an object below, so the key naming it is dropped. This
    // happens on a copy because PlaceholderAtlas::Write still needs the full description of the
    // picture.
    nlohmann::ordered_json description = picture.Description;
    description.erase("texture");
    std::string error;
    std::shared_ptr<const Platform::SpriteAtlas> atlas = Platform::SpriteAtlas::FromDescription(
        description.dump(), std::make_shared<Platform::Texture2D>(picture.Texture), error);
    if (!atlas)
    {
        throw ImportException("the placeholder sprite atlas does not read back: " + error);
    }
    return atlas;
}

} // namespace

int ImportCommand::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    std::filesystem::path folder;
    std::filesystem::path atlasFolder;
    std::vector<std::filesystem::path> sources;
    ContentImporter::Options options;
    bool checkReferences = false;
    // These two are looked for in a pass of their own, so they win wherever they stand: "--out
    // --help" prints the usage and returns 0 instead of taking "--help" as the folder.
    for (const std::string& argument : arguments)
    {
        if (argument == "--help")
        {
            out << kUsage;
            return 0;
        }
        if (argument == "--version")
        {
            out << "vantrel-import " << Platform::Application::Version() << '\n';
            return 0;
        }
    }
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        // The option takes the next argument as its value, and ++i keeps that value from being
        // read again as a source. A final "--out" with nothing after it fails the size test, falls
        // through to the "--" branch and gives the usage error. When the option is repeated, the
        // last folder counts.
        if (argument == "--out" && i + 1 < arguments.size())
        {
            folder = arguments[++i];
        }
        else if (argument == "--atlas" && i + 1 < arguments.size())
        {
            atlasFolder = arguments[++i];
        }
        else if (argument == "--require-all-sheets")
        {
            options.RequireAllSheets = true;
        }
        else if (argument == "--check-references")
        {
            checkReferences = true;
        }
        else if (argument.starts_with("--"))
        {
            return Usage(err);
        }
        else
        {
            sources.emplace_back(argument);
        }
    }
    if (folder.empty() || sources.empty())
    {
        return Usage(err);
    }

    try
    {
        const std::vector<Sheet> sheets = WorkbookLoader::Load(sources);
        const ImportedContent content = ContentImporter::Import(sheets, options);
        ContentImporter::CheckConversion(content);
        // Stays empty without --atlas, and so also decides below whether sprite names are checked
        // and whether an atlas is written.
        std::optional<PlaceholderAtlas::Picture> atlas;
        std::vector<std::shared_ptr<const Platform::SpriteAtlas>> atlases;
        if (!atlasFolder.empty())
        {
            atlas = PlaceholderAtlas::Draw(ContentSpriteNames::Distinct(content));
            atlases.push_back(ReadBack(*atlas));
        }
        if (checkReferences)
        {
            // Problems are collected instead of stopping at the first, so one run shows them all.
            // Two broken references and one unknown sprite give three lines, then a closing line
            // that counts 3.
            std::vector<std::string> problems = ContentReferenceCheck::Check(content);
            if (atlas)
            {
                for (std::string& problem : ContentReferenceCheck::CheckSprites(content, atlases))
                {
                    problems.push_back(std::move(problem));
                }
            }
            if (!problems.empty())
            {
                for (const std::string& problem : problems)
                {
                    err << "vantrel-import: " << problem << '\n';
                }
                err << "vantrel-import: " << problems.size() << " broken reference(s); no asset written\n";
                return 1;
            }
        }
        AssetWriter::Write(content, folder);
        if (atlas)
        {
            PlaceholderAtlas::Write(*atlas, atlasFolder);
        }
        out << "vantrel-import: " << sheets.size() << " sheet(s) imported into " << folder.string() << '\n';
        return 0;
    }
    catch (const ImportException& error)
    {
        // Handlers are tried in order, so this one and the two memory handlers must stay above
        // std::exception, the base of them all.
        err << "vantrel-import: " << error.what() << "; no asset written\n";
        return 1;
    }
    catch (const std::bad_alloc&)
    {
        err << "vantrel-import: importing " << Describe(sources) << " needs more memory than the machine has"
            << "; no asset written\n";
        return 1;
    }
    catch (const std::length_error&)
    {
        // Standard containers throw length_error when asked to grow past their maximum size, so it
        // is reported like a failed allocation. Neither exception knows a file, hence the list of
        // all sources.
        err << "vantrel-import: importing " << Describe(sources) << " needs more memory than the machine has"
            << "; no asset written\n";
        return 1;
    }
    catch (const std::exception& error)
    {
        err << "vantrel-import: unexpected error: " << error.what() << "; no asset written\n";
        return 1;
    }
}

} // namespace Vantrel::Tools::Import

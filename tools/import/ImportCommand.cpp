#include "tools/import/ImportCommand.h"

#include "tools/import/AssetWriter.h"
#include "tools/import/ContentImporter.h"
#include "tools/import/ContentReferenceCheck.h"
#include "tools/import/ImportException.h"
#include "tools/import/WorkbookLoader.h"

#include "platform/engine/Application.h"

#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

namespace Vantrel::Tools::Import
{

namespace
{

constexpr const char* kUsage =
    "usage: vantrel-import --out <folder> [--require-all-sheets] [--check-references] <source>...\n"
    "  a source is an .xlsx workbook, a .csv sheet or a folder of .csv sheets\n"
    "       vantrel-import --help | --version\n";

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

} // namespace

int ImportCommand::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    std::filesystem::path folder;
    std::vector<std::filesystem::path> sources;
    ContentImporter::Options options;
    bool checkReferences = false;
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
        if (argument == "--out" && i + 1 < arguments.size())
        {
            folder = arguments[++i];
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
        if (checkReferences)
        {
            const std::vector<std::string> problems = ContentReferenceCheck::Check(content);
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
        out << "vantrel-import: " << sheets.size() << " sheet(s) imported into " << folder.string() << '\n';
        return 0;
    }
    catch (const ImportException& error)
    {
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

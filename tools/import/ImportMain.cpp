// vantrel-import: reads the data workbooks (.xlsx files, .csv sheets or folders of .csv sheets) and writes
// the game-data, animation-data and localisation assets.
//
//   vantrel-import --out <folder> [--require-all-sheets] [--check-references] <source>...

#include "tools/import/AssetWriter.h"
#include "tools/import/ContentImporter.h"
#include "tools/import/ContentReferenceCheck.h"
#include "tools/import/ImportException.h"
#include "tools/import/WorkbookLoader.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

int Usage()
{
    std::cerr
        << "usage: vantrel-import --out <folder> [--require-all-sheets] [--check-references] <source>...\n"
           "  a source is an .xlsx workbook, a .csv sheet or a folder of .csv sheets\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Vantrel::Tools::Import;

    std::filesystem::path out;
    std::vector<std::filesystem::path> sources;
    ContentImporter::Options options;
    bool checkReferences = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        if (argument == "--out" && i + 1 < argc)
        {
            out = argv[++i];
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
            return Usage();
        }
        else
        {
            sources.emplace_back(argument);
        }
    }
    if (out.empty() || sources.empty())
    {
        return Usage();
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
                    std::cerr << "vantrel-import: " << problem << '\n';
                }
                std::cerr << "vantrel-import: " << problems.size()
                          << " broken reference(s); no asset written\n";
                return 1;
            }
        }
        AssetWriter::Write(content, out);
        std::cout << "vantrel-import: " << sheets.size() << " sheet(s) imported into " << out.string()
                  << '\n';
        return 0;
    }
    catch (const ImportException& error)
    {
        std::cerr << "vantrel-import: " << error.what() << "; no asset written\n";
        return 1;
    }
    catch (const std::exception& error)
    {
        std::cerr << "vantrel-import: unexpected error: " << error.what() << "; no asset written\n";
        return 1;
    }
}

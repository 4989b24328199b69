#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Tools::Import
{

// The import as a command:
//   --out <folder> [--atlas <folder>] [--require-all-sheets] [--check-references] <source>...
// A source is an .xlsx workbook, a .csv sheet or a folder of .csv sheets. The sheets are imported, converted
// once into a private data store and, with --check-references, checked for broken references; only when all
// of that succeeds are the three assets written into the folder. With --atlas the common placeholder sprite
// atlas (PlaceholderAtlas) of the content's sprite names is written into its folder too, and the reference
// check also refuses a sprite name the atlas, read back as the game reads it, does not hold. Messages go to
// out and err; the result is the process exit code (0 done, 1 a fault in the data, 2 a usage error).
class ImportCommand
{
public:
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
};

} // namespace Vantrel::Tools::Import

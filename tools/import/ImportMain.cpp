// vantrel-import: reads the data workbooks (.xlsx files, .csv sheets or folders of .csv sheets) and writes
// the game-data, animation-data and localisation assets.
//
//   vantrel-import --out <folder> [--require-all-sheets] [--check-references] <source>...

#include "tools/import/ImportCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Vantrel::Tools::Import::ImportCommand::Run(arguments, std::cout, std::cerr);
}

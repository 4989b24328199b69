// vantrel-level: prints level files as text and builds level files from text (see LevelCommand).

#include "tools/level/LevelCommand.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // A write past the file-size limit fails with its error, which the tool reports, rather than killing it.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Vantrel::Tools::LevelCommand::Run(arguments, std::cout, std::cerr);
}

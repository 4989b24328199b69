#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace Vantrel::Tools
{

// The level tool's command line:
//   print [--strict] <level.km> [<level.kmmeta>]
//                                             the level (with its metadata file), or a metadata file
//                                             alone, as text on out; the
//                                             reader's warnings on err, and with --strict a warning fails
//                                             the command
//   build <level.json> <out.km> [<out.kmmeta>] the level (and its metadata, when the text asks for it)
//                                             written as a pair: both files or neither
//   build <metadata.json> <out.kmmeta>        a metadata file alone, from a text holding "MetaData" only
//   thumbnail <level.km> <out.png>            the level's thumbnail (LevelThumbnail) as a PNG file
// Inputs must be regular files of at most the game's level size limit. Exit status: 0 done, 1 refused (the
// message names the file and what is wrong), 2 a malformed command line.
class LevelCommand
{
public:
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

    // The bytes of a regular file of at most maxBytes; LevelTextError otherwise.
    static std::vector<std::uint8_t> ReadInput(const std::filesystem::path& path, std::size_t maxBytes);
};

} // namespace Vantrel::Tools

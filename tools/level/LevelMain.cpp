#include "level/UserLevelSerializer.h"
#include "platform/engine/Application.h"
#include "tools/level/LevelText.h"
#include "tools/level/LevelTextError.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace
{

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        throw Vantrel::Tools::LevelTextError("cannot read " + path.string());
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
        {
            throw Vantrel::Tools::LevelTextError("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

constexpr const char* kUsage = "usage: vantrel-level print <level.km>\n"
                               "       vantrel-level build <level.json> <out.km> [<out.kmmeta>]\n"
                               "       vantrel-level --help | --version\n";

int Usage()
{
    std::cerr << kUsage;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using Vantrel::Tools::LevelText;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help")
    {
        std::cout << kUsage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version")
    {
        std::cout << "vantrel-level " << Vantrel::Platform::Application::Version() << "\n";
        return 0;
    }
    try
    {
        if (args.size() == 2 && args[0] == "print")
        {
            std::cout << LevelText::PrintFile(ReadAll(args[1]));
            return 0;
        }
        if ((args.size() == 3 || args.size() == 4) && args[0] == "build")
        {
            const std::vector<std::uint8_t> text = ReadAll(args[1]);
            const auto files =
                LevelText::Build(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
            WriteAll(args[2], files.Level);
            if (files.MetaData)
            {
                if (args.size() != 4)
                {
                    std::cerr << args[1] << ": the text holds metadata; name the metadata file\n";
                    return 1;
                }
                WriteAll(args[3], *files.MetaData);
            }
            return 0;
        }
        return Usage();
    }
    catch (const std::exception& e)
    {
        std::cerr << (args.size() > 1 ? args[1] + ": " : std::string()) << e.what() << "\n";
        return 1;
    }
}

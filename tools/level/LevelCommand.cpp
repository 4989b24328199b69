/*
 * Runs the vantrel-level commands: Run picks one from the arguments, the command reads its input
 * through ReadInput, and then it prints text or writes files. A command reports its own refusals
 * and returns 1, or throws and leaves it to Run to name the file and set the status. The commands
 * that write files read and convert their whole input and check the output paths first, so a
 * refusal at those steps leaves existing files as they were.
 */
#include "tools/level/LevelCommand.h"

#include "level/LevelLimitCheck.h"
#include "level/LevelLimitError.h"
#include "level/MapUtils.h"
#include "level/UserLevelSerializer.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/AtomicFileSet.h"
#include "tools/level/LevelText.h"
#include "tools/level/LevelTextError.h"
#include "tools/level/LevelThumbnail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <ostream>

namespace Vantrel::Tools
{
namespace
{

// Owns a file descriptor and closes it at the end of the scope, so ReadInput can throw at any
// point. A negative value, from a failed open, is not closed. Copying is disabled because two
// owners would close the same number twice, and by then it could belong to another file.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor()
    {
        if (_descriptor >= 0)
        {
            ::close(_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

constexpr const char* kUsage = "usage: vantrel-level print [--strict] <level.km> [<level.kmmeta>]\n"
                               "       vantrel-level build <level.json> <out.km> [<out.kmmeta>]\n"
                               "       vantrel-level build <metadata.json> <out.kmmeta>\n"
                               "       vantrel-level thumbnail <level.km> <out.png>\n"
                               "       vantrel-level --help | --version\n";

// Answers a malformed command line, with the text on err and status 2; --help prints the same text
// on out with status 0.
int Usage(std::ostream& err)
{
    err << kUsage;
    return 2;
}

// The game's level size limit in the type ReadInput takes. Metadata files and JSON texts are held
// to it as well.
std::size_t InputLimit()
{
    return static_cast<std::size_t>(Engine::UserLevelEditor::MapUtils::MAX_BYTES);
}

// Expects one or two paths, which Run has checked. The text is made in full before anything goes
// to out, so --strict can refuse without leaving partial output. subject belongs to Run and is set
// before each step, so that an exception is reported with the file it concerns.
int Print(const std::vector<std::filesystem::path>& paths, bool strict, std::string& subject,
          std::ostream& out, std::ostream& err)
{
    subject = paths[0].string();
    const std::vector<std::uint8_t> level = LevelCommand::ReadInput(paths[0], InputLimit());
    std::vector<std::string> warnings;
    std::string text;
    if (paths.size() == 2)
    {
        subject = paths[1].string();
        const std::vector<std::uint8_t> meta = LevelCommand::ReadInput(paths[1], InputLimit());
        subject = paths[0].string() + " and " + paths[1].string();
        text = LevelText::PrintFiles(level, meta, warnings);
    }
    else
    {
        text = LevelText::PrintFile(level, warnings);
    }
    // A level the game would refuse (LevelLimits) is printed with a warning, so that --strict refuses it too.
    std::vector<std::string> quiet;
    // The level is decoded again because the calls above return only its text. The warnings of
    // this pass go to quiet, as the first pass has already gathered them. A metadata file alone
    // gives no level here and skips the check.
    if (const auto read = Engine::UserLevelEditor::UserLevelSerializer::DeserializeLevel(level, quiet))
    {
        try
        {
            Engine::UserLevelEditor::LevelLimitCheck::Check(*read);
        }
        catch (const Engine::UserLevelEditor::LevelLimitError& refused)
        {
            warnings.push_back(std::string("the game refuses this level: ") + refused.what());
        }
    }
    for (const std::string& warning : warnings)
    {
        err << subject << ": warning: " << warning << "\n";
    }
    // The warnings are on err by now in both modes. Without --strict they leave the status at 0
    // and the text is printed.
    if (strict && !warnings.empty())
    {
        err << subject << ": " << warnings.size() << " warning(s); nothing printed (--strict)\n";
        return 1;
    }
    out << text;
    return 0;
}

// True (with the message) when an output exists and is not a regular file.
bool RefuseToReplace(const std::string& path, std::ostream& err)
{
    std::error_code error;
    // Symbolic links are followed, so a link to a regular file passes, while a folder or a device
    // is refused. A path that does not exist yet, or whose status cannot be read, is let through.
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    {
        err << path << ": is not a regular file; refusing to replace it; no file written\n";
        return true;
    }
    return false;
}

// args holds "build", the input and one or two outputs. The text decides which files there are,
// and the number of outputs has to match it; otherwise nothing is written and the result is 1.
int Build(const std::vector<std::string>& args, std::ostream& err)
{
    const std::vector<std::uint8_t> bytes = LevelCommand::ReadInput(args[1], InputLimit());
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Tried first: without a value the text is not a lone metadata record, and the same text is
    // then read as a level.
    if (std::optional<std::vector<std::uint8_t>> meta = LevelText::BuildMetaDataOnly(text))
    {
        if (args.size() != 3)
        {
            err << args[1] << ": the text holds a metadata file alone; name one output file\n";
            return 1;
        }
        if (!RefuseToReplace(args[2], err))
        {
            Platform::AtomicFileSet set;
            set.Add(args[2]).Append(*meta);
            set.Commit();
            return 0;
        }
        return 1;
    }
    const LevelFiles files = LevelText::Build(text);
    // The outputs and the text must agree in both directions. This check also keeps args[3] in
    // range further down, where the metadata is added.
    if (files.MetaData && args.size() != 4)
    {
        err << args[1] << ": the text holds metadata; name the metadata file\n";
        return 1;
    }
    if (!files.MetaData && args.size() == 4)
    {
        err << args[1]
            << ": the text holds no metadata (\"WithMetaData\" is not true); name no metadata file\n";
        return 1;
    }
    // Compared as normalized paths, so "./a.km" and "a.km" count as the same file.
    if (args.size() == 4 && std::filesystem::path(args[2]).lexically_normal() ==
                                std::filesystem::path(args[3]).lexically_normal())
    {
        err << args[2] << ": the level and its metadata cannot be the same file\n";
        return 1;
    }
    // Both outputs are checked before either is written, so a refusal of the second leaves the
    // first untouched.
    for (std::size_t i = 2; i < args.size(); ++i)
    {
        if (RefuseToReplace(args[i], err))
        {
            return 1;
        }
    }
    Platform::AtomicFileSet set;
    set.Add(args[2]).Append(files.Level);
    if (files.MetaData)
    {
        set.Add(args[3]).Append(*files.MetaData);
    }
    // Comes last, when the contents of both files are in the set, so that they are written as a
    // pair.
    set.Commit();
    return 0;
}

// The level's thumbnail (LevelThumbnail) as a PNG file; a level that reads with a warning is refused.
int Thumbnail(const std::vector<std::string>& args, std::ostream& err)
{
    const std::vector<std::uint8_t> bytes = LevelCommand::ReadInput(args[1], InputLimit());
    std::vector<std::string> warnings;
    const std::optional<Engine::UserLevelEditor::UserLevelData> level =
        Engine::UserLevelEditor::UserLevelSerializer::DeserializeLevel(bytes, warnings);
    if (!level)
    {
        err << args[1] << ": is not a level file; no file written\n";
        return 1;
    }
    // One warning is enough to refuse, whereas print needs --strict for that. Only the first is
    // shown.
    if (!warnings.empty())
    {
        err << args[1] << ": warning: " << warnings.front() << "; no file written\n";
        return 1;
    }
    if (RefuseToReplace(args[2], err))
    {
        return 1;
    }
    // The image is drawn and encoded before Write is called, so a failure there does not reach the
    // output.
    Platform::AtomicFile::Write(args[2], LevelThumbnail::Draw(*level).EncodeToPNG());
    return 0;
}

} // namespace

// Opens the file first and examines the open descriptor, not the path, so the checks and the
// reading concern the same file even if the path is replaced in between.
std::vector<std::uint8_t> LevelCommand::ReadInput(const std::filesystem::path& path, std::size_t maxBytes)
{
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the regular file test
    // below then refuses the pipe.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0)
    {
        throw LevelTextError("cannot open the file (" + std::string(std::strerror(errno)) + ")");
    }
    struct stat info
    {
    };
    if (::fstat(file.Get(), &info) != 0)
    {
        // The message is built while the descriptor is still open, so the close during unwinding
        // cannot change errno first.
        throw LevelTextError("cannot inspect the file (" + std::string(std::strerror(errno)) + ")");
    }
    if (!S_ISREG(info.st_mode))
    {
        throw LevelTextError(S_ISDIR(info.st_mode) ? "is a folder, not a level file"
                                                   : "is not a regular file (a device, a pipe or a socket)");
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
    {
        throw LevelTextError("the file has " + std::to_string(info.st_size) + " bytes, more than the " +
                             std::to_string(maxBytes) + " the game reads");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // The file may grow while it is read: read one byte past the size seen, and refuse what passes the limit.
    while (true)
    {
        if (done == bytes.size())
        {
            if (bytes.size() >= maxBytes + 1)
            {
                throw LevelTextError("the file grew past the " + std::to_string(maxBytes) +
                                     " bytes the game reads");
            }
            // With a limit of 100 and a file of 100 bytes the buffer grows to 101; the next read
            // returns 0 and the loop ends with 100. Had the file gained a byte, the buffer would
            // be full at 101 and the next turn would refuse it.
            bytes.resize(std::min(maxBytes + 1, bytes.size() + 65536));
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0)
        {
            // A signal arrived before any data was read, which is no failure of the file.
            if (errno == EINTR)
            {
                continue;
            }
            throw LevelTextError("cannot read the file (" + std::string(std::strerror(errno)) + ")");
        }
        if (got == 0)
        {
            break;
        }
        // A read may return less than asked for, so done marks the end of the data, not the
        // buffer's size.
        done += static_cast<std::size_t>(got);
    }
    if (done > maxBytes)
    {
        throw LevelTextError("the file grew past the " + std::to_string(maxBytes) + " bytes the game reads");
    }
    // Cuts off the spare room, and also the unread tail if the file shrank after its size was
    // taken.
    bytes.resize(done);
    return bytes;
}

// Chooses the command by name and argument count together, so a known command with the wrong
// number of arguments ends in the usage text just like an unknown one.
int LevelCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty())
    {
        return Usage(err);
    }
    if (args.size() == 1 && args[0] == "--help")
    {
        out << kUsage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version")
    {
        out << "vantrel-level " << Platform::Application::Version() << "\n";
        return 0;
    }
    // The file a failure is about: the input, or the output named in a file system failure.
    std::string subject;
    try
    {
        if (args[0] == "print" && args.size() >= 2)
        {
            const bool strict = args[1] == "--strict";
            // --strict is recognized only directly after print. "print --strict" alone leaves no
            // path and gives the usage text.
            const std::vector<std::filesystem::path> paths(args.begin() + (strict ? 2 : 1), args.end());
            if (paths.empty() || paths.size() > 2)
            {
                return Usage(err);
            }
            return Print(paths, strict, subject, out, err);
        }
        if (args[0] == "build" && (args.size() == 3 || args.size() == 4))
        {
            subject = args[1];
            return Build(args, err);
        }
        if (args[0] == "thumbnail" && args.size() == 3)
        {
            subject = args[1];
            return Thumbnail(args, err);
        }
        return Usage(err);
    }
    catch (const std::filesystem::filesystem_error& e)
    {
        // The file is taken from the exception, since it may be an output while subject names the
        // input. The handler for std::exception has to stay last, because the types before it
        // derive from it.
        err << e.path1().string() << ": cannot write the file (" << e.code().message()
            << "); no file written\n";
    }
    catch (const std::bad_alloc&)
    {
        err << subject << ": not enough memory\n";
    }
    catch (const std::length_error&)
    {
        // A string or vector asked to grow past its maximum size throws this instead of bad_alloc.
        err << subject << ": not enough memory\n";
    }
    catch (const std::exception& e)
    {
        err << subject << ": " << e.what() << "\n";
    }
    // Reached only from the handlers, as each path through the try block returns its own status.
    return 1;
}

} // namespace Vantrel::Tools

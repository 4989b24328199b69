/*
 * Runs the match servers as child processes and keeps the pid of each under its session name.
 * Launch picks a port, builds the command line, spawns the process and only then records it; End
 * signals it; the entry stays until Reap sees the exit. Launch, End and Running each call Reap
 * first, so the map is brought up to date by use and not by a thread of its own. The mutex guards
 * the map alone and is not recursive, so Reap must be called before the caller takes it.
 */
#include "tools/localservices/DedicatedServerLauncher.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawn is given this, so a server inherits the launcher's environment.
extern char** environ;

namespace Vantrel::LocalServices
{

namespace
{

// How long the launcher's end waits for a server to leave after SIGTERM before it kills it.
constexpr int kTerminateWaitMilliseconds = 5000;

} // namespace

DedicatedServerLauncher::DedicatedServerLauncher(Options options) : _options(std::move(options)) {}

// Signals every server before waiting for the first, so their shutdown times overlap instead of
// adding up.
DedicatedServerLauncher::~DedicatedServerLauncher()
{
    std::map<std::string, pid_t> processes;
    {
        // The map is emptied under the lock and the slow waiting is done on the local copy,
        // without it.
        std::lock_guard lock(_mutex);
        processes.swap(_processes);
    }
    for (const auto& [session, pid] : processes)
    {
        ::kill(pid, SIGTERM);
    }
    for (const auto& [session, pid] : processes)
    {
        int waited = 0;
        // With WNOHANG, waitpid gives 0 while the child still runs; its pid (now reaped) or -1
        // ends the loop.
        while (::waitpid(pid, nullptr, WNOHANG) == 0)
        {
            // The count starts anew for each process: 500 polls of 10 ms make 5000, then SIGKILL,
            // after which the blocking waitpid collects the child.
            if (waited >= kTerminateWaitMilliseconds)
            {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
                break;
            }
            ::usleep(10000);
            waited += 10;
        }
    }
}

int DedicatedServerLauncher::FreeUdpPort()
{
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket < 0)
    {
        return 0;
    }
    sockaddr_in address{};
    // sin_port stays 0 from the initialisation, which makes bind choose a free port; getsockname
    // then reads which one it was.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    {
        port = ntohs(address.sin_port);
    }
    ::close(socket);
    // The socket is closed by now, since the server has to bind the same port itself. A failed
    // bind or getsockname leaves 0 here.
    return port;
}

std::vector<std::string> DedicatedServerLauncher::CommandFor(const MatchAllocation& allocation,
                                                             int port) const
{
    std::vector<std::string> command = {_options.program.string(),
                                        "-port",
                                        std::to_string(port),
                                        "-listen-address",
                                        "127.0.0.1",
                                        "-server-id",
                                        allocation.session,
                                        "-session",
                                        allocation.session,
                                        "-host-id",
                                        "local-services",
                                        "-orchestrator-address",
                                        _options.orchestratorAddress,
                                        "-session-directory",
                                        _options.directoryAddress,
                                        "-enable-bots",
                                        "true"};
    // Extra arguments come last, after the fixed option and value pairs.
    command.insert(command.end(), _options.extraArguments.begin(), _options.extraArguments.end());
    return command;
}

void DedicatedServerLauncher::Launch(const MatchAllocation& allocation)
{
    Reap();
    const int port = FreeUdpPort();
    if (port == 0)
    {
        throw std::runtime_error("no free UDP port for the match " + allocation.session);
    }
    // argv will point into these strings, so the vector must stay alive and unchanged until
    // posix_spawn has returned.
    const auto command = CommandFor(allocation, port);
    std::vector<char*> argv;
    for (const auto& argument : command)
    {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // The log folder is made with the first server, so a run without matches leaves none behind.
    std::error_code error;
    std::filesystem::create_directories(_options.logFolder, error);
    if (error)
    {
        throw std::runtime_error("the server log folder " + _options.logFolder.string() + ": " +
                                 error.message());
    }
    const std::string log = (_options.logFolder / (allocation.session + ".log")).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // O_TRUNC starts the log afresh when a file of the same session name is already there.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // File actions run in the order they were added, so stdout is already the log when stderr is
    // made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The services block their stop signals for sigwait; the server must get them again.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    // The mask takes effect only with the POSIX_SPAWN_SETSIGMASK flag set below; without both, the
    // child would inherit the blocked signals and SIGTERM from End would stay pending.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    // posix_spawn returns the error number itself; argv[0] is used as a path, without a search of
    // PATH.
    const int failed = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
    {
        throw std::runtime_error("the match server " + _options.program.string() + " could not be started");
    }
    std::lock_guard lock(_mutex);
    // Recorded only after a successful spawn, so a pid of -1 never gets into the map, where kill
    // would take it for every process it may signal.
    _processes[allocation.session] = pid;
}

void DedicatedServerLauncher::End(const std::string& session)
{
    Reap();
    std::lock_guard lock(_mutex);
    const auto found = _processes.find(session);
    // The entry is kept after the signal, because the child still has to be reaped. Until then its
    // pid cannot be reused, so the signal cannot reach an unrelated process.
    if (found != _processes.end())
    {
        ::kill(found->second, SIGTERM);
    }
}

std::vector<std::string> DedicatedServerLauncher::Running()
{
    Reap();
    std::lock_guard lock(_mutex);
    std::vector<std::string> sessions;
    for (const auto& [session, pid] : _processes)
    {
        sessions.push_back(session);
    }
    return sessions;
}

void DedicatedServerLauncher::Reap()
{
    std::lock_guard lock(_mutex);
    for (auto process = _processes.begin(); process != _processes.end();)
    {
        // Waits for the recorded pid and not for -1, so other children of this program keep their
        // exit status for whoever waits for them.
        if (::waitpid(process->second, nullptr, WNOHANG) == process->second)
        {
            // erase returns the next entry; advancing an erased iterator would be undefined.
            process = _processes.erase(process);
        }
        else
        {
            ++process;
        }
    }
}

} // namespace Vantrel::LocalServices

// vantrel-local-services: the game's backend services for development and a single machine. See
// LocalServicesArguments::Usage and the README's "Local services" section.
#include "platform/engine/Application.h"
#include "tools/localservices/DedicatedServerLauncher.h"
#include "tools/localservices/LocalObjectStore.h"
#include "tools/localservices/LocalServicesArguments.h"
#include "tools/localservices/LocalServicesServer.h"
#include "tools/localservices/ScenarioError.h"
#include "tools/localservices/ScenarioReader.h"
#include "tools/localservices/StateFileError.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <unistd.h>

#ifndef VANTREL_DEFAULT_SERVER_PROGRAM
// The guards let a build supply its own default for either macro; these values hold only where it
// does not.
#define VANTREL_DEFAULT_SERVER_PROGRAM "vantrel-server"
#endif
#ifndef VANTREL_DEFAULT_SCENARIO
#define VANTREL_DEFAULT_SCENARIO "content/localservices/default.json"
#endif

int main(int argc, char** argv)
{
    using namespace Vantrel;
    using namespace Vantrel::LocalServices;

    // Declared outside the try so that the parsed values stay in reach of the rest of main.
    LocalServicesArguments arguments;
    try
    {
        arguments = LocalServicesArguments::Parse(std::vector<std::string>(argv + 1, argv + argc),
                                                  VANTREL_DEFAULT_SCENARIO, VANTREL_DEFAULT_SERVER_PROGRAM);
    }
    catch (const std::invalid_argument& error)
    {
        std::cerr << "vantrel-local-services: " << error.what() << "\n";
        // Status 2 marks a refused command line; the handlers at the end of main return 1.
        return 2;
    }
    if (arguments.help)
    {
        std::cout << LocalServicesArguments::Usage();
        return 0;
    }
    if (arguments.version)
    {
        std::cout << "vantrel-local-services " << Platform::Application::Version() << "\n";
        return 0;
    }

    // The stop signals are taken by sigwait below, in this thread; the server's threads inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before the server is made, because a thread takes its signal mask from the thread
    // that creates it. A thread made earlier would leave the signals open, and their default
    // action would end the process without a shutdown.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared ahead of the server and the object store, which are both handed print, so it is
    // destroyed after them.
    std::mutex outputMutex;
    const auto print = [&outputMutex](const std::string& line)
    {
        std::lock_guard lock(outputMutex);
        // The line and its newline go out in one write under the lock, and the flush lets a reader
        // on a pipe see the line at once.
        std::fputs((line + "\n").c_str(), stdout);
        std::fflush(stdout);
    };

    try
    {
        auto scenario = ScenarioReader::ReadFile(arguments.scenario);
        ScriptedBackend::ServerOptions listen;
        listen.host = arguments.listen;
        listen.port = arguments.port;
        // A single entry, so AdditionalPorts().front() below is the orchestrator's port.
        listen.additionalPorts = {arguments.orchestratorPort};
        // Made before the services, so that it outlives their handlers, which call it.
        std::optional<DedicatedServerLauncher> launcher;
        LocalServicesServer server(std::move(scenario), arguments.state, listen, print,
                                   arguments.directoryPort);
        print("scenario " + arguments.scenario.string());
        print(arguments.state ? "state " + arguments.state->string() : std::string("state in memory only"));
        // access does not search PATH: a name without a folder is looked for in the working
        // directory. When the check fails the other services still run.
        if (::access(arguments.serverProgram.c_str(), X_OK) == 0)
        {
            DedicatedServerLauncher::Options options;
            options.program = arguments.serverProgram;
            options.orchestratorAddress =
                "http://" + arguments.listen + ":" + std::to_string(server.AdditionalPorts().front());
            // Both addresses use the ports the server reports, not the ones in the arguments.
            options.directoryAddress = arguments.listen + ":" + std::to_string(server.DirectoryPort());
            // Without a folder in the arguments the process id names one: process 4321 gets
            // vantrel-match-servers-4321 under the temporary folder, apart from another running
            // instance's.
            options.logFolder = !arguments.serverLogs.empty()
                                    ? arguments.serverLogs
                                    : std::filesystem::temp_directory_path() /
                                          ("vantrel-match-servers-" + std::to_string(::getpid()));
            // The launcher has to exist before EnableMatchmaking, which is handed a reference to
            // it.
            launcher.emplace(options);
            server.EnableMatchmaking(MatchmakingQueue::Options{}, *launcher);
            print("matchmaking with " + arguments.serverProgram.string() + ", server logs in " +
                  options.logFolder.string());
        }
        else
        {
            print("matchmaking off: no server program at " + arguments.serverProgram.string());
        }
        print("orchestrator on " + arguments.listen + ":" + std::to_string(server.AdditionalPorts().front()));
        print("session directory on " + arguments.listen + ":" + std::to_string(server.DirectoryPort()));
        LocalObjectStore::Options storeOptions;
        storeOptions.listen = arguments.listen;
        storeOptions.port = arguments.storagePort;
        storeOptions.folder = arguments.storage;
        storeOptions.log = print;
        // Made after the server, so it is destroyed before it when the block is left.
        LocalObjectStore store(std::move(storeOptions));
        print(arguments.storage ? "objects in " + arguments.storage->string()
                                : std::string("objects in memory only"));
        print("object store on " + arguments.listen + ":" + std::to_string(store.Port()));
        // Last: a caller waiting for this line finds every service up.
        print("listening on " + server.Address());
        int signal = 0;
        // main waits here until one of the two blocked signals arrives, and signal then holds its
        // number.
        sigwait(&stopSignals, &signal);
        print("stopping on signal " + std::to_string(signal));
        server.Shutdown();
    }
    catch (const ScenarioError& error)
    {
        // Handlers are tried from the top, so the two specific errors stand before std::exception.
        std::cerr << "vantrel-local-services: the scenario is refused: " << error.what() << "\n";
        return 1;
    }
    catch (const StateFileError& error)
    {
        std::cerr << "vantrel-local-services: " << error.what() << "\n";
        return 1;
    }
    catch (const std::exception& error)
    {
        std::cerr << "vantrel-local-services: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

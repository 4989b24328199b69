#pragma once

#include <filesystem>
#include <ostream>

namespace Vantrel::Platform
{
class Engine;
}

namespace Vantrel::Platform::Content
{
class ContentSystem;
}

namespace Vantrel::App
{

// The player's client from its title: the backend of the deployment file (ClientDeployment; its only stage's
// frontend, orchestrator, server-status document and storage), the platform's local services for sign-in and
// the cloud-services check (a guest kept in the data folder, analytics, crash reports, messaging and ads that
// go nowhere), the frontend client and the account manager, the screens of the start handed their services
// (FrontScreenServices), the out-of-game scenes each with its UI root (OutOfGameUIRoot), and the scene
// manager started at the title as at every start: the server-status check, the content catalogs, then the
// title, which signs the player in and goes on to the lobby. Frames run in the window, a 60th of a second
// each, until it is closed or the game quits. Each screen that comes into view is written on `out` (see
// ScreenLog). A backend that does not answer is the title's own notice, not an error of the program.
class ClientProgram
{
public:
    // A deployment file that is refused, content that does not load, or no window.
    static constexpr int Refused = 1;

    // `deploymentFile` empty: the content folder's.
    ClientProgram(Platform::Engine& engine, Platform::Content::ContentSystem& content,
                  std::filesystem::path deploymentFile, std::ostream& out, std::ostream& err);

    // The exit status: 0 when the window was closed, the game's own when it quit.
    int Run();

private:
    Platform::Engine& _engine;
    Platform::Content::ContentSystem& _content;
    std::filesystem::path _deploymentFile;
    std::ostream& _out;
    std::ostream& _err;
};

} // namespace Vantrel::App

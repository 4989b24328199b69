/*
 * Runs the Dear ImGui frame for the debug tools. Create starts the context and then the SDL2 and
 * OpenGL backends on the window, window events go in through ProcessEvent, and Frame builds and
 * draws one GUI frame. In a release build Create fails with a message and the other methods have
 * empty bodies.
 */
#include "framework/debugtools/DebugGui.h"

#include "framework/debugtools/OptimizeDebuger.h"
#include "framework/tools/CommandLineUtils.h"
#include "platform/render/gl/Window.h"

#if VANTREL_DEVELOPMENT_BUILD
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#endif

namespace Vantrel::Tools
{

std::unique_ptr<DebugGui> DebugGui::Create(Platform::Window& window, std::string& error)
{
#if VANTREL_DEVELOPMENT_BUILD
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        error = "the headless build has no debug GUI";
        return nullptr;
    }
    std::unique_ptr<DebugGui> gui(new DebugGui(window));
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // no imgui.ini next to the program
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window.Native(), window.NativeContext()) ||
        !ImGui_ImplOpenGL3_Init("#version 330 core"))
    {
        error = "the debug GUI could not start on this window";
        ImGui::DestroyContext();
        return nullptr;
    }
    // Set only once both backends run. On the failure path the context is already destroyed, so
    // the destructor must skip its shutdown.
    gui->_started = true;
    return gui;
#else
    (void)window;
    error = "release builds have no debug GUI";
    return nullptr;
#endif
}

DebugGui::~DebugGui()
{
#if VANTREL_DEVELOPMENT_BUILD
    if (_started)
    {
        // The backends go before the context because their shutdown still uses it.
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
#endif
}

void DebugGui::ProcessEvent(const SDL_Event& event)
{
#if VANTREL_DEVELOPMENT_BUILD
    ImGui_ImplSDL2_ProcessEvent(&event);
#else
    (void)event;
#endif
}

void DebugGui::Frame()
{
#if VANTREL_DEVELOPMENT_BUILD
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Widgets may only be issued between NewFrame and Render, so the debugger and the panels draw
    // here, panels in the order they were added.
    if (VTDebug::OptimizeDebuger* debugger = VTDebug::OptimizeDebuger::Current())
    {
        debugger->OnGUI();
    }
    for (const Panel& panel : _panels)
    {
        panel();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    ++_frames;
#endif
}

} // namespace Vantrel::Tools

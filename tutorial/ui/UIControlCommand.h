#pragma once

#include "framework/ui/UIManager.h"
#include "tutorial/TutorialCommand.h"

namespace Vantrel::UI::Tutorial
{
template <class T> class ITutorialUIOf;
} // namespace Vantrel::UI::Tutorial

namespace Vantrel::Engine::Tutorial
{

// A command that drives a tutorial screen with data of the interface T: UIControlCommand<T> is what the
// screen sees, UIControlCommand<TScreen, T> opens the screen class TScreen and completes when it is done.
template <class... Args> class UIControlCommand;

template <class T> class UIControlCommand<T> : public TutorialCommand
{
public:
    // The data the screen reads.
    virtual const T& Parameter() const = 0;
    // The screen's report that its work is done.
    virtual void OnUIFinished() = 0;
};

template <class TScreen, class T> class UIControlCommand<TScreen, T> : public UIControlCommand<T>
{
public:
    bool RemainUIAfterFinished() const { return _remainUIAfterFinished; }
    void SetRemainUIAfterFinished(bool remain) { _remainUIAfterFinished = remain; }

    // Opens the screen and hands it this command; without the screen the command completes at once.
    void Execute() override
    {
        TutorialCommand::Execute();
        Core::UIManager* screens = Core::UIManager::Current();
        TScreen* screen = screens != nullptr ? screens->OpenUI<TScreen>() : nullptr;
        if (screen == nullptr)
        {
            this->SetCompleted(true);
            return;
        }
        UI::Tutorial::ITutorialUIOf<T>& tutorialScreen = *screen;
        tutorialScreen.Initialize(*this);
        tutorialScreen.ExecuteUI();
    }
    // Closes the screen unless it stays, then completes.
    void OnUIFinished() override
    {
        if (!_remainUIAfterFinished)
        {
            if (Core::UIManager* screens = Core::UIManager::Current())
            {
                screens->CloseUI<TScreen>();
            }
        }
        this->SetCompleted(true);
    }

private:
    bool _remainUIAfterFinished = false;
};

} // namespace Vantrel::Engine::Tutorial

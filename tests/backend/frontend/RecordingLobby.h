/*
 * Stands in for the lobby screen and appends a line to a test's journal on each redraw, while the
 * other lobby calls do nothing.
 */
#pragma once

#include "framework/ui/IBaseUI.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "platform/engine/Behaviour.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// A lobby hub screen that writes each redraw to the journal.
class RecordingLobby final : public Platform::Behaviour, public Core::IBaseUI, public UI::ILobbyUI
{
public:
    Core::UILayerType LayerType() const override { return _layer; }
    void SetLayerType(Core::UILayerType layerType) override { _layer = layerType; }
    void Open() override {}
    void SetOnGameModeUpdated(GameModeCallback) override {}
    void Refresh() override
    {
        if (journal != nullptr)
        {
            journal->push_back("Lobby.Refresh");
        }
    }

    // Not owned and null at first; redraws go unrecorded until it is set, and the list must
    // outlive them.
    std::vector<std::string>* journal = nullptr;

private:
    Core::UILayerType _layer = Core::UILayerType::Center;
};

} // namespace Vantrel::Engine::Testing

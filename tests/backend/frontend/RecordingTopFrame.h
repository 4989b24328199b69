/*
 * Stands in for the top frame and appends its redraws and its show and hide requests to a test's
 * journal, so their order against other recorders can be compared.
 */
#pragma once

#include "framework/ui/IBaseUI.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/engine/Behaviour.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// A top-frame screen that writes each redraw to the journal.
class RecordingTopFrame final : public Platform::Behaviour, public Core::IBaseUI, public UI::ITopFrameUI
{
public:
    Core::UILayerType LayerType() const override { return _layer; }
    void SetLayerType(Core::UILayerType layerType) override { _layer = layerType; }
    void Refresh() override
    {
        if (journal != nullptr)
        {
            journal->push_back("TopFrame.Refresh");
        }
    }
    void SetShown(bool shown) override
    {
        if (journal != nullptr)
        {
            journal->push_back(shown ? "TopFrame.Show" : "TopFrame.Hide");
        }
    }

    // Not owned and null at first; calls go unrecorded until it is set, and the list must outlive
    // them.
    std::vector<std::string>* journal = nullptr;

private:
    Core::UILayerType _layer = Core::UILayerType::Top;
};

} // namespace Vantrel::Engine::Testing

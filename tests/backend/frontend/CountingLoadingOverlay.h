#pragma once

#include "session/launcher/ICommonLoadingUI.h"

namespace Vantrel::Engine::Testing
{

// The loading overlay as the time attack's hand-over closes it: counts.
class CountingLoadingOverlay final : public UI::ICommonLoadingUI
{
public:
    void Open() override { ++opened; }
    void Close() override { ++closed; }
    int opened = 0;
    int closed = 0;
};

} // namespace Vantrel::Engine::Testing

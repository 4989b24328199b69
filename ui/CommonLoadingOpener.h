#pragma once

#include "match/core/ui/ICommonLoadingUI.h"
#include "session/launcher/ICommonLoadingUI.h"

namespace Vantrel::UI
{

// The lower layers' way to the loading overlay: the launcher's and the sign-in's views of it.
class CommonLoadingOpener final : public ICommonLoadingUI, public Engine::ICommonLoadingUI
{
public:
    void Open() override;
    void Close() override;
};

} // namespace Vantrel::UI

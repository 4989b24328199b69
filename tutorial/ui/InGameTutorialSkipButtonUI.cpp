/*
 * Connects the skip button to the shared skip question in Awake and disconnects it in OnDestroy;
 * the skipping itself is left to InGameTutorialExit.
 */
#include "tutorial/ui/InGameTutorialSkipButtonUI.h"

#include "tutorial/ui/InGameTutorialExit.h"

namespace Vantrel::UI::Tutorial
{

InGameTutorialSkipButtonUI::InGameTutorialSkipButtonUI(const InGameTutorialSkipButtonUI& other)
    : Cloneable(other), Core::IBaseUI(other), _btnSkip(other._btnSkip), _layerType(other._layerType)
{
}

void InGameTutorialSkipButtonUI::Awake()
{
    if (Platform::Button* skip = _btnSkip.Get())
    {
        skip->OnClick().AddListener([this] { OnClickSkip(); });
    }
}

void InGameTutorialSkipButtonUI::OnDestroy()
{
    if (Platform::Button* skip = _btnSkip.Get())
    {
        // Clears every listener on the button, including ones added by other code.
        skip->OnClick().RemoveAllListeners();
    }
}

void InGameTutorialSkipButtonUI::OnClickSkip()
{
    InGameTutorialExit::AskToSkip();
}

} // namespace Vantrel::UI::Tutorial

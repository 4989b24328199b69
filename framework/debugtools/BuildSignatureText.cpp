/*
 * Fills the text once, when the component wakes; with no signature object set it reads just
 * "PROD|".
 */
#include "framework/debugtools/BuildSignatureText.h"

#include "platform/ui/Text.h"

namespace Vantrel::Core
{

void BuildSignatureText::Awake()
{
    if (Platform::Text* text = _text.Get())
    {
        text->SetText(std::string("PROD") + "|" +
                      (_buildSignature ? _buildSignature->Signature : std::string()));
    }
}

} // namespace Vantrel::Core

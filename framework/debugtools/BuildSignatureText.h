#pragma once

#include "framework/debugtools/BuildSignatureObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <memory>

namespace Vantrel::Platform
{
class Text;
}

namespace Vantrel::Core
{

// Prints "PROD|" and the build's signature into its text when it wakes.
class BuildSignatureText : public Platform::Behaviour
{
public:
    void SetText(Platform::Text* text) { _text = text; }
    void SetBuildSignature(std::shared_ptr<const BuildSignatureObject> signature)
    {
        _buildSignature = std::move(signature);
    }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Text> _text;
    std::shared_ptr<const BuildSignatureObject> _buildSignature;
};

} // namespace Vantrel::Core

#pragma once

#include "platform/engine/IAssetResolver.h"

namespace Vantrel::Platform::Content
{

// The engine's asset resolver as the content layer gives it: the assets the current content system has
// loaded (and not released), found by kind and address as ContentAssetKinds loads them. Every content
// system puts one into its engine's service slot.
class ContentAssetResolver final : public IAssetResolver
{
public:
    Found Find(AssetKind kind, std::string_view address) const override;
};

} // namespace Vantrel::Platform::Content

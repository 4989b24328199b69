#pragma once

#include "platform/engine/Object.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

// Finds the networked session's runner for code that is not handed one.
struct SessionRunnerLookup
{
    // The session runner among the objects of the loaded scenes (the persistent scene included), or null.
    static Platform::Net::NetworkRunner* Find()
    {
        return Platform::Object::FindObjectOfType<Platform::Net::NetworkRunner>(true);
    }
};

} // namespace Vantrel::Engine

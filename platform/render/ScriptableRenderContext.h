#pragma once

namespace Vantrel::Platform
{

class CommandBuffer;
class CommandBufferPool;
class IRenderBackend;
class ShaderGlobals;

// The context a camera's passes record into: it runs a command list at once, writing its global values into
// the engine's ShaderGlobals and handing every command to the backend, and lends the pipeline's pool of
// command lists.
class ScriptableRenderContext
{
public:
    ScriptableRenderContext(IRenderBackend& backend, ShaderGlobals& globals, CommandBufferPool& pool)
        : _backend(backend), _globals(globals), _pool(pool)
    {
    }

    void ExecuteCommandBuffer(const CommandBuffer& buffer);

    CommandBufferPool& Pool() { return _pool; }
    IRenderBackend& Backend() { return _backend; }
    ShaderGlobals& Globals() { return _globals; }

private:
    IRenderBackend& _backend;
    ShaderGlobals& _globals;
    CommandBufferPool& _pool;
};

} // namespace Vantrel::Platform

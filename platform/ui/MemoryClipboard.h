#pragma once

#include "platform/ui/IClipboard.h"

#include <string>

namespace Vantrel::Platform
{

// A clipboard that keeps its text in memory: the system clipboard of a process without a window.
class MemoryClipboard final : public IClipboard
{
public:
    void SetText(const std::string& text) override { _text = text; }
    std::string GetText() const override { return _text; }

private:
    std::string _text;
};

} // namespace Vantrel::Platform

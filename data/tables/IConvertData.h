#pragma once

namespace Vantrel::Engine::Data
{

// A loaded data asset that copies itself into its run-time store.
class IConvertData
{
public:
    virtual ~IConvertData() = default;
    virtual void ConvertToData() = 0;
};

} // namespace Vantrel::Engine::Data

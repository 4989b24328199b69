#pragma once

#include <unistd.h>

namespace Vantrel::Engine::UserLevelEditor
{

// An open file descriptor of a level file being read, closed when it goes.
class LevelFileDescriptor
{
public:
    explicit LevelFileDescriptor(int descriptor) : _descriptor(descriptor) {}
    ~LevelFileDescriptor()
    {
        if (_descriptor >= 0)
        {
            ::close(_descriptor);
        }
    }
    LevelFileDescriptor(const LevelFileDescriptor&) = delete;
    LevelFileDescriptor& operator=(const LevelFileDescriptor&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

} // namespace Vantrel::Engine::UserLevelEditor

#pragma once

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// An ordered list (the beams, the teleport pairs, the checkpoint order) before an edit and after it.
template <class T> struct ListChange
{
    std::vector<T> Before;
    std::vector<T> After;
};

} // namespace Vantrel::Engine::UserLevelEditor

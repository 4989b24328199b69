#pragma once

namespace Vantrel::Platform::Content
{

// How the locations of several keys are combined.
enum class MergeMode
{
    None = 0,         // same as UseFirst
    UseFirst = 1,     // the locations of the first key that has any
    Union = 2,        // every location of any key, each once, in order of first appearance
    Intersection = 3, // the locations every key has, in the order of the first key
};

} // namespace Vantrel::Platform::Content

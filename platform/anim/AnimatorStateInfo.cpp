/*
 * Hashes the given text once and accepts a match with either stored hash.
 */
#include "platform/anim/AnimatorStateInfo.h"

#include "platform/anim/Animator.h"

namespace Vantrel::Platform
{

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

} // namespace Vantrel::Platform

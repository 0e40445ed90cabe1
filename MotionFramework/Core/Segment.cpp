/*
 * Compares shared pointers to segments through isEqual instead of by address, with a constant hash
 * that agrees with it.
 */
#include "MotionFramework/Core/Segment.h"

#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

bool operator==(const std::shared_ptr<Segment>& left, const std::shared_ptr<Segment>& right)
{
    DoThrowCheck(left != NULL);
    return left->isEqual(right);
}

std::size_t hash_value(const std::shared_ptr<Segment>&)
{
    return 1;
}

} // namespace Orbel::MotionFramework

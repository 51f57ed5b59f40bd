/*
 * Raises the out-of-range error for a space value that matches no enumerator.
 */
#include "framework/tweening/TransformSpace.h"

#include <stdexcept>
#include <string>

namespace Brisklet::Tavoro::Common::Snapshotting {

void ThrowSpaceOutOfRange(const char* parameter, TransformSpace value) {
    // A null parameter adds no prefix, while "space" puts "space: " before the message.
    std::string name = parameter ? std::string(parameter) + ": " : std::string();
    throw std::out_of_range(name + "TransformSpace is out of range with a value of " +
                            std::to_string(static_cast<int>(value)));
}

}  // namespace Brisklet::Tavoro::Common::Snapshotting

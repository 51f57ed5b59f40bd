#pragma once
// The space a transform value is read or written in.
namespace Brisklet::Tavoro::Common::Snapshotting {

enum class TransformSpace : int {
    World = 0,  ///< world position and rotation; accumulated scale when capturing
    Self = 1,   ///< relative to the parent; local scale
};

/// Throws std::out_of_range naming parameter (when given) and carrying value.
[[noreturn]] void ThrowSpaceOutOfRange(const char* parameter, TransformSpace value);

}  // namespace Brisklet::Tavoro::Common::Snapshotting

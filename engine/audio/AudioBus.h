#pragma once
// The mixer's buses: every voice plays on one, and each bus has its own gain and mute.
namespace Engine {

/// A group of voices sharing a gain and a mute switch.
enum class AudioBus { Music, Effects };

/// Number of buses.
inline constexpr int AudioBusCount = 2;

}  // namespace Engine

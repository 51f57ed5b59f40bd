#pragma once
// A marker record without data: the win screen's button was pressed. Sent by WinCanvas; heard by
// CoinManager and GameAudioListener.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the win screen's button was pressed.
struct NextLevelButtonClickedEvent {};

}  // namespace Brisklet::Game

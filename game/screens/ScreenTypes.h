#pragma once
// Registers the game's screens, world canvases, coin pulse, settings, onboarding and HUD feedback and
// the configuration module with the content type registry. Call after the engine, UI and flow registrations
// (the screens inherit their entries).
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers MainCanvas (moveCanvas), GameCanvas (prices, factor, labels, images, sizeButton; the three buy
/// actions), WinCanvas (nextLevelButton), DieCanvas (tryAgainButton), SellCanvas and UpgradeCanvas (target,
/// panels, growthRate), ImageAnimation (coinImage), GameConfig (Shared), SharedConfiguration,
/// PlayStartBlocker, SettingsPanel (panel, pauseWhileOpen; Open, Close), SettingsToggle (setting, caption,
/// label, colours) with the GameSetting enum, OnboardingHand (joystick, hand, slide), LevelNumberText
/// (levelText, prefix) and CoinGainPopup (popupText, duration, rise).
void RegisterScreenTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game

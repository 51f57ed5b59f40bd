/*
 * Adds the game's screen components to the content type registry by calling the static
 * RegisterType of one class after another, all on the same registry. Nothing is described here:
 * the field names, required marks and callable methods live in each class's own RegisterType, and
 * the GameSetting enum arrives through SettingsToggle. Several of those entries inherit
 * Engine::Behaviour or the menu base, which is why those must already be in the registry when this
 * runs. A new screen component needs both its include and a call in this function before content
 * can name it.
 */
#include "game/screens/ScreenTypes.h"

#include "game/screens/CoinGainPopup.h"
#include "game/screens/DieCanvas.h"
#include "game/screens/GameCanvas.h"
#include "game/screens/GameConfig.h"
#include "game/screens/HoneyRemainingBar.h"
#include "game/screens/ImageAnimation.h"
#include "game/screens/LevelNumberText.h"
#include "game/screens/MainCanvas.h"
#include "game/screens/MainScreenOnLevelLoad.h"
#include "game/screens/OnboardingHand.h"
#include "game/screens/PadHint.h"
#include "game/screens/PlayStartBlocker.h"
#include "game/screens/QualityLabel.h"
#include "game/screens/SellCanvas.h"
#include "game/screens/SettingsPanel.h"
#include "game/screens/SettingsToggle.h"
#include "game/screens/StingFlash.h"
#include "game/screens/UpgradeCanvas.h"
#include "game/screens/WinCanvas.h"
#include "game/screens/WinConfetti.h"

namespace Brisklet::Game {

void RegisterScreenTypes(Engine::TypeRegistry& registry) {
    MainCanvas::RegisterType(registry);
    MainScreenOnLevelLoad::RegisterType(registry);
    GameCanvas::RegisterType(registry);
    WinCanvas::RegisterType(registry);
    DieCanvas::RegisterType(registry);
    SellCanvas::RegisterType(registry);
    UpgradeCanvas::RegisterType(registry);
    ImageAnimation::RegisterType(registry);
    Core::GameConfig::RegisterType(registry);
    PlayStartBlocker::RegisterType(registry);
    SettingsPanel::RegisterType(registry);
    SettingsToggle::RegisterType(registry);
    QualityLabel::RegisterType(registry);
    OnboardingHand::RegisterType(registry);
    LevelNumberText::RegisterType(registry);
    CoinGainPopup::RegisterType(registry);
    HoneyRemainingBar::RegisterType(registry);
    StingFlash::RegisterType(registry);
    WinConfetti::RegisterType(registry);
    PadHint::RegisterType(registry);
}

}  // namespace Brisklet::Game

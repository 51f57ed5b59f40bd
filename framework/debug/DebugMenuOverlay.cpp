#include "framework/debug/DebugMenuOverlay.h"

#if HONEY_DEVELOPMENT_BUILD && HONEY_IMGUI
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "engine/ui/Canvas.h"
#include "framework/debug/DebugMenu.h"

namespace Brisklet::Tavoro::Common {

namespace {

using Action = void (DebugMenu::*)();

struct ActionButton {
    const char* label;
    Action action;
};

constexpr int ActionRows = 6;
constexpr float WidthInFontSizes = 18.0f;
constexpr float TopInDisplayHeights = 0.3f;

bool FullWidthButton(const char* label) {
    return ImGui::Button(label, ImVec2(-FLT_MIN, 0.0f));
}

/// The window stands in for the menu template's canvas controls, which would otherwise show (and
/// take presses) beside it.
void HideTemplateControls(DebugMenu& menu) {
    if (Engine::Canvas* canvas = menu.GetComponent<Engine::Canvas>()) canvas->SetEnabled(false);
}

}  // namespace

void DebugMenuOverlay::Draw() {
    for (DebugMenu* menu : DebugMenu::LiveMenus()) {
        if (!menu->isActiveAndEnabled()) continue;
        DrawMenu(*menu);  // may close the menu: the list is not read again
        return;
    }
}

void DebugMenuOverlay::DrawMenu(DebugMenu& menu) {
    HideTemplateControls(menu);
    Engine::Dropdown* dropdown = menu.levelDropdown.get();
    const int levels = dropdown != nullptr ? static_cast<int>(dropdown->options.size()) : 0;
    const int levelRows = (levels + LevelsPerRow - 1) / LevelsPerRow;
    const ImGuiStyle& style = ImGui::GetStyle();
    // Sized from its rows rather than auto-fitted: ImGui hides an auto-fitting window for its first
    // frame, and a menu must show on the first frame it is drawn (a screenshot, a fresh renderer).
    const float fitting =
        ImGui::GetFrameHeight() + style.WindowPadding.y * 2.0f + ImGui::GetTextLineHeightWithSpacing() +
        static_cast<float>(levelRows + ActionRows) * ImGui::GetFrameHeightWithSpacing() - style.ItemSpacing.y;
    // A little below the middle, over the game rather than its top bar, raised as far as a long
    // level list needs to fit; a list longer than the display scrolls.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float height = std::min(fitting, display.y);
    const float top = std::max(0.0f, std::min(display.y * TopInDisplayHeights, display.y - height));
    ImGui::SetNextWindowPos(ImVec2(display.x * 0.5f, top), ImGuiCond_Appearing, ImVec2(0.5f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(ImGui::GetFontSize() * WidthInFontSizes, height), ImGuiCond_Always);
    // Chosen actions run after the window is finished: one may load a level, and the menu with it may go.
    Action chosen = nullptr;
    constexpr ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin(WindowName, nullptr, flags)) {
        ImGui::TextUnformatted("Level");
        const float cell =
            (ImGui::GetContentRegionAvail().x - style.ItemSpacing.x * (LevelsPerRow - 1)) / LevelsPerRow;
        for (int i = 0; i < levels; ++i) {
            if (i % LevelsPerRow != 0) ImGui::SameLine();
            const bool selected = dropdown->value() == i;
            if (ImGui::Selectable(dropdown->options[i].c_str(), selected, 0,
                                  ImVec2(cell, ImGui::GetFrameHeight())))
                dropdown->SetValue(i);
        }
        char label[64];
        std::snprintf(label, sizeof label, "Load level %s###Load level",
                      levels > 0 ? dropdown->options[dropdown->value()].c_str() : "-");
        const ActionButton buttons[ActionRows] = {
            {label, &DebugMenu::LoadLevelWithIndex},
            {"Next level", &DebugMenu::LoadNextLevel},
            {"Reload level", &DebugMenu::ReloadCurrentLevel},
            {DebugMenu::UIEnabled() ? "Hide UI###Toggle UI" : "Show UI###Toggle UI", &DebugMenu::ToggleUI},
            {"Delete saves", &DebugMenu::DeleteSaves},
            {"Close", &DebugMenu::CloseDebugMenu},
        };
        for (const ActionButton& button : buttons)
            if (FullWidthButton(button.label)) chosen = button.action;
    }
    ImGui::End();
    if (chosen == nullptr) return;
    (menu.*chosen)();
    // Showing the UI again enables every canvas; the menu itself is still here after that action.
    if (chosen == &DebugMenu::ToggleUI) HideTemplateControls(menu);
}

}  // namespace Brisklet::Tavoro::Common
#endif

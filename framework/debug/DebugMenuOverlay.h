#pragma once
// The open debug menu drawn with Dear ImGui over the windowed game of development builds: one window with
// the levels of the menu's levelDropdown (choosing one selects that option) and the six actions as
// buttons, each calling the DebugMenu action of the same meaning, as the template's buttons do. It
// stands in for those buttons: while it draws a menu, that menu's own canvas stays disabled. It
// follows the menu: it shows while a DebugMenu is active and enabled, and goes with it.
// A DebugMenu registers Draw as an ImGuiLayer panel while it lives. Release builds and builds without
// ImGui (HONEY_IMGUI unset) have none of it.
//
//   ImGui::NewFrame();
//   Brisklet::Tavoro::Common::DebugMenuOverlay::Draw();   // the open menu, if any
//   ImGui::Render();
#if HONEY_DEVELOPMENT_BUILD && HONEY_IMGUI

namespace Brisklet::Tavoro::Common {

class DebugMenu;

class DebugMenuOverlay {
public:
    /// Title of the ImGui window.
    static constexpr const char* WindowName = "Debug menu";
    /// Levels shown per row of the level list.
    static constexpr int LevelsPerRow = 5;

    /// Draws the oldest live DebugMenu that is active and enabled, if there is one.
    static void Draw();
    /// Draws menu's window; a choice made in it calls menu's action at once.
    static void DrawMenu(DebugMenu& menu);
};

}  // namespace Brisklet::Tavoro::Common
#endif

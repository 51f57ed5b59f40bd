/*
 * Runs registered panel functions inside an ImGui frame and later draws the result over a render
 * target. BuildFrame produces the draw data and Draw consumes it, with _built telling Draw whether
 * the latest BuildFrame got that far. The panel list is shared by the whole process, while each
 * layer has its own ImGui context and makes it current before using it.
 */
#include "engine/render/ImGuiLayer.h"

#if HONEY_DEVELOPMENT_BUILD
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"

namespace Engine {

namespace {

// ImGui's built-in font is 13 px: one step per 800 px of height keeps it readable on tall phone screens.
constexpr float PixelsPerScaleStep = 800.0f;
constexpr float MinimumDeltaSeconds = 1.0f / 1000.0f;  // ImGui asserts on a zero frame time

}  // namespace

std::vector<ImGuiLayer::Panel>& ImGuiLayer::Panels() {
    // Created on first use, so panels can register during static initialisation whatever the order
    // of the source files.
    static std::vector<Panel> panels;
    return panels;
}

void ImGuiLayer::AddPanel(Panel panel) {
    std::vector<Panel>& panels = Panels();
    if (std::find(panels.begin(), panels.end(), panel) == panels.end()) panels.push_back(panel);
}

void ImGuiLayer::RemovePanel(Panel panel) {
    std::erase(Panels(), panel);
}

ImGuiLayer::ImGuiLayer() {
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window placement is the panels' business, not a file in the working folder
    io.LogFilename = nullptr;
    _ready = ImGui_ImplOpenGL3_Init("#version 330 core") && ImGui_ImplOpenGL3_CreateDeviceObjects();
    if (!_ready)
        Log::Error("ImGuiLayer: the OpenGL 3 backend does not start on this context; no panels are drawn");
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(_context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(_context);
}

void ImGuiLayer::ApplyScale(int height) {
    // Rounds to whole steps and never goes below 1: a height of 1920 gives 2.4 and so scale 2,
    // while 360 gives 1.
    const float scale = std::max(1.0f, std::round(static_cast<float>(height) / PixelsPerScaleStep));
    if (scale == _scale) return;
    _scale = scale;
    ImGuiStyle& style = ImGui::GetStyle();
    // ScaleAllSizes multiplies the current sizes, so the style is reset first; otherwise
    // successive scales would compound.
    style = ImGuiStyle();
    ImGui::StyleColorsDark(&style);
    style.ScaleAllSizes(scale);
    ImGui::GetIO().FontGlobalScale = scale;
}

void ImGuiLayer::BuildFrame(int width, int height, float deltaSeconds) {
    // Cleared before the early return, so a skipped frame does not make Draw repeat old windows.
    _built = false;
    if (!_ready || Panels().empty() || width <= 0 || height <= 0) return;
    ImGui::SetCurrentContext(_context);
    ApplyScale(height);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DeltaTime = std::max(deltaSeconds, MinimumDeltaSeconds);
    ImGui::NewFrame();
    // By index: a panel may add or remove panels.
    for (size_t i = 0; i < Panels().size(); ++i) Panels()[i]();
    ImGui::Render();
    _built = true;
}

void ImGuiLayer::Draw(const RenderTarget& target) {
    if (!_built) return;
    ImGui::SetCurrentContext(_context);
    ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr || data->TotalVtxCount == 0) return;
    // The backend draws into whichever framebuffer is bound, so the target has to be bound first.
    target.Bind();
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace Engine
#endif

#pragma once
// Dear ImGui over the finished frame, for development tools (the debug menu, inspectors). Panels are
// plain functions registered process-wide, usually at start-up before any renderer exists; the
// FrameRenderer owns one layer while attached, runs the panels in the frame's BeforeUpdate phase (so
// what a panel does happens before Update, like a UI click) and draws their windows after the canvases.
// While no panel is registered the layer runs no ImGui frame at all. The SDL pointer input reaches the
// layer's ImGui context through PlatformEvents. Release builds (HONEY_DEVELOPMENT_BUILD 0) have no layer.
//
//   void Stats() { ImGui::Begin("Stats"); ImGui::Text("%.0f fps", ImGui::GetIO().Framerate); ImGui::End(); }
//   Engine::ImGuiLayer::AddPanel(&Stats);
#if HONEY_DEVELOPMENT_BUILD
#include <vector>

struct ImGuiContext;

namespace Engine {

class RenderTarget;

class ImGuiLayer {
public:
    /// Issues ImGui calls for one frame (between the layer's NewFrame and Render).
    using Panel = void (*)();

    /// Adds panel to every layer, present and future; adding one twice keeps one.
    static void AddPanel(Panel panel);
    /// Removes panel (nothing if it was not added).
    static void RemovePanel(Panel panel);

    /// Makes an ImGui context with the OpenGL 3 backend on the current GL context, and makes it current.
    ImGuiLayer();
    /// Frees the backend's GPU objects (the GL context must be current) and the ImGui context.
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    /// Runs the panels for a frame of width x height pixels, deltaSeconds after the last one.
    void BuildFrame(int width, int height, float deltaSeconds);
    /// Draws the windows of the last built frame over target (nothing when there are none).
    void Draw(const RenderTarget& target);

private:
    static std::vector<Panel>& Panels();
    void ApplyScale(int height);

    ImGuiContext* _context = nullptr;
    float _scale = 0.0f;
    bool _ready = false;
    bool _built = false;
};

}  // namespace Engine
#endif

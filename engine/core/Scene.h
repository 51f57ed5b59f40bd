#pragma once
// A handle to an open (or once open) scene. Cheap to copy; IsValid turns false
// when the scene is unloaded.
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : _handle(handle) {}

    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    /// Asset path of the scene ("Scenes/Game"), empty for scenes made in code.
    const std::string& path() const;
    /// Position in the build list, or -1.
    int buildIndex() const;
    int handle() const { return _handle; }
    int rootCount() const;
    /// Appends the root objects in order.
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

    bool operator==(const Scene& other) const { return _handle == other._handle; }

private:
    int _handle = 0;
};

}  // namespace Engine

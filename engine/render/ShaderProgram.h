#pragma once
// A linked GLSL program made from vertex and fragment source, with uniform setters by name.
//
//   Engine::ShaderProgram lit(vertexSource, fragmentSource);
//   lit.Use();
//   lit.Set("uViewProjection", viewProjection);
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class ShaderProgram {
public:
    /// Compiles and links; on failure IsValid is false and the compiler's message is logged as an error.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool IsValid() const { return _program != 0; }
    /// The compile or link message of a failed program.
    const std::string& Error() const { return _error; }
    /// Makes this the current program.
    void Use() const;
    /// Location of a uniform, -1 when the program does not use it. Looked up from GL once per name, then
    /// answered from a small table (a query is a round trip to the GPU process in the browser).
    int Location(const char* uniformName) const;

    void Set(const char* uniformName, int value) const;
    void Set(const char* uniformName, float value) const;
    void Set(const char* uniformName, Vector2 value) const;
    void Set(const char* uniformName, Vector3 value) const;
    void Set(const char* uniformName, Color value) const;
    void Set(const char* uniformName, const Matrix4& value) const;

private:
    struct CachedLocation {
        std::string name;
        int location;
    };

    unsigned _program = 0;
    mutable std::vector<CachedLocation> _locations;
    std::string _error;
};

}  // namespace Engine

/*
 * Builds a GL program from two shader sources and sets its uniforms by name. The constructor
 * compiles, links and keeps either a usable program or 0 with a message in _error. Every setter
 * goes through Location, which remembers the answers in _locations, and then writes to whichever
 * program is current, so Use has to come before Set.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace Engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL's length counts the terminating null; at least one byte is kept so that an empty log
    // still yields a valid string.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    // Returning through c_str cuts the text at the first null, which drops the terminator from the
    // result.
    return text.c_str();
}

GLuint Compile(GLenum stage, std::string_view source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed explicitly because a string_view need not end in a null.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error =
        std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, _error);
    // The fragment stage is skipped after a vertex failure, so _error keeps the vertex message.
    GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, _error) : 0;
    if (fragment != 0) {
        _program = glCreateProgram();
        glAttachShader(_program, vertex);
        glAttachShader(_program, fragment);
        glLinkProgram(_program);
        GLint ok = GL_FALSE;
        glGetProgramiv(_program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            // The log has to be read before the program is deleted.
            _error = "link: " + InfoLog(_program, true);
            glDeleteProgram(_program);
            _program = 0;
        }
    }
    // Once linked, the program no longer needs its shader objects; GL frees those still attached
    // when the program itself goes.
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    if (_program == 0) Log::Error("ShaderProgram: " + _error);
}

ShaderProgram::~ShaderProgram() {
    if (_program != 0) glDeleteProgram(_program);
}

void ShaderProgram::Use() const {
    glUseProgram(_program);
}

int ShaderProgram::Location(const char* uniformName) const {
    // A program sets a dozen names at most, so a linear scan beats hashing; only a first use allocates.
    const std::string_view name(uniformName);
    for (const CachedLocation& cached : _locations) {
        if (cached.name == name) return cached.location;
    }
    const int location = glGetUniformLocation(_program, uniformName);
    // A result of -1 is stored too, so an unused name is also queried only once. The name is
    // copied, so the caller's string need not outlive the call.
    _locations.push_back({std::string(name), location});
    return location;
}

void ShaderProgram::Set(const char* uniformName, int value) const {
    // GL silently ignores a location of -1, so setting a uniform that the shaders do not use has
    // no effect.
    glUniform1i(Location(uniformName), value);
}
void ShaderProgram::Set(const char* uniformName, float value) const {
    glUniform1f(Location(uniformName), value);
}
void ShaderProgram::Set(const char* uniformName, Vector2 value) const {
    glUniform2f(Location(uniformName), value.x, value.y);
}
void ShaderProgram::Set(const char* uniformName, Vector3 value) const {
    glUniform3f(Location(uniformName), value.x, value.y, value.z);
}
void ShaderProgram::Set(const char* uniformName, Color value) const {
    glUniform4f(Location(uniformName), value.r, value.g, value.b, value.a);
}
void ShaderProgram::Set(const char* uniformName, const Matrix4& value) const {
    // GL_FALSE means no transposing: value.m is handed over as column-major data.
    glUniformMatrix4fv(Location(uniformName), 1, GL_FALSE, value.m);
}

}  // namespace Engine

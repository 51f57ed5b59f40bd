/*
 * Manages the GL objects of an offscreen float target: a texture, a framebuffer around it and an
 * optional depth renderbuffer. Allocate creates them from the stored size and format, Release
 * deletes them, and Resize runs both, so the GL names can change whenever the size does.
 */
#include "engine/render/TextureTarget.h"

#include <algorithm>

#include "engine/render/Gl.h"

namespace Engine {

TextureTarget::TextureTarget(int width, int height, Format format, bool withDepthBuffer)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format), _withDepth(withDepthBuffer) {
    Allocate();
}

TextureTarget::~TextureTarget() {
    Release();
}

// Leaves the new framebuffer bound, along with its texture, without touching the viewport; callers
// need Bind before drawing.
void TextureTarget::Allocate() {
    const bool exact = _format == Format::Float32;
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Linear filtering of 32-bit float textures is not guaranteed in OpenGL ES 3.0 or WebGL 2, and
    // blending neighbouring texels would also alter exact values.
    const GLint filter = exact ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, exact ? GL_R32F : GL_R16F, _width, _height, 0, GL_RED,
                 exact ? GL_FLOAT : GL_HALF_FLOAT, nullptr);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (_withDepth) {
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    _complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void TextureTarget::Release() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
    if (_depth != 0) glDeleteRenderbuffers(1, &_depth);
    // Zeroed because Allocate sets it again only for targets with depth.
    _depth = 0;
}

void TextureTarget::Resize(int width, int height) {
    // Clamped before comparing, so a request for 0 x 0 on a 1 x 1 target counts as unchanged.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _width && height == _height) return;
    Release();
    _width = width;
    _height = height;
    Allocate();
}

void TextureTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
}

void TextureTarget::Clear(float value) const {
    Bind();
    // glClear obeys the scissor box and the write masks, so state left by an earlier pass could
    // leave part of the target uncleared. These changes are not undone afterwards.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(value, 0.0f, 0.0f, 0.0f);
    GLbitfield buffers = GL_COLOR_BUFFER_BIT;
    if (_withDepth) {
        glDepthMask(GL_TRUE);
        buffers |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(buffers);
}

void TextureTarget::BindTexture(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, _texture);
}

}  // namespace Engine

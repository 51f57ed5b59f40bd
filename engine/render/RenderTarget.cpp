/*
 * Owns a framebuffer with a colour texture and an optional depth renderbuffer, and moves its
 * pixels to other framebuffers or to memory. The constructor and Resize both build the GL objects
 * through Allocate, and Release undoes it; a resize therefore replaces the objects and loses what
 * was drawn. The methods change the context's framebuffer bindings and do not restore them, so a
 * pass calls Bind or Clear on its target right before drawing.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace Engine {

namespace {

struct TextureFormat {
    GLint internalFormat;
    GLenum format;
    GLenum type;
    GLint filter;
};

// Float32 uses nearest sampling because a blend of two depths lies on neither surface: between 2
// and 10, linear filtering could return 6. Rgba8 leaves the switch and shares the return below it,
// so every path yields a format.
TextureFormat FormatOf(RenderTarget::Format format) {
    switch (format) {
        case RenderTarget::Format::Float32:
            return {GL_R32F, GL_RED, GL_FLOAT, GL_NEAREST};
        case RenderTarget::Format::Float16:
            return {GL_R16F, GL_RED, GL_HALF_FLOAT, GL_LINEAR};
        case RenderTarget::Format::Rgba8:
            break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR};
}

const char* NameOf(RenderTarget::Format format) {
    switch (format) {
        case RenderTarget::Format::Float32:
            return "Float32";
        case RenderTarget::Format::Float16:
            return "Float16";
        case RenderTarget::Format::Rgba8:
            break;
    }
    return "Rgba8";
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, Format format, bool withDepthBuffer)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format), _withDepth(withDepthBuffer) {
    // Allocate leaves the new framebuffer bound, and the status query below reads whichever one is
    // bound.
    Allocate();
    // Whether the driver renders into these formats does not change with the size, so this is asked once:
    // the query waits for the GPU (tens of milliseconds in the browser), and resizes would repeat it.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    _complete = status == GL_FRAMEBUFFER_COMPLETE;
    if (!_complete) {
        Log::Error(std::string("RenderTarget: the driver cannot render into a ") + NameOf(_format) +
                   (_withDepth ? " target with depth" : " target") + " (framebuffer status " +
                   std::to_string(status) + ")");
    }
}

RenderTarget::~RenderTarget() {
    Release();
}

// Expects no live objects in the members, since their names are overwritten. The size must already
// be stored and at least 1 x 1. The new buffers hold undefined contents until they are cleared or
// drawn over.
void RenderTarget::Allocate() {
    const TextureFormat format = FormatOf(_format);
    glGenTextures(1, &_colour);
    glBindTexture(GL_TEXTURE_2D, _colour);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, format.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, format.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, format.internalFormat, _width, _height, 0, format.format, format.type,
                 nullptr);
    // Left bound, the texture would be sampled while drawing into it by a shader that never set its
    // own (WebGL refuses such draws).
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour, 0);
    if (_withDepth) {
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
}

// Only _depth is reset, because Allocate fills it just for targets with depth, while the other two
// names are always replaced. After this call the object may only be allocated again or destroyed.
void RenderTarget::Release() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_colour);
    if (_depth != 0) glDeleteRenderbuffers(1, &_depth);
    _depth = 0;
}

void RenderTarget::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Compared after clamping, so asking a 1 x 1 target for 0 x 0 changes nothing. An unchanged
    // size keeps the pixels and leaves the GL bindings alone, which makes calling this every frame
    // cheap.
    if (width == _width && height == _height) return;
    Release();
    _width = width;
    _height = height;
    Allocate();
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
}

void RenderTarget::Clear(Color color) const {
    Bind();
    // glClear obeys the scissor box and the write masks, and several RenderState modes leave depth
    // writes off; without these resets old depth values could survive into the new frame. The
    // changed state stays in force afterwards.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(_withDepth ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
}

void RenderTarget::BindTexture(int unit) const {
    // The unit stays active, so a later glBindTexture acts on it until another unit is selected.
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, _colour);
}

void RenderTarget::ReadPixels(Bitmap& image) const {
    if (image.Width() != _width || image.Height() != _height) image = Bitmap(_width, _height);
    // Only the read binding moves, so drawing continues into the current target. glReadPixels into
    // memory waits until the GPU has finished drawing these pixels.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // RGBA rows are width * 4 bytes, a multiple of 4 at any width (3 pixels take 12), so the rows
    // arrive without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    // GL returns the bottom row first, while the bitmap keeps the top row first.
    image.FlipVertically();
}

void RenderTarget::BlitToScreen(int screenWidth, int screenHeight) const {
    Blit(0, screenWidth, screenHeight);
}

void RenderTarget::BlitTo(const RenderTarget& destination) const {
    Blit(destination._framebuffer, destination._width, destination._height);
}

// Stretches the whole colour buffer over the given size without keeping the aspect ratio: from 180
// x 320 to 360 x 640, each source pixel covers about 2 x 2. Framebuffer 0 is the context's own,
// which is how BlitToScreen reaches the window.
void RenderTarget::Blit(unsigned drawFramebuffer, int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Sets both the read and draw bindings back to the default framebuffer, so even the
    // destination of BlitTo must be bound again before more is drawn into it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Engine

/*
 * Owns one GL texture name: both constructors create and configure it in the initialiser list,
 * then fill level 0, and the destructor deletes it. Uploads go through the GL_TEXTURE_2D binding
 * of the active unit, so constructing or updating a texture replaces what was bound there.
 */
#include "engine/render/Texture.h"

#include "engine/render/Gl.h"

namespace Engine {

namespace {

GLuint MakeTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

Texture::Texture(const Bitmap& image) : _texture(MakeTexture()) {
    Update(image);
}

Texture::Texture(int width, int height, const std::vector<std::uint8_t>& coverage)
    : _texture(MakeTexture()), _width(width), _height(height), _coverage(true) {
    // Coverage rows are tightly packed: at the default alignment of 4, a row of 5 bytes would be
    // read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

Texture::~Texture() {
    glDeleteTextures(1, &_texture);
}

void Texture::Update(const Bitmap& image) {
    _width = image.Width();
    _height = image.Height();
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Bytes().data());
}

void Texture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, _texture);
}

}  // namespace Engine

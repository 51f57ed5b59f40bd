#include "engine/render/StreamBuffer.h"

#include <algorithm>

#include "engine/render/Gl.h"

namespace Engine {

StreamBuffer::StreamBuffer() {
    glGenBuffers(1, &_buffer);
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(1, &_buffer);
}

void StreamBuffer::Upload(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    if (bytes > _capacity) {
        // Re-specifying the store keeps the buffer name, so attribute pointers stay valid.
        _capacity = std::max(bytes, _capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace Engine

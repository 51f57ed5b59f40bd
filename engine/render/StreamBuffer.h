#pragma once
// A GPU array buffer rewritten every frame; its store grows (doubling) only when the data outgrows it.
//
//   Engine::StreamBuffer instances;
//   instances.Upload(data.data(), data.size() * sizeof(Instance));   // leaves it bound to GL_ARRAY_BUFFER
#include <cstddef>

namespace Engine {

class StreamBuffer {
public:
    StreamBuffer();
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    /// The GL buffer name, for attribute pointers.
    unsigned Id() const { return _buffer; }
    /// Bytes the store holds now.
    std::size_t Capacity() const { return _capacity; }
    /// Binds the buffer to GL_ARRAY_BUFFER and copies bytes of data to its start.
    void Upload(const void* data, std::size_t bytes);

private:
    unsigned _buffer = 0;
    std::size_t _capacity = 0;
};

}  // namespace Engine

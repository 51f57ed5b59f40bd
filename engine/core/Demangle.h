#pragma once
// Readable C++ names of types, for messages and logs.
//
//   Engine::Demangle(typeid(*component).name());   // "Brisklet::Game::Player"
#include <string>

namespace Engine {

/// The readable C++ name of a mangled type name; the mangled text itself when it cannot be read.
std::string Demangle(const char* mangled);

}  // namespace Engine

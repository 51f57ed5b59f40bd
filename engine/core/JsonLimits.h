#pragma once
// Limits every JSON reader of the program applies to what it reads.
//
//   if (depth > Engine::MaxJsonNesting) ...   // refuse the document with a content error
namespace Engine {

/// Deepest nesting of arrays and objects a JSON document may have (the document itself is level 1).
/// Deeper ones are refused: building, copying and writing a value recurse once per level. A template's
/// hierarchy of 64 objects takes about two levels per object, well inside it.
inline constexpr int MaxJsonNesting = 256;

}  // namespace Engine

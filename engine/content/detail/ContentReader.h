#pragma once
// Internal to engine/content: reading JSON content into checked values. The
// only header that includes the JSON library; included by the reader .cpp files.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/content/AssetPath.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldInfo.h"
#include "engine/content/TemplateData.h"
#include "engine/content/TypeInfo.h"

namespace Engine {
class AssetDatabase;
}

namespace Engine::ContentReader {

using Json = nlohmann::ordered_json;

/// Objects nested deeper than this are refused: every reader and every walk of the hierarchy recurses
/// once per level, and a tree far deeper than any level needs would exhaust the stack.
constexpr int kMaxDepth = 64;

/// Where values are read: the file, its error list, the database and the local ids references may name.
struct Context {
    std::string file;
    ContentErrors* errors = nullptr;
    AssetDatabase* database = nullptr;
    const TemplateData* scope = nullptr;  ///< ids and components references resolve in; nullptr: none allowed
    std::string idPrefix;                 ///< prepended to ids (overrides inside a nested template)
    std::vector<ObjectHandle>* assets = nullptr;  ///< collects referenced assets

    void Error(const std::string& pointer, std::string reason) const;
};

/// A JSON pointer one step below pointer.
std::string Child(const std::string& pointer, const std::string& key);
std::string Child(const std::string& pointer, size_t index);
/// "a string", "an array", ... for messages.
std::string Describe(const Json& json);

/// Records an error; returns false.
bool Fail(const Context& context, const std::string& pointer, std::string reason);
/// Records "wrong value type: expected ..., got ..."; returns false.
bool WrongType(const Context& context, const std::string& pointer, const std::string& expected,
               const Json& json);
/// The string member of a one-member object {"key": "..."}, or nullptr.
const Json* Member(const Json& json, const char* key);
/// Reads one event list entry of an event list of type.
bool ReadEventCall(const Json& json, const FieldType& type, const Context& context,
                   const std::string& pointer, ContentValue& out);

/// Reads and parses a JSON file (comments allowed); an error names line and column.
bool ParseFile(const std::string& fullPath, const std::string& file, ContentErrors& errors, Json& out);

/// Records an error and returns false when a number of value lies outside range (the field's name
/// stands in the message).
bool CheckRange(const ContentValue& value, const ValueRange& range, const std::string& name,
                const Context& context, const std::string& pointer);
/// Reads one value of type; false (with errors) when it does not fit.
bool ReadValue(const Json& json, const FieldType& type, const Context& context, const std::string& pointer,
               ContentValue& out);
/// Reads the fields of an object of type; keys in skip are not fields. Reads on past errors; false if any.
bool ReadFields(const Json& object, const TypeInfo& type, const Context& context, const std::string& pointer,
                std::vector<TemplateFieldValue>& out, std::initializer_list<const char*> skip);
/// Records "required field \"x\" is missing" at pointer for each required field of type that object leaves
/// out or sets to null; false if any.
bool CheckRequired(const Json& object, const TypeInfo& type, const Context& context,
                   const std::string& pointer);
/// Reads a vector, quaternion (Euler degrees or x, y, z, w) into floats; false when malformed.
bool ReadFloats(const Json& json, FieldKind kind, const Context& context, const std::string& pointer,
                std::array<float, 4>& out);

/// Resolves "#id" or "#id/Type" in the context's scope into a local reference fitting target.
bool ResolveLocal(const std::string& text, const RefTarget& target, const Context& context,
                  const std::string& pointer, ContentValue& out);
/// Loads the asset at path (of kind) and checks it fits target.
bool ResolveAsset(const std::string& path, AssetKind kind, const RefTarget& target, const Context& context,
                  const std::string& pointer, ContentValue& out);

/// Reads an object template (one root node) or a scene ({"objects": [nodes]}) into data.
bool ReadTemplate(const Json& json, bool scene, Context& context, TemplateData& data);

}  // namespace Engine::ContentReader

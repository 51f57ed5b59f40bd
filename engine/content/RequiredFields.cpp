#include "engine/content/RequiredFields.h"

#include <algorithm>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

// The C++ types that have a required field: every wake and enable asks, and most behaviours have none, so
// this short list answers them before the registry's longer one is searched.
std::vector<std::type_index>& TypesWithRequiredFields() {
    static std::vector<std::type_index> types;
    return types;
}

}  // namespace

const FieldInfo* RequiredFields::FirstMissing(const TypeInfo& type, const void* owner) {
    for (const FieldInfo& field : type.fields)
        if (field.missing && field.missing(owner)) return &field;
    return nullptr;
}

bool RequiredFields::Ready(Behaviour& behaviour) {
    const std::type_index cppType(typeid(behaviour));
    const std::vector<std::type_index>& checked = TypesWithRequiredFields();
    if (std::find(checked.begin(), checked.end(), cppType) == checked.end()) return true;
    const TypeInfo* type = FindTypeInfo(cppType);
    if (!type || !type->self) return true;
    const FieldInfo* field = FirstMissing(*type, type->self(&behaviour));
    if (!field) return true;
    Log::Error(type->name + " on '" + behaviour.gameObject().name() + "': required field \"" + field->name +
               "\" is missing; the component stays disabled");
    return false;
}

void BuilderDetail::SetRequired(TypeInfo& info, const std::string& fieldName,
                                std::function<bool(const void*)> missing) {
    const int index = fieldName.empty() ? -1 : info.FieldIndex(fieldName);
    if (index < 0 || !missing) {
        Log::Error("TypeRegistry: " + info.name +
                   ": Required needs a field registered just before it; ignored");
        return;
    }
    info.fields[static_cast<size_t>(index)].missing = std::move(missing);
    std::vector<std::type_index>& checked = TypesWithRequiredFields();
    if (std::find(checked.begin(), checked.end(), info.cppType) == checked.end())
        checked.push_back(info.cppType);
    // Installed once any type has a required field.
    Behaviour::SetReadyCheck(&RequiredFields::Ready);
}

}  // namespace Engine

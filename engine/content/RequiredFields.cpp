#include "engine/content/RequiredFields.h"

#include <string>
#include <typeindex>
#include <utility>

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

const FieldInfo* RequiredFields::FirstMissing(const TypeInfo& type, const void* owner) {
    for (const FieldInfo& field : type.fields)
        if (field.missing && field.missing(owner)) return &field;
    return nullptr;
}

bool RequiredFields::Ready(Behaviour& behaviour) {
    const TypeInfo* type = FindTypeInfo(std::type_index(typeid(behaviour)));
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
    // Only types with required fields pay for the check, and only once one is registered.
    Behaviour::SetReadyCheck(&RequiredFields::Ready);
}

}  // namespace Engine

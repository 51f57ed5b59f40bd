#pragma once
// The fields a registered type marks as required (TypeBuilder::Required): content that leaves one out is
// refused when it loads, and a behaviour built in code with a required reference empty gets no Awake or
// OnEnable and is disabled with one logged error, so no component runs without what it can't work without.
//
//   registry.Component<Bee>("Bee").Field("navAgent", &Bee::navAgent).Required();
//   if (const FieldInfo* field = RequiredFields::FirstMissing(*type, owner)) ...
namespace Engine {

class Behaviour;
class TypeInfo;
struct FieldInfo;

class RequiredFields {
public:
    /// The first required field of type that owner (an object of that type) leaves empty, or nullptr.
    static const FieldInfo* FirstMissing(const TypeInfo& type, const void* owner);
    /// Whether behaviour may wake and be enabled: false, with an error naming the field and the object, when
    /// a required field of its registered type is empty. Installed as the behaviours' ready check.
    static bool Ready(Behaviour& behaviour);
};

}  // namespace Engine

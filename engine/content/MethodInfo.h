#pragma once
// A public method that designers may wire to event lists: its name, its
// argument and the type-erased call. Registered with TypeBuilder::Method.
#include <memory>
#include <string>

#include "engine/content/EventArgument.h"

namespace Engine {

/// Calls one registered method on a target object.
class MethodInvoker {
public:
    virtual ~MethodInvoker() = default;
    /// Calls the method on target (whose type was checked when the entry was loaded).
    virtual void Invoke(Object& target, const EventArgument& argument) const = 0;
};

class MethodInfo {
public:
    std::string name;
    ArgKind argument = ArgKind::None;
    bool (*acceptsObject)(const Object*) = nullptr;  ///< ArgKind::Object: the parameter's type test
    std::shared_ptr<const MethodInvoker> invoker;

    /// Calls the method on target with argument.
    void Invoke(Object& target, const EventArgument& arg) const { invoker->Invoke(target, arg); }
};

}  // namespace Engine

#pragma once
// Base of the framework's modules: configuration assets listed in the ModuleRegistry and
// bootstrapped in two passes before the first scene loads.
//
//   class AudioConfig : public Brisklet::Tavoro::Common::ModuleManagement::SingletonModule<AudioConfig> {
//   protected:
//       void Init() override { /* first pass: modules listed earlier are reachable */ }
//       void InitSecondPass() override { /* every listed module is reachable */ }
//   };
//
// Modules live for the whole process; the registry never unregisters them.
#include "engine/core/DataAsset.h"

namespace Brisklet::Tavoro::Common::ModuleManagement {

class ModuleRegistry;

class Module : public Engine::DataAsset {
public:
    /// Name under which content and the type registry know this base.
    static constexpr const char* TypeName = "Module";

protected:
    Module() = default;
    /// Work of the first pass; does nothing by default.
    virtual void Init() {}
    /// Work of the second pass, once every module has finished its first; does nothing by default.
    virtual void InitSecondPass() {}

private:
    friend class ModuleRegistry;
    /// First-pass entry called by the registry; calls Init.
    virtual void Bootstrap() { Init(); }
    /// Second-pass entry called by the registry; calls InitSecondPass.
    virtual void BootstrapSecondPass() { InitSecondPass(); }
};

}  // namespace Brisklet::Tavoro::Common::ModuleManagement

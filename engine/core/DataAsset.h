#pragma once
// Base of configuration assets: designer data that lives outside scenes
// (module settings, presets, registries). Loaded from *.asset.json files and
// owned by the asset database, or made in code with Create<T>().
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

class DataAsset : public Object {
public:
    ~DataAsset() override = default;

    /// Called once after the asset's fields were loaded (or right after Create).
    virtual void Awake() {}

    /// A new instance owned by the caller (tests, code-made configuration).
    template <class T>
    static std::unique_ptr<T> Create() {
        static_assert(std::is_base_of_v<DataAsset, T>, "T must be a DataAsset");
        auto asset = std::make_unique<T>();
        asset->Awake();
        return asset;
    }

protected:
    DataAsset() = default;
};

}  // namespace Engine

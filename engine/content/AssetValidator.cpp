/*
 * Opens the global database on root, then loads every template, configuration asset and scene into
 * one shared error list; a failed load does not stop the loop, so later files are still checked.
 */
#include "engine/content/AssetValidator.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/Log.h"

namespace Engine {

ContentErrors AssetValidator::Validate(const std::string& root) {
    ContentErrors errors;
    AssetDatabase& database = AssetDatabase::Global();
    database.Open(root, &errors);
    for (AssetKind kind : {AssetKind::Template, AssetKind::Configuration})
        for (const std::string& path : database.AssetPaths(kind)) database.LoadAsset(path, kind, errors);
    for (const std::string& path : database.AssetPaths(AssetKind::Scene)) database.LoadScene(path, errors);
    return errors;
}

}  // namespace Engine

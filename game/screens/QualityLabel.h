#pragma once
// Shows the draw quality the game picked (Engine::DrawQuality) on a label of the settings panel, its
// render scale and the share of honey particles it makes: "Quality: medium (render 75%, honey 75%)".
// It refreshes when enabled, that is each time the panel opens.
//
//   { "type": "QualityLabel", "label": {"ref": "#qualityLabel/TextLabel"} }
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class TextLabel;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class QualityLabel final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> label;  ///< the label that shows the quality (designer-set)
    std::string caption = "Quality";       ///< the label's text before ": " and the quality

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// The label's text for the current quality.
    std::string Text() const;

protected:
    void OnEnable() override;
};

}  // namespace Brisklet::Game

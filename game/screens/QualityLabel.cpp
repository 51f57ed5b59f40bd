#include "game/screens/QualityLabel.h"

#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/ui/DrawQuality.h"
#include "engine/ui/TextLabel.h"

namespace Brisklet::Game {

void QualityLabel::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<QualityLabel>("QualityLabel")
        .Inherit<Engine::Behaviour>()
        .Field("label", &QualityLabel::label)
        .Required()
        .Field("caption", &QualityLabel::caption);
}

std::string QualityLabel::Text() const {
    const long percent = std::lround(Engine::DrawQuality::renderScale() * 100.0f);
    return caption + ": " + Engine::DrawQuality::name() + " (" + std::to_string(percent) + "%)";
}

void QualityLabel::OnEnable() {
    if (label) label->text = Text();
}

}  // namespace Brisklet::Game

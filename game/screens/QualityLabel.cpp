/*
 * Builds a one-line summary of the current draw quality, such as "Quality: High (render 75%, honey
 * 50%)" for a caption of "Quality", a quality named "High" and shares of 0.75 and 0.5.
 */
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

namespace {

std::string Percent(float share) {
    // Rounds to the nearest whole percent, so 0.666 gives "67%" where a plain cast would give 66.
    return std::to_string(std::lround(share * 100.0f)) + "%";
}

}  // namespace

std::string QualityLabel::Text() const {
    return caption + ": " + Engine::DrawQuality::name() + " (render " +
           Percent(Engine::DrawQuality::renderScale()) + ", honey " +
           Percent(Engine::DrawQuality::particleShare()) + ")";
}

void QualityLabel::OnEnable() {
    // The component reads the quality only at this moment, on each enable.
    if (label) label->text = Text();
}

}  // namespace Brisklet::Game

#include "game/art/FigureImages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "game/art/ArtTypes.h"
#include "tests/engine/ui/UiFixture.h"

namespace Brisklet::Game {
namespace {

using FigureImagesTest = HoneyTest::UiFixture;

// The shape an image holds for a content name, as the loader reads it.
Engine::ImageShape Named(const Engine::TypeRegistry& registry, const std::string& name) {
    for (const auto& [member, value] : registry.FindEnum("ImageShape")->members)
        if (member == name) return static_cast<Engine::ImageShape>(value);
    ADD_FAILURE() << name << " is no image shape";
    return Engine::ImageShape::Rectangle;
}

TEST_F(FigureImagesTest, ContentNamesTheCoinHitAsADiscAndTheHeartHitOnItsRect) {
    Engine::TypeRegistry registry;
    RegisterArtTypes(registry);
    RegisterArtTypes(registry);  // every registration of all types does this again: the same shapes
    EXPECT_EQ(registry.FindEnum("ImageShape")->members.size(), 6u);
    Engine::Image* image = Make("Icon", canvas, {0, 0, 100, 100});
    image->shape = Named(registry, "Coin");
    EXPECT_FALSE(image->IsRaycastLocationValid({5, 5}));
    EXPECT_TRUE(image->IsRaycastLocationValid({50, 50}));
    image->shape = Named(registry, "Heart");
    EXPECT_TRUE(image->IsRaycastLocationValid({5, 5}));
    EXPECT_EQ(Named(registry, "Circle"), Engine::ImageShape::Circle);  // the built-in ones stay
}

}  // namespace
}  // namespace Brisklet::Game

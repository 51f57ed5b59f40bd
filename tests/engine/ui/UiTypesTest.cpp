// The UI types as content sees them: registered fields, inherited entries, and
// calls wired in content made by a real click before the code listeners.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"

namespace {

using Engine::TypeRegistry;

class UiTypesTest : public HoneyTest::UiFixture {
protected:
    // Runs before each test on the registry that Global() returns, so registering has to work when
    // the types are already there from an earlier test.
    void SetUp() override {
        UiFixture::SetUp();
        Engine::RegisterEngineTypes(TypeRegistry::Global());
        Engine::RegisterUiTypes(TypeRegistry::Global());
    }
};

// The lookups go through Button itself, so an entry registered on a base type has to be reachable
// from the derived one.
TEST_F(UiTypesTest, ControlsInheritTheirBaseEntries) {
    const Engine::TypeInfo* button = TypeRegistry::Global().Find("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsA(*TypeRegistry::Global().Find<Engine::Selectable>()));
    for (const char* field : {"interactable", "targetGraphic", "transition", "colors", "onClick"})
        EXPECT_NE(button->FindField(field), nullptr) << field;
    EXPECT_NE(button->FindMethod("SetEnabled"), nullptr);
    EXPECT_NE(TypeRegistry::Global().Find("Joystick")->FindField("handle"), nullptr);
    EXPECT_EQ(TypeRegistry::Global().FindEnum("FillMethod")->ValueOf("Radial360"), 2);
}

TEST_F(UiTypesTest, AFillAmountFromContentReadsClamped) {
    auto* image = Make("Bar", canvas, {0, 0, 100, 10});
    const Engine::FieldInfo* field = TypeRegistry::Global().Find<Engine::Image>()->FindField("fillAmount");
    ASSERT_NE(field, nullptr);
    Engine::ContentValue value;
    value.kind = Engine::ContentValue::Kind::Float;
    // Applied through the field's accessor, as content does it. The result must be the held value
    // 1, so the accessor cannot bypass the range.
    value.number = 1.5;
    field->access->Apply(image, value, {});
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(UiTypesTest, AClickMakesTheWiredCallsBeforeTheCodeListeners) {
    auto* bar = Make("Bar", canvas, {0, 0, 100, 10});
    auto* button = Make("Refill", canvas, {200, 200, 200, 100})->gameObject().AddComponent<Engine::Button>();
    // The call is wired by hand: bar is the target and 0.25 the argument for its SetFillAmount.
    Engine::EventListBase::Call call{
        bar, TypeRegistry::Global().Find<Engine::Image>()->FindMethod("SetFillAmount"), true, {}};
    call.argument.kind = Engine::ArgKind::Float;
    call.argument.number = 0.25f;
    button->onClickCalls.SetCalls({call});
    // Starts at a value fillAmount cannot have, so a listener that did not run makes the test
    // fail. The listener reads the bar during the click and sees 0.25 only if the wired call came
    // first.
    float seen = -1.0f;
    button->onClick.AddListener([&] { seen = bar->fillAmount(); });
    Tap(1, {300, 250});
    EXPECT_EQ(seen, 0.25f);
}

}  // namespace

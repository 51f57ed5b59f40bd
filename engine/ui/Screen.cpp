/*
 * Keeps the display's size and density in one shared record that the getters read, the setters
 * overwrite and Reset returns to the defaults.
 */
#include "engine/ui/Screen.h"

namespace Engine {

namespace {

struct ScreenFacts {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    float dpi = Screen::DefaultDpi;
};

// Built on the first call, so static initialisers in other files already find the defaults.
ScreenFacts& Facts() {
    static ScreenFacts facts;
    return facts;
}

}  // namespace

int Screen::width() {
    return Facts().width;
}
int Screen::height() {
    return Facts().height;
}
float Screen::dpi() {
    return Facts().dpi;
}

void Screen::SetSize(int width, int height) {
    Facts().width = width;
    Facts().height = height;
}

void Screen::SetDpi(float dpi) {
    Facts().dpi = dpi;
}
void Screen::Reset() {
    Facts() = ScreenFacts{};
}

}  // namespace Engine

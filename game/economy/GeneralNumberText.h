#pragma once
// The general number format of the coin label: at most 7 significant digits, fixed notation while the
// decimal exponent lies in -5 < e < 7, exponent notation (a point, then "E", a sign and at least two
// digits) otherwise. The decimal separator is always a point, whatever the device's language.
//
//   GeneralNumberText::Format(1250.0f);      // "1250"
//   GeneralNumberText::Format(12345678.0f);  // "1.234568E+07"
#include <string>

namespace Brisklet::Game {

class GeneralNumberText {
public:
    /// The text of value in the general format with 7 significant digits.
    static std::string Format(float value);
};

}  // namespace Brisklet::Game

#pragma once
// Remainders that are never negative, for wrapping indices into [0, |mod|).
//
//   Extensions::ModuloNonNegative(-1, 5);     // 4
//   Extensions::ModuloNonNegative(-0.5f, 2);  // 1.5
namespace Brisklet::Tavoro::Common::Utility::Extensions {

/// (|mod| + num % mod) % mod, in [0, |mod|); throws TavoroCommonException when mod is 0.
int ModuloNonNegative(int num, int mod);
/// The same with the floating-point remainder; throws TavoroCommonException when mod is 0.
float ModuloNonNegative(float num, float mod);

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions

#pragma once
// The one place that picks the SDK implementations the wrappers talk to: the
// local adapters, held by the live runtime (so they flush and go with it).
//
//   Brisklet::SDK::SdkAdapters::Analytics().NewProgressionEvent(ProgressionStatus::Start, "level_001");
#include "sdk/adapters/IAnalyticsSdk.h"
#include "sdk/adapters/IAttributionSdk.h"
#include "sdk/adapters/ISocialSdk.h"

namespace Brisklet::SDK {

class SdkAdapters {
public:
    /// The analytics SDK of the live runtime.
    static IAnalyticsSdk& Analytics();
    /// The attribution SDK of the live runtime.
    static IAttributionSdk& Attribution();
    /// The social-platform SDK of the live runtime.
    static ISocialSdk& Social();
};

}  // namespace Brisklet::SDK

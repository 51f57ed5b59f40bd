#pragma once
// What the analytics wrapper needs of an analytics SDK: start it, and hand it
// progression events to queue and send. Nothing is returned; failures stay
// inside the SDK.
#include <string_view>

namespace Brisklet::SDK {

/// Status of a progression event.
enum class ProgressionStatus { Start, Complete, Fail };

/// The wire name of a status: "start", "complete" or "fail".
const char* ToString(ProgressionStatus status);

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    /// Starts the SDK; it reads its settings from the instantiated settings object.
    virtual void Initialize() = 0;
    /// Queues a progression event with one progression name.
    virtual void NewProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;
};

}  // namespace Brisklet::SDK

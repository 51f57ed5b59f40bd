#pragma once
// What the attribution wrapper needs of an install-attribution SDK. The
// developer key and app id handed to InitSdk are secrets: an implementation
// never logs or shows them.
#include <map>
#include <string>

#include "sdk/adapters/IConversionDataReceiver.h"

namespace Brisklet::SDK {

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    /// Puts the SDK into (or out of) its debug mode.
    virtual void SetIsDebug(bool isDebug) = 0;
    /// Sets the SDK up; receiver (may be null) later gets the conversion-data callbacks.
    virtual void InitSdk(const std::string& devKey, const std::string& appId,
                         IConversionDataReceiver* receiver) = 0;
    /// Starts tracking.
    virtual void StartSdk() = 0;
    /// Writes a line with a tag to the SDK's log.
    virtual void Log(const std::string& tag, const std::string& text) = 0;
    /// Sends an in-app event with string values.
    virtual void SendEvent(const std::string& eventName,
                           const std::map<std::string, std::string>& values) = 0;
};

}  // namespace Brisklet::SDK

#pragma once
// Receives the attribution SDK's conversion-data answers; each callback gets
// one text (the data as JSON, or the error).
#include <string>

namespace Brisklet::SDK {

class IConversionDataReceiver {
public:
    virtual ~IConversionDataReceiver() = default;
    /// The install's conversion data arrived.
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    /// The conversion data could not be had.
    virtual void OnConversionDataFail(const std::string& error) = 0;
    /// The app was opened through an attribution link.
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    /// The app-open attribution could not be had.
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace Brisklet::SDK

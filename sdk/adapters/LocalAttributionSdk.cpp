/*
 * Logs the calls made to the attribution interface and plays the server's part towards the
 * conversion-data receiver. InitSdk must come before StartSdk, which only marks an answer as
 * pending. BeforeUpdate then delivers it through Answer, so the receiver is not called back from
 * inside StartSdk.
 */
#include "sdk/adapters/LocalAttributionSdk.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/core/UserFolders.h"

namespace Brisklet::SDK {

namespace {

constexpr const char* Prefix = "LocalAttributionSdk: ";

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

void LocalAttributionSdk::SetIsDebug(bool isDebug) {
    Engine::Log::Info(std::string(Prefix) + "Debug mode " + (isDebug ? "on" : "off"));
}

void LocalAttributionSdk::InitSdk(const std::string& devKey, const std::string& appId,
                                  IConversionDataReceiver* receiver) {
    _receiver = receiver;
    _initialised = true;
    Engine::Log::Info(std::string(Prefix) + "Set up; developer key given: " + YesNo(!devKey.empty()) +
                      ", app id given: " + YesNo(!appId.empty()) +
                      ", conversion-data receiver: " + YesNo(receiver != nullptr));
    // Only a warning: the SDK counts as set up and can be started without either value.
    if (devKey.empty() || appId.empty())
        Engine::Log::Warning(std::string(Prefix) + "No developer key or app id is set; see docs/sdk.md");
}

void LocalAttributionSdk::StartSdk() {
    if (!_initialised) {
        Engine::Log::Warning(std::string(Prefix) + "Start before set-up; ignored");
        return;
    }
    Engine::Log::Info(std::string(Prefix) + "Started tracking");
    // Without a receiver nothing becomes pending. Two starts before the next BeforeUpdate give one
    // answer, but a start after it gives another.
    _answerPending = static_cast<bool>(_receiver);
}

void LocalAttributionSdk::Log(const std::string& tag, const std::string& text) {
    Engine::Log::Info(Prefix + tag + ": " + text);
}

void LocalAttributionSdk::SendEvent(const std::string& eventName,
                                    const std::map<std::string, std::string>& values) {
    Engine::Log::Info(Prefix + std::string("In-app event ") + eventName + " " +
                      nlohmann::json(values).dump());
}

void LocalAttributionSdk::BeforeUpdate() {
    if (!_answerPending) return;
    // Cleared before the callback, so a receiver that calls StartSdk from it keeps its new pending
    // answer for a later BeforeUpdate.
    _answerPending = false;
    if (IConversionDataReceiver* receiver = _receiver.get()) Answer(*receiver);
}

void LocalAttributionSdk::Answer(IConversionDataReceiver& receiver) {
    const std::filesystem::path source =
        std::filesystem::path(Engine::UserFolders::DataFolder()) / "attribution-conversion.json";
    if (!std::filesystem::exists(source)) {
        receiver.OnConversionDataSuccess(nlohmann::json{{"af_status", "Organic"}}.dump());
        return;
    }
    std::ifstream file(source);
    const nlohmann::json data = Engine::ParseWithinNestingLimit<nlohmann::json>(file);
    // A file holding [1,2] parses but is an array, so it ends in the failure callback.
    if (!data.is_object()) {
        receiver.OnConversionDataFail(source.string() + " does not hold a JSON object");
        return;
    }
    // The receiver gets the parsed object written out again without the file's whitespace, not the
    // file's own text.
    receiver.OnConversionDataSuccess(data.dump());
}

}  // namespace Brisklet::SDK

#pragma once
// An attribution SDK that runs locally and writes every step to the engine log
// (lines begin "LocalAttributionSdk: "): debug mode, set-up (only whether a
// key, an app id and a receiver were given, never their values), start, tagged
// log lines and in-app events. On the frame after the start it answers a
// receiver from a local source: the JSON object in
// Engine::UserFolders::DataFolder()/attribution-conversion.json when that file exists
// (anything else in it is reported as the failure callback), else an organic
// install {"af_status":"Organic"}. The receiver is held as an engine-object
// reference (a component), so a destroyed one is never called. The key and the
// app id are not kept: the local SDK needs only to know they were given.
// A runtime service: one per runtime.
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RuntimeService.h"
#include "sdk/adapters/IAttributionSdk.h"

namespace Brisklet::SDK {

class LocalAttributionSdk final : public Engine::RuntimeService, public IAttributionSdk {
public:
    void SetIsDebug(bool isDebug) override;
    void InitSdk(const std::string& devKey, const std::string& appId,
                 IConversionDataReceiver* receiver) override;
    void StartSdk() override;
    void Log(const std::string& tag, const std::string& text) override;
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values) override;

    /// Answers the receiver of a started SDK once, if it still lives.
    void BeforeUpdate() override;

private:
    void Answer(IConversionDataReceiver& receiver);

    Engine::Ref<IConversionDataReceiver> _receiver;
    bool _initialised = false;
    bool _answerPending = false;
};

}  // namespace Brisklet::SDK

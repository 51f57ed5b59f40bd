// The attribution chain on the engine log: where the key and app id come from
// (and that they never reach the log), the conversion-data callbacks, and the
// integration event only for a registered receiver.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "SdkFixture.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Prefab.h"
#include "sdk/AttributionWrapper.h"
#include "sdk/adapters/AttributionSettings.h"

namespace {

using Engine::LogLevel;

class AttributionWrapperTest : public HoneyTest::SdkFixture {
protected:
    // Looks at Information entries only, and the text may be just a part of the message; several
    // tests leave out the "LocalAttributionSdk: " tag.
    int Lines(std::string_view text) const { return log.Count(LogLevel::Information, text); }
    // Searches entries of every level, unlike Lines(), so a secret inside a warning or an error is
    // found as well.
    bool Mentions(std::string_view secret) const {
        for (const auto& entry : log.Entries())
            if (entry.message.find(secret) != std::string::npos) return true;
        return false;
    }
};

TEST_F(AttributionWrapperTest, KeyAndAppIdComeFromTheEnvironmentOrTheConfigFileAndAreNeverLogged) {
    // A null envKey means the variable is unset and a null configFile means no file is written;
    // given is the log line expected for the case.
    struct Case {
        const char* name;
        const char* envKey;
        const char* configFile;
        const char* given;
        const char* key;
        const char* appId;
    };
    // The two sources are merged field by field: in "environment wins" the key comes from the
    // variable while the app id still comes from the file. A file that does not parse leaves both
    // values empty.
    const Case cases[] = {
        {"environment", "env-key-7f3a", nullptr, "developer key given: yes, app id given: no", "env-key-7f3a",
         ""},
        {"config file", nullptr, R"({"devKey": "file-key-91c2", "appID": "id-5521"})",
         "developer key given: yes, app id given: yes", "file-key-91c2", "id-5521"},
        {"environment wins", "env-key-7f3a", R"({"devKey": "file-key-91c2", "appID": "id-5521"})",
         "developer key given: yes, app id given: yes", "env-key-7f3a", "id-5521"},
        {"broken config", nullptr, "not json", "developer key given: no, app id given: no", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log outlives each runtime, and two cases expect the same "yes, yes" line, so without
        // clearing the second of them would count 2. Clearing before Restart() keeps what the
        // previous runtime logs as it ends within the reach of Mentions().
        log.Clear();
        std::filesystem::remove_all(ConfigFolder());
        if (c.configFile) WriteFile(ConfigFolder() / "attribution.json", c.configFile);
        // The environment and the config file have to be in place before Start(), because the
        // wrapper reads its settings during start-up.
        if (c.envKey)
            setenv("HONEY_ATTRIBUTION_DEV_KEY", c.envKey, 1);
        else
            unsetenv("HONEY_ATTRIBUTION_DEV_KEY");
        Restart();
        Start();
        runtime->Step();
        EXPECT_EQ(Lines(c.given), 1);
        // The log tells only whether a value was given, so the values themselves are checked
        // through a separate Load() under the same environment and folder.
        const Brisklet::SDK::AttributionSettings settings = Brisklet::SDK::AttributionSettings::Load();
        EXPECT_EQ(settings.devKey, c.key);
        EXPECT_EQ(settings.appID, c.appId);
        // All three values are looked for in every case, including those the case did not supply.
        for (const char* secret : {"env-key-7f3a", "file-key-91c2", "id-5521"})
            EXPECT_FALSE(Mentions(secret));
    }
}

TEST_F(AttributionWrapperTest, ReceivedConversionDataIsLoggedAndSendsTheIntegrationEventOnce) {
    Start();  // the wrapper starts the SDK before its first frame; the answer comes a frame later
    // More frames than the answer needs, so that an integration event sent again on a later frame
    // would raise the count above 1. No conversion file was written, and the expected answer is
    // then the Organic status.
    runtime->StepFrames(3);
    EXPECT_EQ(Lines("LocalAttributionSdk: didReceiveConversionData: {\"af_status\":\"Organic\"}"), 1);
    EXPECT_EQ(Lines("In-app event af_integration_success {}"), 1);
}

TEST_F(AttributionWrapperTest, ConversionDataFromTheLocalSourceOrItsError) {
    WriteFile(DataFolder() / "attribution-conversion.json",
              R"({"af_status": "Non-organic", "media_source": "demo"})");
    Start();
    runtime->Step();
    // The expected text has lost the spaces of the file written above, so the data is parsed and
    // written out again rather than passed on as it stands.
    EXPECT_EQ(Lines(R"(didReceiveConversionData: {"af_status":"Non-organic","media_source":"demo"})"), 1);

    // Valid JSON, but an array at the top instead of an object, which has to take the error path.
    WriteFile(DataFolder() / "attribution-conversion.json", "[1, 2]");
    Restart();
    // Drops the lines of the first run, whose data was accepted; the zero count of integration
    // events below is about the second run alone.
    log.Clear();
    Start();
    runtime->Step();
    EXPECT_EQ(Lines("didReceiveConversionDataWithError: "), 1);
    EXPECT_EQ(Lines("af_integration_success"), 0);
}

TEST_F(AttributionWrapperTest, ConversionDataNestedBeyondTheLimitIsAnErrorNotADeepRecursion) {
    // The document is level 1: 255 arrays in "a" make 256 levels, the limit; the innermost holds a number.
    for (const auto& [arrays, accepted] : {std::pair{255, true}, {256, false}, {200000, false}}) {
        // With 2 arrays the text would be {"a": [[1]]}, three levels deep. So 256 arrays make 257
        // levels, one too many, and 200000 would exhaust the stack if the parser went down the
        // whole nesting before refusing it.
        WriteFile(DataFolder() / "attribution-conversion.json",
                  R"({"a": )" + std::string(arrays, '[') + "1" + std::string(arrays, ']') + "}");
        Restart();
        log.Clear();
        Start();
        runtime->Step();
        // The colon and space keep the two callbacks apart: "didReceiveConversionData: " does not
        // match the WithError line.
        EXPECT_EQ(Lines("didReceiveConversionData: "), accepted ? 1 : 0) << arrays;
        EXPECT_EQ(Lines("didReceiveConversionDataWithError: "), accepted ? 0 : 1) << arrays;
    }
}

TEST_F(AttributionWrapperTest, WithoutGetConversionDataThereIsNoReceiverAndNoIntegrationEvent) {
    // Start() is not used here because the chain would make the wrapper and run its first frame
    // before the flag could be changed.
    Engine::Prefab* root =
        Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>("Prefabs/SDK/AttributionWrapper");
    ASSERT_NE(root, nullptr);
    Engine::GameObject* made = Engine::Instantiate(*root);
    made->GetComponent<Brisklet::SDK::AttributionWrapper>()->getConversionData = false;  // before its Start
    runtime->StepFrames(5);
    EXPECT_EQ(Lines("conversion-data receiver: no"), 1);
    // Without the colon the text matches both the data line and the error line, so neither
    // callback may have run.
    EXPECT_EQ(Lines("didReceiveConversionData"), 0);
    EXPECT_EQ(Lines("af_integration_success"), 0);
}

TEST_F(AttributionWrapperTest, AnAppOpenAttributionIsLoggedUnderItsTags) {
    auto* wrapper =
        Engine::GameObject::Create("Attribution")->AddComponent<Brisklet::SDK::AttributionWrapper>();
    // No frame is stepped after the component is added, so these two callbacks must log without
    // relying on the wrapper's Start.
    wrapper->OnAppOpenAttribution("{\"link\":\"x\"}");
    wrapper->OnAppOpenAttributionFailure("timeout");
    EXPECT_EQ(Lines("LocalAttributionSdk: onAppOpenAttribution: {\"link\":\"x\"}"), 1);
    EXPECT_EQ(Lines("LocalAttributionSdk: onAppOpenAttributionFailure: timeout"), 1);
}

}  // namespace

#pragma once
// Names and texts shared across the framework: maker and framework names, error tails, stored keys.
#include <string_view>

namespace Brisklet::Tavoro::Common::Core {

struct Constants {
    /// The maker's display name, first segment of every asset-creation menu path.
    static constexpr std::string_view Brisklet = "Brisk Let";
    /// The framework's name.
    static constexpr std::string_view FrameworkName = "Brisklet.Tavoro.Common";

    /// Texts of internal errors (framework use only).
    struct Errors {
        /// Tail of internal-error texts.
        static constexpr std::string_view PleaseReport = "Please report it as soon as possible.";
        /// Text of an internal framework error.
        static constexpr std::string_view InternalFramework =
            "This is an internal error in the Brisklet.Tavoro.Common framework. Please report it as soon as "
            "possible.";
    };

    /// The keys under which the framework keeps level progress in the preferences store.
    struct PrefsKeys {
        /// Framework name and two underscores; begins every framework key.
        static constexpr std::string_view PrefsKeyPrefix = "Brisklet.Tavoro.Common__";
        /// Database index of the latest level completed with a success.
        static constexpr std::string_view LastSuccessfulLevelIndex =
            "Brisklet.Tavoro.Common__LastSuccessfulLevelIndex";
        /// 1 once the last level of the database has been completed with a success.
        static constexpr std::string_view DidCompleteAtLeastOnce =
            "Brisklet.Tavoro.Common__DidCompleteAtLeastOnce";
        /// Virtual level index of the latest completion with a success.
        static constexpr std::string_view LastSuccessfulVirtualLevelIndex =
            "Brisklet.Tavoro.Common__LastSuccessfulVirtualLevelIndex";
    };
};

}  // namespace Brisklet::Tavoro::Common::Core

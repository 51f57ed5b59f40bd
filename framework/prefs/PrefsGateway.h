#pragma once
// The framework's stored entries: level progress under the keys of Constants::PrefsKeys.
//
//   int last = PrefsGateway::LevelManagement::LastSuccessfulLevelIndex.Value();
#include "framework/core/Constants.h"
#include "framework/prefs/PrefsEntryBool.h"
#include "framework/prefs/PrefsEntryInt.h"

namespace Brisklet::Tavoro::Common::Core {

struct PrefsGateway {
    /// Level-progress entries.
    struct LevelManagement {
        /// Database index of the latest level completed with a success.
        static inline const PrefsUtils::PrefsEntryInt LastSuccessfulLevelIndex{
            Constants::PrefsKeys::LastSuccessfulLevelIndex};
        /// Virtual level index of that same completion.
        static inline const PrefsUtils::PrefsEntryInt LastSuccessfulVirtualLevelIndex{
            Constants::PrefsKeys::LastSuccessfulVirtualLevelIndex};
        /// True once the last level of the database has been completed with a success.
        static inline const PrefsUtils::PrefsEntryBool DidCompleteAtLeastOnce{
            Constants::PrefsKeys::DidCompleteAtLeastOnce};
    };
};

}  // namespace Brisklet::Tavoro::Common::Core

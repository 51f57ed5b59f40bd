#pragma once
// The view of the active level database that code outside the loader holds.
namespace Brisklet::Tavoro::Common::LevelManagement {

class ILevelDatabase {
public:
    virtual ~ILevelDatabase() = default;
    /// Number of levels in the database; level indices run from 0 to LevelCount() - 1.
    virtual int LevelCount() const = 0;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement

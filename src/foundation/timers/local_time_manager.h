// Saves a moment under a key of the caller's choice, and tells later how long ago that was.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace qv {

class LocalTimeManager : public Component {
public:
    static inline Ref<LocalTimeManager> instance;

    std::string SaveLocation;  ///< The key.

    void SaveData() const;
    /// Seconds since the saved moment; without one, since the start of the year 1.
    double CheckDate() const;

private:
    void onCreate() override { instance = *this; }
};

}  // namespace qv

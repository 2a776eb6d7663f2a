#pragma once

#include <algorithm>

#include "model/BuffBase.h"

namespace ninefold {

// Whether to show a buff as bad for its bearer. Negative marks only those that random debuffs are drawn from.
inline bool IsHarmful(const BuffBase& buff) {
    using enum BuffType;
    constexpr std::array kNeverDrawn{stun, hunters_mark, challenge, unstable_affliction, fatigue, exhaust};
    return buff.Negative || std::ranges::count(kNeverDrawn, buff.Type) > 0;
}

}  // namespace ninefold

#pragma once

#include "combat/Buff.h"

namespace ninefold {

// The stat modifiers that a buff's type gives its carrier. Types that have none act where the rules look for them.
void AddBuffModifiers(Unit& carrier, const BuffPtr& buff);
void RemoveBuffModifiers(Unit& carrier, const BuffPtr& buff);

}  // namespace ninefold

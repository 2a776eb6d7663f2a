#include "playtest/bots/Bot.h"

#include "playtest/bots/NewcomerBot.h"
#include "playtest/bots/RandomBot.h"
#include "playtest/bots/SensibleBot.h"

namespace ninefold {

std::unique_ptr<Bot> MakeBot(Policy policy, std::uint64_t seed) {
    // The complement keeps the bot's draws apart from those of a game with the same seed.
    if (policy == Policy::random) return std::make_unique<RandomBot>(~seed);
    if (policy == Policy::newcomer) return std::make_unique<NewcomerBot>();
    return std::make_unique<SensibleBot>(~seed);
}

}  // namespace ninefold

/*
 * Connects the running game to sign-in, the leaderboard, analytics and the server's clock. Update
 * drives it all: it advances the scheduler that sign-in waits on and polls for replies, whose
 * callbacks then emit into the game state or the log.
 */
#include "state/services/OnlineServices.h"

#include "state/services/LooseJson.h"
#include "state/services/NetworkTime.h"

namespace ninefold {

// The services are handed Logged and clock_ by reference, so both must stay declared above them in
// the class.
OnlineServices::OnlineServices(MainGameController& game, Http& http, Accounts& accounts, Analytics& sink)
    : game_(game),
      http_(http),
      gameServices(accounts, http, clock_, Logged),
      leaderboard(game.catalogue, http, Logged),
      analytics(sink) {}

void OnlineServices::Update(Duration elapsed) {
    clock_.Advance(elapsed);
    http_.Poll();
}

void OnlineServices::AddScore(const HeroState& hero, Classes heroClass, int score) {
    const std::optional<SignedInUser>& user = gameServices.CurrentUser();
    // A score of 49 is not posted, 50 is.
    if (score < kLeastScorePosted || !user) return;
    const auto& active = hero.talents.activeTalentList;
    const auto& passive = hero.talents.passiveTalentList;
    // A snapshot taken at the time of the call; the bracelet level isn't stored in the game but
    // worked out from the number of unlocked items.
    const ScoreData data{.playerClass = heroClass,
                         .items = hero.worn,
                         .companion = game_.SelectedCompanion(),
                         .braceletLevel = Bracelets::GetCurentBraceletLevel(game_.GetNumberOfUnlockedItems()),
                         .hat = game_.SelectedHat(),
                         .activeTalents = {active.begin(), active.end()},
                         .passiveTalents = {passive.begin(), passive.end()}};
    leaderboard.AddScore(game_.currentPlayMode == PlayModes::Daily ? Boards::daily : Boards::normalV2, *user, score,
                         data);
}

void OnlineServices::GetRealDateTimeFromAPI() {
    http_.Send({.url = "/time"}, [this](const HttpReply& reply) {
        // Text gives a view into the parsed JSON, which is a temporary. It lives until the end of
        // this statement, so the parsing has to finish within it.
        const auto now = ParseDateTime(loose::Text(loose::Member(loose::Parse(reply.body), "currentDateTime")));
        if (reply.Ok() && now) {
            game_.OnNewCurrentDateTime.Emit(*now);
        } else {
            // Also reached when the reply is fine but holds no readable date.
            Logged.Emit("Fetching the time failed: " + reply.Problem());
        }
    });
}

}  // namespace ninefold

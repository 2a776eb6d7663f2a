/*
 * Fetches one leaderboard view at a time and holds what comes back. A request empties the list and
 * marks it as loading; signals from the leaderboard then deliver the list, the player's own entry
 * or a failure. Changing the view and previewing a hero both need a shown list and no open
 * preview.
 */
#include "town/Monument.h"

#include <algorithm>

namespace ninefold {
namespace {

constexpr EnumArray<ScoreTimes, RetrievalParams> kViews{{{
    {Boards::normalV2, 24h},
    {Boards::normalV2, 7 * 24h},
    {Boards::normalV2, 30 * 24h},
    {Boards::daily, 24h},
}}};

constexpr auto kPauseBetweenViews = 3s;  // spares the server

}  // namespace

Monument::Monument(OnlineServices& online, const Scheduler& clock)
    : online_(online),
      clock_(clock),
      topScores_(online.leaderboard.NewTopScores.Connect([this](const auto& entries) { NewTopScores(entries); })),
      topScoresFailed_(online.leaderboard.TopScoresFailed.Connect([this] { listState_ = ListStates::Unreachable; })),
      userScore_(online.leaderboard.UserScore.Connect([this](const LeaderboardEntry& entry) { ownEntry_ = entry; })) {}

void Monument::Open() {
    const std::optional<SignedInUser>& user = online_.gameServices.CurrentUser();
    currentUserID_ = user ? user->id : "";
    preview_.reset();
    GetScoresFromTime(ScoreTimes::Day);
}

bool Monument::CanSelectView(ScoreTimes view) const {
    // After a failure the list is not shown, so the views stay locked until a list arrives.
    return view != view_ && !preview_ && listState_ == ListStates::Shown && clock_.Now() >= viewsUsableAt_;
}

void Monument::SelectView(ScoreTimes view) {
    if (CanSelectView(view)) GetScoresFromTime(view);
}

// The list's order is the ranking: a match at index 2 gives rank 3.
int Monument::RankOf(const LeaderboardEntry& entry) const {
    const auto found = std::ranges::find_if(scores_, [&](const auto& listed) { return listed.IsSameEntry(entry); });
    return found == scores_.end() ? 0 : static_cast<int>(found - scores_.begin()) + 1;
}

bool Monument::CanPreview(const LeaderboardEntry& entry) const {
    // The own entry is recognised by its address, so a copy of it would not count; with a score of
    // 0 it cannot be previewed.
    return !preview_ && listState_ == ListStates::Shown && (entry.score != 0 || &entry != OwnEntry());
}

void Monument::PlayerInfoButtonClicked(const LeaderboardEntry& entry) {
    if (CanPreview(entry)) preview_.emplace(entry, RankOf(entry));
}

void Monument::GetScoresFromTime(ScoreTimes view) {
    view_ = view;
    listState_ = ListStates::Loading;
    scores_.clear();
    ownEntry_.reset();
    online_.leaderboard.Retrieve(kViews[view], currentUserID_);
}

void Monument::NewTopScores(const std::vector<LeaderboardEntry>& entries) {
    scores_ = entries;
    listState_ = ListStates::Shown;
    // The pause runs from the answer, not the request: a list that arrives at 10s unlocks the
    // views at 13s.
    viewsUsableAt_ = clock_.Now() + kPauseBetweenViews;
}

}  // namespace ninefold

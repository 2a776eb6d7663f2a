#pragma once

#include <optional>
#include <vector>

#include "state/services/OnlineServices.h"
#include "town/HeroPreview.h"

namespace ninefold {

NINEFOLD_ENUM(ScoreTimes, Day, Week, Month, Daily);
NINEFOLD_ENUM(ListStates, Loading, Unreachable, Shown);

// The town's leaderboard: the best runs of one view, the player's own best, and a look at the heroes behind them.
class Monument {
public:
    Monument(OnlineServices& online, const Scheduler& clock);

    // Begins with today's view.
    void Open();

    ScoreTimes CurrentView() const { return view_; }
    bool CanSelectView(ScoreTimes view) const;
    void SelectView(ScoreTimes view);

    ListStates ListState() const { return listState_; }
    const std::vector<LeaderboardEntry>& Scores() const { return scores_; }
    // Null when the player has no entry in this view.
    const LeaderboardEntry* OwnEntry() const { return ownEntry_ ? &*ownEntry_ : nullptr; }
    bool IsOwn(const LeaderboardEntry& entry) const { return entry.userId == currentUserID_; }
    // Counted from 1; 0 for an entry that is not in the list.
    int RankOf(const LeaderboardEntry& entry) const;

    bool CanPreview(const LeaderboardEntry& entry) const;
    void PlayerInfoButtonClicked(const LeaderboardEntry& entry);
    void ClosePlayerInfoPanel() { preview_.reset(); }
    // Null while it is closed.
    HeroPreview* Preview() { return preview_ ? &*preview_ : nullptr; }

private:
    void GetScoresFromTime(ScoreTimes view);
    void NewTopScores(const std::vector<LeaderboardEntry>& entries);

    OnlineServices& online_;
    const Scheduler& clock_;
    Connection topScores_;
    Connection topScoresFailed_;
    Connection userScore_;

    std::string currentUserID_;
    ScoreTimes view_ = ScoreTimes::Day;
    ListStates listState_ = ListStates::Loading;
    Duration viewsUsableAt_{};
    std::vector<LeaderboardEntry> scores_;
    std::optional<LeaderboardEntry> ownEntry_;
    std::optional<HeroPreview> preview_;
};

}  // namespace ninefold

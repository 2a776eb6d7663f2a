#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "state/services/GameServices.h"
#include "state/services/ScoreData.h"

namespace ninefold {

NINEFOLD_ENUM(Boards, normalV2, daily);

struct LeaderboardEntry {
    std::string userId;
    std::string username;  // one short line, to be drawn as plain text
    std::int64_t score = 0;
    std::int64_t timestamp = 0;
    ScoreData data;

    bool IsSameEntry(const LeaderboardEntry& other) const {
        return userId == other.userId && score == other.score && timestamp == other.timestamp;
    }
};

// A board's entries of the last so many seconds, best first.
struct RetrievalParams {
    Boards board = Boards::normalV2;
    std::chrono::seconds interval{};
};

// Posts entries to the server and fetches them. Only the answers to the latest Retrieve are passed on.
class Leaderboard {
public:
    static constexpr std::size_t kTopCount = 10;

    Leaderboard(const Catalogue& catalogue, Http& http, const Signal<std::string>& log)
        : catalogue_(catalogue), http_(http), log_(log) {}

    // The server stamps the entry with its own time.
    void AddScore(Boards board, const SignedInUser& user, int score, const ScoreData& hero);
    // Asks for the top entries and, given a user id, for that user's best.
    void Retrieve(RetrievalParams params, const std::string& userId);

    Signal<const std::vector<LeaderboardEntry>&> NewTopScores;  // distinct, and at most kTopCount
    Signal<const LeaderboardEntry&> UserScore;
    Signal<> TopScoresFailed;

private:
    void Fetch(std::string url, void (Leaderboard::*onReply)(const HttpReply&) const);
    void OnTopScores(const HttpReply& reply) const;
    void OnUserScore(const HttpReply& reply) const;

    const Catalogue& catalogue_;
    Http& http_;
    const Signal<std::string>& log_;
    int retrievals_ = 0;
};

}  // namespace ninefold

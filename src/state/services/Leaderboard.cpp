/*
 * Posts finished runs to a board and turns the server's replies back into entries for listeners.
 * Retrieve numbers each round of requests, and Fetch ties that number to its callback, so a reply
 * from an older round is dropped before a handler sees it. The handlers parse the body loosely,
 * pass it through ReadEntry and report by signal.
 */
#include "state/services/Leaderboard.h"

#include <fmt/format.h>

#include "state/services/LooseJson.h"
#include "state/services/PlainText.h"

namespace ninefold {
namespace {

using namespace loose;

// Well above kTopCount, so a list with unreadable or repeated entries can still fill all the
// places, while a huge reply costs a bounded amount of work.
constexpr std::size_t kMostEntriesRead = 100;

// The user id, score and timestamp make up an entry's identity, so lacking one of them drops it
// whole. A bad name or bad hero data is replaced or left out instead.
std::optional<LeaderboardEntry> ReadEntry(const Json& entry, const Catalogue& catalogue) {
    const std::string_view userId = Text(Member(entry, "user_id"));
    const auto score = Number(Member(entry, "score"));
    const auto timestamp = Number(Member(entry, "timestamp"));
    if (userId.empty() || !score || !timestamp) return std::nullopt;
    return LeaderboardEntry{std::string(userId), PlainName(Text(Member(entry, "username"))), *score, *timestamp,
                            ReadScoreData(Member(entry, "data"), catalogue)};
}

}  // namespace

void Leaderboard::AddScore(Boards board, const SignedInUser& user, int score, const ScoreData& hero) {
    const nlohmann::ordered_json body{{"score", score}, {"data", WriteScoreData(hero)}};
    HttpRequest request = JsonPost(fmt::format("/boards/{}/entries", NameOf(board)), body.dump());
    request.headers.emplace_back("Authorization", "Bearer " + user.token);
    request.finishOnQuit = true;
    // Not sent again after a failure: the server may have stored it all the same.
    http_.Send(std::move(request), [this](const HttpReply& reply) {
        if (!reply.Ok()) log_.Emit("Posting the score failed: " + reply.Problem());
    });
}

void Leaderboard::Retrieve(RetrievalParams params, const std::string& userId) {
    // Raised before the two Fetch calls, because each captures the current number and both must
    // belong to the same round.
    ++retrievals_;
    const std::string_view board = NameOf(params.board);
    const auto interval = params.interval.count();
    Fetch(fmt::format("/boards/{}/top?count={}&interval={}", board, kTopCount, interval), &Leaderboard::OnTopScores);
    if (userId.empty()) return;
    Fetch(fmt::format("/boards/{}/users/{}?interval={}", board, userId, interval), &Leaderboard::OnUserScore);
}

void Leaderboard::Fetch(std::string url, void (Leaderboard::*onReply)(const HttpReply&) const) {
    // The callback holds a bare this, so the leaderboard must still exist when the reply arrives.
    http_.Send({.url = std::move(url)}, [this, onReply, retrieval = retrievals_](const HttpReply& reply) {
        if (retrieval == retrievals_) (this->*onReply)(reply);
    });
}

void Leaderboard::OnTopScores(const HttpReply& reply) const {
    // Kept in a local because the list and the element pointers below refer into it.
    const Json body = Parse(reply.body);
    const Json& listed = Member(body, "entries");
    if (!reply.Ok() || !listed.is_array()) {
        log_.Emit("Fetching the leaderboard failed: " + reply.Problem());
        TopScoresFailed.Emit();
        return;
    }
    std::vector<LeaderboardEntry> entries;
    for (const Json* element : Elements(listed, kMostEntriesRead)) {
        std::optional<LeaderboardEntry> entry = ReadEntry(*element, catalogue_);
        if (!entry || std::ranges::any_of(entries, [&](const auto& kept) { return kept.IsSameEntry(*entry); }))
            continue;
        entries.push_back(std::move(*entry));
        if (entries.size() == kTopCount) break;
    }
    // An empty list counts as success and is emitted too.
    NewTopScores.Emit(entries);
}

// Failures end here without a signal or a log line, so a listener can't wait for an answer.
void Leaderboard::OnUserScore(const HttpReply& reply) const {
    if (!reply.Ok()) return;
    if (const auto entry = ReadEntry(Parse(reply.body), catalogue_)) UserScore.Emit(*entry);
}

}  // namespace ninefold

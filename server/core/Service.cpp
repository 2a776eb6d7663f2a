/*
 * Answers the leaderboard's requests: Handle passes each one to Route, which picks a handler by
 * method and path, and the handler checks its input, calls the store and writes JSON. Handlers
 * report bad input by throwing a Refusal, and Handle turns whatever is thrown into a reply.
 * Posting an entry needs a token from an earlier OpenSession, while reading the boards needs none.
 */
#include "server/core/Service.h"

#include <date/tz.h>
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "server/core/Requests.h"
#include "server/core/Secrets.h"

namespace ninefold {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array kBoards = {"normalV2", "daily"};
constexpr std::int64_t kMostEntriesListed = 100;
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::size_t kMostNameBytes = 128;
constexpr std::size_t kUserIdLength = 32;

HttpReply Failure(int status, const char* reason) {
    return {status, Json{{"error", reason}}.dump()};
}

// The reference points into the target, so it must not outlive it.
const std::string& BoardOf(const RequestTarget& target) {
    const std::string& board = target.Segment(2);
    if (std::ranges::find(kBoards, board) == kBoards.end()) throw Refusal(404, "no such board");
    return board;
}

std::int64_t ScoreOf(const Json& body) {
    const auto score = body.find("score");
    // Negative numbers and fractions are not unsigned in the parser's eyes, and so are refused.
    // The upper limit keeps the conversion to a signed 64-bit number below from overflowing.
    if (score == body.end() || !score->is_number_unsigned() || score->get<std::uint64_t>() > kLargest) {
        throw Refusal(400, "bad score");
    }
    return score->get<std::int64_t>();
}

std::string DataOf(const Json& body) {
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object()) throw Refusal(400, "bad data");
    return data->dump();
}

// The data is JSON already, and is passed on unparsed.
std::string EntryText(const StoredEntry& entry) {
    // The id and the name go through Json to be quoted and escaped. Doubled braces are how fmt
    // writes a single one.
    return fmt::format(R"({{"user_id":{},"username":{},"score":{},"timestamp":{},"data":{}}})",
                       Json(entry.user.id).dump(), Json(entry.user.name).dump(), entry.score, entry.timestamp,
                       entry.data);
}

}  // namespace

Service::Service(const SqlDriver& driver, Clock clock) : store_(driver), clock_(std::move(clock)) {}

HttpReply Service::Handle(const HttpRequest& request) {
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        return Failure(refusal.status, refusal.what());
    } catch (const std::exception& cause) {
        HttpReply reply = Failure(503, "the service is unavailable");
        // The cause travels beside the body, so the client sees only the general message.
        reply.error = cause.what();
        return reply;
    }
}

std::int64_t Service::Timestamp() const {
    constexpr std::chrono::sys_days kFirstDay{std::chrono::year{1} / 1 / 1};
    // Rounding to seconds comes before the subtraction: a 64-bit count of nanoseconds spans some
    // 292 years either way and could not reach back to the year 1. The start of 1970 comes out as
    // 62135596800, a whole number of days, so dividing a timestamp by 86400 changes value at
    // midnight UTC.
    return (std::chrono::floor<std::chrono::seconds>(clock_()) - kFirstDay).count();
}

HttpReply Service::Route(const HttpRequest& request) {
    const RequestTarget target(request.url);
    const auto is = [&](std::string_view method, std::string_view pattern) {
        // A known path with the wrong method matches nothing and ends in the same 404 as an
        // unknown path.
        return request.method == method && target.Matches(pattern);
    };
    if (is("GET", "/time")) return TellTime();
    if (is("POST", "/sessions")) return OpenSession(request);
    if (is("POST", "/boards/*/entries")) return PostEntry(target, request);
    if (is("GET", "/boards/*/top")) return ListTop(target);
    if (is("GET", "/boards/*/users/*")) return FindUsersBest(target);
    throw Refusal(404, "no such route");
}

HttpReply Service::TellTime() const {
    // The offset follows daylight saving, as in 2024-01-15T07:30-05:00 in winter and -04:00 in
    // summer.
    const auto eastern = date::make_zoned("America/New_York", std::chrono::floor<std::chrono::seconds>(clock_()));
    return {200, Json{{"currentDateTime", date::format("%FT%R%Ez", eastern)}}.dump()};
}

// Whoever knows the code is the user: the id is a hash of it, so there is nothing to register.
HttpReply Service::OpenSession(const HttpRequest& request) {
    const Json body = BodyOf(request);
    const std::string code = TextMember(body, "code", kLeastSecretBytes, kMostSecretBytes);
    // The same code always gives the same id, the first 32 of the hash's 64 digits, while the name
    // may change from one session to the next.
    const StoredUser user{HashOfSecret(code).substr(0, kUserIdLength), TextMember(body, "username", 1, kMostNameBytes)};
    const std::string token = NewSecret();
    // Only the token's hash is stored. The token itself appears in this one reply and cannot be
    // recovered later.
    store_.AddSession(HashOfSecret(token), user);
    return {200, Json{{"token", token}, {"user_id", user.id}, {"username", user.name}}.dump()};
}

HttpReply Service::PostEntry(const RequestTarget& target, const HttpRequest& request) {
    // The session is checked before the board and the body, so a caller who is not signed in gets
    // 401 whatever else is wrong.
    const std::optional<StoredUser> user = store_.FindSession(HashOfSecret(BearerToken(request)));
    if (!user) throw Refusal(401, "not signed in");
    const std::string& board = BoardOf(target);
    const Json body = BodyOf(request);
    // The name comes from the session and the time from the service's clock; the body supplies
    // just the score and the data.
    const StoredEntry entry{*user, ScoreOf(body), Timestamp(), DataOf(body)};
    store_.AddEntry(board, entry);
    return {201, EntryText(entry)};
}

HttpReply Service::ListTop(const RequestTarget& target) {
    const BoardWindow window = WindowOf(target);
    // A count outside 1 to 100 is refused, not clamped.
    const std::int64_t count = target.Number("count", 10, 1, kMostEntriesListed);
    std::vector<std::string> texts;
    for (const StoredEntry& entry : store_.TopEntries(window, count, target.Flag("lowest_first"))) {
        texts.push_back(EntryText(entry));
    }
    return {200, fmt::format(R"({{"entries":[{}]}})", fmt::join(texts, ","))};
}

HttpReply Service::FindUsersBest(const RequestTarget& target) {
    const std::optional<StoredEntry> entry = store_.BestEntry(WindowOf(target), target.Segment(4));
    if (!entry) throw Refusal(404, "no entry");
    return {200, EntryText(*entry)};
}

// An end of 0 or less is now; an interval of 0 reaches back for ever.
BoardWindow Service::WindowOf(const RequestTarget& target) const {
    const std::string& board = BoardOf(target);
    const std::int64_t end = target.Number("end", 0, -kLargest, kLargest);
    const std::int64_t interval = target.Number("interval", 0, 0, kLargest);
    const std::int64_t last = end > 0 ? end : Timestamp();
    // With an end of 1000 and an interval of 300 the window runs from 700 to 1000, both included.
    // With an interval of 5000 it would start below 0, so it starts at 0. As last is not negative,
    // the subtraction cannot overflow.
    return {board, interval > 0 ? std::max<std::int64_t>(last - interval, 0) : 0, last};
}

}  // namespace ninefold

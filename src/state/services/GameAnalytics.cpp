/*
 * Turns game events into named sets of parameters and hands them to the analytics sink. The end of
 * a game gives three events, one for the worn items and one for each of the two talent lists; an
 * exception gives one with a shortened trace.
 */
#include "state/services/GameAnalytics.h"

#include <cctype>

#include "model/Text.h"
#include "state/services/PlainText.h"

namespace ninefold {
namespace {

constexpr std::size_t kPaddingZeros = 29;
constexpr std::size_t kMostTraceCharacters = 99;

// An item named "Iron Sword" is reported as "iron_sword", and an empty slot as an empty text.
std::string ReportedName(const ItemPtr& item) {
    std::string name = item ? Replaced(item->name, " ", "_") : "";
    // std::tolower is undefined for negative values, which a plain char above 0x7F may have, hence
    // the cast.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

AnalyticsEvent TalentsEvent(std::string name, const std::vector<Talent*>& talents) {
    AnalyticsEvent event{std::move(name)};
    for (const Talent* talent : talents) event.parameters.emplace_back(NameOf(talent->talentName), 1);
    return event;
}

}  // namespace

void GameAnalytics::RegisterGameOver(const HeroState& hero) {
    sink_.LogEvent({"game_over",
                    {{"main_hand", ReportedName(hero.worn.MainHand())},
                     {"armor", ReportedName(hero.worn.Armor())},
                     {"necklace", ReportedName(hero.worn.Necklace())},
                     {"ring", ReportedName(hero.worn.Ring())},
                     {"offhand", ReportedName(hero.worn.Offhand())}}});
    sink_.LogEvent(TalentsEvent("game_over_active_talents", hero.talents.activeTalentList));
    sink_.LogEvent(TalentsEvent("game_over_passive_talents", hero.talents.passiveTalentList));
}

void GameAnalytics::ReportException(std::string_view stackTrace) {
    // The zeros are taken out before the text is cut, so that they do not use up the few
    // characters that are kept.
    const std::string trace = Replaced(std::string(stackTrace), std::string(kPaddingZeros, '0'), "");
    sink_.LogEvent({"exception", {{"stack_trace", std::string(FirstCharacters(trace, kMostTraceCharacters))}}});
}

}  // namespace ninefold

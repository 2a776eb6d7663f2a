#include "driver/Guide.h"

namespace ninefold {
namespace {

// In order of preference. A star stands for any beginning or any ending.
constexpr std::array kWayOn{"message.ok",      "start.continue",   "start.new",      "mode.normal",     "weapon.Sword",
                            "levelup.confirm", "levelup.choice.*", "rewards.ok",     "reward.take",     "shrine.pray",
                            "wheel.spin",      "forge.keep",       "stages.*",       "path.enter",      "beast.end",
                            "over.town",       "*.close",          "enchant.cancel", "bag.stopSelling", "town.play",
                            "fight.attack",    "fight.end",        "map.next"};

bool Matches(std::string_view name, std::string_view pattern) {
    if (pattern.starts_with('*')) return name.ends_with(pattern.substr(1));
    if (pattern.ends_with('*')) return name.starts_with(pattern.substr(0, pattern.size() - 1));
    return name == pattern;
}

}  // namespace

std::string Guide::TapOn() {
    const Control* control = Choose();
    if (!control) return {};
    std::string name = control->name;
    if (name == "map.next") visits_.clear();
    ++visits_[name];
    player_.Tap(name);
    return name;
}

const Control* Guide::FirstLike(std::string_view pattern) const {
    for (const Control& control : gui_.Controls()) {
        if (control.enabled && Matches(control.name, pattern)) return &control;
    }
    return nullptr;
}

// Shops and their like stay open for good. A room may be out of sight while the map glides.
const Control* Guide::LeastVisitedRoom() {
    const Control* best = nullptr;
    for (const Control& room : gui_.Controls()) {
        if (!room.enabled || !Matches(room.name, "room.*") || !room.clip.Contains(room.rect.Center())) continue;
        if (!best || visits_[room.name] < visits_[best->name]) best = &room;
    }
    return best;
}

const Control* Guide::Choose() {
    for (const char* pattern : kWayOn) {
        if (const Control* control = FirstLike(pattern)) return control;
    }
    if (const Control* room = LeastVisitedRoom()) return room;
    // The way on is on the map or, in a fight, among the skills.
    return FirstLike(player_.Find("fight.attack") ? "tab.map" : "tab.skills");
}

}  // namespace ninefold

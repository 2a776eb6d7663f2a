/*
 * Plays the game at random from one seed until enough taps are counted or something breaks. Each
 * move draws a habit from a weighted table, and most habits send pointer events through Frame,
 * which counts the frame and checks the game's state. A bot sometimes acts on the run directly and
 * makes the same check itself. A failure travels as an exception up to PlayMonkey, which writes it
 * into the record.
 */
#include "playtest/monkey/Monkey.h"

#include <fmt/format.h>

#include <stdexcept>

#include "driver/Guide.h"
#include "playtest/bots/Bot.h"
#include "playtest/monkey/Champion.h"
#include "playtest/monkey/Device.h"
#include "playtest/runs/Invariants.h"
#include "playtest/runs/Profiles.h"

namespace ninefold {
namespace {

using Kind = PointerEvent::Kind;

constexpr DateTime kFirstDay = DateTime::At(std::chrono::year{2027} / 1 / 1);
constexpr int kMostStepsToGoOn = 400;
constexpr int kLongestStandIn = 3000;

// "bag.slot.7" and "bag.slot.8" are one kind of control.
std::string KindOfControl(std::string name) {
    // Cuts the digits, dots and minus signs at the end, so "bag.slot.7" becomes "bag.slot". A name
    // made of nothing else becomes empty, since npos + 1 is 0.
    name.erase(name.find_last_not_of("0123456789.-") + 1);
    return name;
}

class Monkey {
public:
    // The seed picks the profile by its parity and must not be negative, or the index would be
    // too. It also shifts the start by 25 hours a step, so the hour varies as well as the day:
    // seed 2 begins 50 hours after kFirstDay.
    Monkey(const Catalogue& catalogue, const MonkeyOptions& options, MonkeyRecord& record)
        : dice_(options.seed),
          record_(record),
          device_(catalogue, FilesOf(EnumValues<Profile>[options.seed % 2], catalogue), kFirstDay + options.seed * 25h,
                  options.rasterise) {}

    void Move() {
        struct Habit {
            int perThousand;
            void (Monkey::*act)();
        };
        // The weights are taken off the roll one by one. A roll of 135 leaves 65 after the first
        // habit and 5 after the second, and 5 is below 30, so it is a double tap. The first eleven
        // add up to 221, and any roll from there on falls to the last, whose weight is large
        // enough to end the walk.
        static constexpr std::array<Habit, 12> kHabits{{
            {70, &Monkey::TapAnywhere},
            {60, &Monkey::Drag},
            {30, &Monkey::DoubleTap},
            {30, &Monkey::Fumble},
            {10, &Monkey::JumpInTime},
            {5, &Monkey::Resize},
            {2, &Monkey::Restart},
            {2, &Monkey::ChangeConditions},
            {2, &Monkey::GetLucky},
            {6, &Monkey::LetBotPlay},
            {4, &Monkey::GoOn},
            {1000, &Monkey::TapControl},  // all the rest
        }};
        int roll = dice_.Range(0, 1000);
        const auto* habit = kHabits.begin();
        while (roll >= habit->perThousand) roll -= habit++->perThousand;
        (this->*habit->act)();
    }

private:
    // Asked for afresh each time, because a frame can change the scene and a restart replaces the
    // whole game, which would leave a kept pointer dangling.
    Gui& Screen() { return device_.App().Screen(); }
    RunScene* Run() { return device_.App().Run(); }
    bool Chance(int percent) { return dice_.Percent() < percent; }

    void Frame(const Input& input, Duration elapsed) {
        // Read before the frame, which may itself start or end a run.
        const bool wasInRun = Run();
        device_.Frame(input, elapsed);
        ++record_.frames;
        record_.sceneChanges += wasInRun != (Run() != nullptr);
        Check();
    }

    // Sometimes in the very next frame, and sometimes after a look at the screen.
    void Send(std::vector<PointerEvent> events) {
        Frame({.pointer = std::move(events)}, Chance(35) ? GuiDriver::kFrame : dice_.Range(50, 700) * 1ms);
    }

    void Check() {
        const PlayerData& progress = device_.App().State();
        if (std::min({progress.Wood, progress.Stone, progress.Gems, progress.Gold}) < 0)
            throw std::runtime_error("a material is negative");
        // Run is null while the game is in the town, and this is what tells the two scenes apart
        // here.
        if (const RunScene* run = Run()) {
            record_.runPanels.insert(run->panels.Panels().begin(), run->panels.Panels().end());
            for (const std::string_view wrong : {FindViolation(*run), FindDeadEnd(*run)}) {
                if (!wrong.empty()) throw std::runtime_error(std::string(wrong));
            }
        } else {
            record_.townPanels.insert(device_.App().Town()->hub.CurrentPanel());
        }
        // The files never fail here, so any message is about a save that the game wrote and cannot read.
        if (std::ranges::count(Screen().Controls(), "message.ok", &Control::name) > 0)
            throw std::runtime_error("the game complains of a save file");
    }

    // Braces evaluate x before y, so a seed draws the same point with every compiler.
    Vec2 PointIn(const Rect& rect) { return {dice_.Real(rect.x, rect.Right()), dice_.Real(rect.y, rect.Bottom())}; }
    // The negative inset widens the area by 100 on each side, so some points fall off the screen.
    Vec2 Anywhere() { return PointIn(Screen().Screen().Inset(-100)); }

    // Of two controls it takes the kind it has worked less, or a grid of slots would have most of its taps.
    Vec2 OnAControl(bool draggable = false) {
        std::vector<const Control*> live;
        for (const Control& control : Screen().Controls()) {
            // A control with no visible height, such as one scrolled out of view, offers no point
            // to tap.
            if (control.enabled && control.Shown().h > 0 && (control.drag || !draggable)) live.push_back(&control);
        }
        if (live.empty()) return Anywhere();
        const Control* first = dice_.Pick(live);
        const Control* second = dice_.Pick(live);
        // A kind not yet worked starts at 0. If one kind has been worked 40 times and the other 3,
        // the second is taken; a tie goes to the first draw.
        const Control* chosen =
            uses_[KindOfControl(first->name)] <= uses_[KindOfControl(second->name)] ? first : second;
        ++uses_[*record_.controls.insert(KindOfControl(chosen->name)).first];
        return PointIn(chosen->Shown());
    }

    void TapAt(Vec2 point) {
        ++record_.taps;
        // Nine taps in ten press and release within one frame. The others are split over two, so
        // the screen may change under the finger.
        if (Chance(90)) return Send({{Kind::Down, point}, {Kind::Up, point}});
        Send({{Kind::Down, point}});
        Send({{Kind::Up, point}});
    }

    void TapControl() { TapAt(OnAControl()); }
    void TapAnywhere() { TapAt(Anywhere()); }

    // Both taps within one frame.
    void DoubleTap() {
        record_.taps += 2;
        const Vec2 first = OnAControl();
        // Both points are chosen before the frame, so the second tap lands where its control stood
        // even if the first tap has changed the screen.
        const Vec2 second = Chance(50) ? first : OnAControl();
        Frame({.pointer = {{Kind::Down, first}, {Kind::Up, first}, {Kind::Down, second}, {Kind::Up, second}}},
              GuiDriver::kFrame);
        Frame({}, GuiDriver::kFrame);
    }

    void Drag() {
        ++record_.taps;
        // A draggable control is asked for only when one exists; otherwise the drag starts at any
        // live control.
        const Vec2 from = OnAControl(Chance(30) && std::ranges::any_of(Screen().Controls(), [](const Control& control) {
                                         return control.drag.has_value();
                                     }));
        const Vec2 to = Chance(70) ? OnAControl() : Anywhere();
        // The path is split over two frames, with a stop halfway: from (10, 20) to (30, 60) it
        // passes (20, 40).
        Send({{Kind::Down, from}, {Kind::Move, (from + to) * 0.5f}});
        Send({{Kind::Move, to}, {Kind::Up, to}});
    }

    // Half a gesture: a press that is never released, a release with no press, a cancel, the wheel.
    void Fumble() {
        const Kind kind = dice_.Pick(std::array{Kind::Down, Kind::Move, Kind::Up, Kind::Cancel, Kind::Wheel});
        Send({{kind, OnAControl(), dice_.Real(-3000, 3000)}});
    }

    void JumpInTime() {
        // Moves the wall clock without a frame, and up to 12 hours back as well as forward. The
        // frame that follows may last no time at all.
        if (Chance(20)) device_.PassTime(dice_.Range(-12, 48) * 1h);
        Frame({}, Chance(10) ? 0s : dice_.Range(1, 30) * 1s);
    }

    void Resize() {
        // Drawn ahead of the call, since the order in which arguments are evaluated is not fixed
        // and a swap would change what a seed plays. It starts at 1 because Device::Resize divides
        // by it.
        const int width = dice_.Range(1, 600);
        device_.Resize(width, dice_.Range(1, 1200));
        Send({});
    }

    void Restart() {
        ++record_.restarts;
        device_.Restart();
        Send({});
    }

    void ChangeConditions() { device_.offline = Chance(20); }

    // So that it can afford what the panels offer, and live to see the end.
    void GetLucky() {
        if (RunScene* run = Run()) {
            for (const ResourceTypes resource : EnumValues<ResourceTypes>)
                run->inventory.AddResource(resource, dice_.Range(0, 300), false);
            if (Chance(50)) MakeChampion(run->combat.player);
        } else {
            PlayerData& progress = device_.App().State();
            for (int* material : {&progress.Wood, &progress.Stone, &progress.Gems, &progress.Gold})
                *material += dice_.Range(0, 2000);
        }
    }

    // Behind the screen's back: for a few actions, or with a champion all the way to some panel.
    void LetBotPlay() {
        // Plain taps first bring the game to a room or a blow. The run is looked up only
        // afterwards, because those taps may have changed the scene.
        GoOn();
        RunScene* run = Run();
        if (!run || !run->panels.Empty() || run->itemPanel.IsSelling()) return;  // it cannot finish another's errand
        const bool far = Chance(25);
        const RunPanels goal = dice_.Pick(EnumValues<RunPanels>);
        const std::unique_ptr<Bot> bot = MakeBot(Policy::sensible, dice_.Range(0, 1 << 30));
        if (far) MakeChampion(run->combat.player);
        for (int actions = far ? kLongestStandIn : dice_.Range(1, 200); actions > 0; --actions) {
            // A bot with nothing to do is given more time while the clock still has work, and
            // stops once it is idle.
            if (!bot->Act(*run) && run->clock.Idle()) break;
            // This moves the scene without going through Frame, so the check has to be made here.
            run->clock.Advance(2s);
            Check();
            if (std::ranges::any_of(std::array{goal, RunPanels::BeastEnd, RunPanels::Ending},
                                    [&](RunPanels panel) { return run->panels.IsOpen(panel); }))
                break;
        }
        // An empty frame lets the screens catch up with what the bot did.
        Send({});
    }

    // The player is never stuck: wherever the monkey has got to, plain taps lead on to a room or a blow.
    void GoOn() {
        // The driver sends its input through Monkey::Frame, so these taps are checked like the
        // others, but they do not count towards the taps to be played.
        GuiDriver player(Screen(), std::bind_front(&Monkey::Frame, this));
        Guide guide(Screen(), player);
        // Ends a press that an earlier fumble may have left held down.
        Frame({.pointer = {{Kind::Cancel}}}, 1s);
        std::string tapped;
        for (int step = 0; step < kMostStepsToGoOn; ++step) {
            Frame({}, 1s);
            tapped = guide.TapOn();
            if (tapped.starts_with("room.") || tapped.starts_with("fight.")) return;
        }
        std::string names;
        for (const Control& control : Screen().Controls()) names += ' ' + control.name;
        throw std::runtime_error(fmt::format("the player is stuck after \"{}\", among:{}", tapped, names));
    }

    Random dice_;
    MonkeyRecord& record_;
    Device device_;
    std::map<std::string, int> uses_;
};

}  // namespace

MonkeyRecord PlayMonkey(const Catalogue& catalogue, const MonkeyOptions& options) {
    MonkeyRecord record;
    // Built outside the try block, so a failure to set up the device reaches the caller instead of
    // the record.
    Monkey monkey(catalogue, options, record);
    try {
        while (record.taps < options.taps) monkey.Move();
    } catch (const std::exception& error) {
        record.failure = fmt::format("seed {}, tap {}: {}", options.seed, record.taps, error.what());
    }
    return record;
}

}  // namespace ninefold

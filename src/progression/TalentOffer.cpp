/*
 * Picks the talents that a level-up offers, either ordinary ones from the hero's two strongest
 * trees or ultimates from the trees of a class. Each selection gives an OfferBuilder its own test,
 * draws tree by tree into fixed positions, and ends with Finish, which fills gaps from all trees
 * and closes up what is still empty. Order matters, because each draw excludes the talents already
 * placed.
 */
#include "progression/TalentOffer.h"

#include <algorithm>
#include <vector>

#include "model/HeroState.h"
#include "progression/HeroClass.h"
#include "state/MainGameController.h"

namespace ninefold {
namespace {

using Candidates = std::vector<const Talent*>;
using Trees = std::vector<TalentTypes>;

// Fills an offer from the talents that pass one test, never with the same talent twice.
template <class Test>
class OfferBuilder {
public:
    // Keeps a reference to the run, which must outlive the builder.
    OfferBuilder(const RunContext& run, Test test) : run_(run), test_(test) {}

    void Draw(int position, TalentTypes tree) { DrawAmong(position, CandidatesOf(std::array{tree})); }

    // Takes the first match in catalogue order, with no chance involved. Like Draw, it leaves the
    // position empty when nothing passes.
    void TakeFirst(int position, TalentTypes tree) {
        const Candidates candidates = CandidatesOf(std::array{tree});
        if (!candidates.empty()) offer_[position] = candidates.front();
    }

    // Tops the given positions up from all trees. If even those run short, the locked end stays empty.
    TalentOffer Finish(std::initializer_list<int> positions) {
        for (const int position : positions) {
            if (!offer_[position]) DrawAmong(position, CandidatesOf(EnumValues<TalentTypes>));
        }
        // Moves the talents found into the listed positions in order. With positions 0, 2, 3 and 4
        // and a single talent found at 2, that talent ends up at 0. Draws go only to listed
        // positions, so there are never more talents than places for them.
        TalentOffer packed{};
        const int* position = positions.begin();
        for (const Talent* talent : offer_) {
            if (talent) packed[*position++] = talent;
        }
        return packed;
    }

private:
    Candidates CandidatesOf(std::span<const TalentTypes> trees) const {
        Candidates candidates;
        for (const TalentTypes tree : trees) {
            for (const TalentBase& base : run_.game.catalogue.allTalents[tree]) {
                const Talent& talent = run_.hero.talents.GetTalentWithName(base.talentName);
                // Comparing addresses is enough to find repeats, since the offer points at the
                // hero's own talents.
                if (test_(talent) && std::ranges::count(offer_, &talent) == 0) candidates.push_back(&talent);
            }
        }
        return candidates;
    }

    void DrawAmong(int position, const Candidates& candidates) {
        if (!candidates.empty()) offer_[position] = run_.game.random.Pick(candidates);
    }

    const RunContext& run_;
    Test test_;
    TalentOffer offer_{};
};

// Returns every tree at that value, so that ties can be settled by chance.
Trees TreesAt(const TreeSkills& skills, int value) {
    Trees trees;
    for (const TalentTypes tree : EnumValues<TalentTypes>) {
        if (skills[tree] == value) trees.push_back(tree);
    }
    return trees;
}

}  // namespace

TalentOffer SelectNumberOfTalents(const RunContext& run, int heroLevel) {
    // A worn augmentation is at the highest rank, so the rank test leaves it out too.
    OfferBuilder offer(run, [&](const Talent& talent) {
        return talent.LevelToUnlock <= heroLevel && !talent.Ultimate && talent.Level < kMaxTalentLevel &&
               run.game.IsTownUnlocked(talent) && run.game.IsEnabled(talent);
    });

    const TreeSkills skills = GetTreeSkills(run.player);
    // Sorted as a copy, because TreesAt still needs the values by tree.
    auto ranked = skills;
    std::ranges::sort(ranked, std::greater{});
    const Trees topTrees = TreesAt(skills, ranked.at(0));
    Trees secondTrees = TreesAt(skills, ranked.at(1));

    const TalentTypes primary = run.game.random.Pick(topTrees);
    // With skills 7, 7 and 3 both lists hold the same two trees, and this keeps the primary from
    // being picked again. One tree is always left: a tie for the top has at least two, and without
    // a tie the primary is not in the second list.
    std::erase(secondTrees, primary);
    // The primary tree gets positions 0, 1 and 3, the secondary 2 and 4, so the two positions that
    // can be locked hold one of each.
    offer.Draw(0, primary);
    offer.Draw(1, primary);
    const TalentTypes secondary = run.game.random.Pick(secondTrees);
    offer.Draw(2, secondary);
    offer.Draw(3, primary);
    offer.Draw(4, secondary);
    return offer.Finish({0, 1, 2, 3, 4});
}

TalentOffer SelectUltimateTalent(const RunContext& run, Classes heroClass) {
    OfferBuilder offer(run, [&](const Talent& talent) {
        // Unlike the ordinary offer, this asks for no hero level. A talent that comes from an item
        // passes even at the highest rank.
        return talent.Ultimate && run.game.IsTownUnlocked(talent) &&
               (talent.FromItem || talent.Level < kMaxTalentLevel);
    });

    const std::span<const TalentTypes> trees = TreesOf(heroClass);
    // A class without trees gets the first fitting ultimate of each of three different trees drawn
    // at random.
    if (trees.empty()) {
        Trees remaining(EnumValues<TalentTypes>.begin(), EnumValues<TalentTypes>.end());
        for (const int position : {0, 1, 2}) {
            const TalentTypes tree = run.game.random.Pick(remaining);
            std::erase(remaining, tree);
            offer.TakeFirst(position, tree);
        }
        return offer.Finish({0, 1, 2});
    }

    // Position 1 is not used for a class with trees. One tree fills 0 and 2; with two, the first
    // fills 0 and 3 and the last fills 2 and 4.
    offer.Draw(0, trees.front());
    if (trees.size() == 1) {
        offer.Draw(2, trees.front());
        return offer.Finish({0, 2});
    }
    offer.Draw(3, trees.front());
    offer.Draw(2, trees.back());
    offer.Draw(4, trees.back());
    return offer.Finish({0, 2, 3, 4});
}

}  // namespace ninefold

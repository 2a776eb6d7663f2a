/*
 * Gives the content checks one way to report problems, and small helpers to search lists and test
 * ranges. A Subject joins a shared list of problems to a name; Entry makes a narrower Subject that
 * writes to the same list, and Require adds a line to it when a condition fails. A failure does
 * not stop anything by itself, so one pass gathers many problems, and a check that must stop does
 * so on Require's answer.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/Catalogue.h"

// What the parts of the content check share.
namespace ninefold {

// Collects the problems of one subject: an entry or a whole list.
class Subject {
public:
    Subject(std::vector<std::string>& problems, std::string name) : problems_(problems), name_(std::move(name)) {}

    // Gives back whether it holds, so that a check can stop before one that depends on it.
    bool Require(bool holds, std::string_view problem) const {
        if (!holds) problems_.push_back(name_ + ": " + std::string(problem));
        return holds;
    }

    // Names nest from left to right: Entry("Bow") of "items" reports as "items: Bow: ...".
    Subject Entry(std::string_view name) const { return {problems_, name_ + ": " + std::string(name)}; }

    template <class E>
    requires std::is_enum_v<E> Subject Entry(E name)
    const { return Entry(NameOf(name)); }

    // Reports once however many texts are empty, and does not say which.
    void RequireTexts(std::initializer_list<std::string_view> texts) const {
        Require(std::ranges::none_of(texts, &std::string_view::empty), "lacks a name, a text or a picture");
    }

    template <class Records, class Text>
    void RequireDistinct(const Records& records, Text text) const {
        // Holds views into the records, so text must lead to a string that lives in the record,
        // such as a member, and not to one made on the spot.
        std::set<std::string_view> seen;
        for (const auto& record : records) {
            const std::string& value = std::invoke(text, record);
            // The first use passes and each later one is reported, so three equal values give two
            // problems.
            Entry(value).Require(seen.insert(value).second, "is used twice");
        }
    }

    template <class Records, class Record, class E>
    void RequireOneOfEach(const Records& records, E Record::*key) const {
        for (const E value : EnumValues<E>) {
            // Catches a value that is absent (0) as well as one that is doubled (2).
            Entry(value).Require(std::ranges::count(records, value, key) == 1, "needs exactly one entry");
        }
    }

private:
    // A reference, so the list must outlive the Subject, and the const methods can still add to
    // it.
    std::vector<std::string>& problems_;
    std::string name_;
};

template <class T>
bool IsOneOf(T value, std::initializer_list<T> values) {
    return std::ranges::find(values, value) != values.end();
}

template <class Range, class T, class Projection = std::identity>
bool Holds(const Range& range, const T& value, Projection projection = {}) {
    return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

// Both bounds are allowed values. An empty list passes, so a caller that needs a value has to test
// for that too.
inline bool AllWithin(const std::vector<int>& values, int low, int high) {
    return std::ranges::all_of(values, [&](int value) { return value >= low && value <= high; });
}

void CheckItems(const Catalogue& catalogue, const Subject& items);
void CheckTalents(const Catalogue& catalogue, const Subject& talents);
void CheckBuffs(const Catalogue& catalogue, const Subject& buffs);
void CheckEnemies(const Catalogue& catalogue, const Subject& enemies);
void CheckLevels(const Catalogue& catalogue, const Subject& levels);
void CheckAchievements(const Catalogue& catalogue, const Subject& achievements);
void CheckCosmetics(const Catalogue& catalogue, const Subject& cosmetics);
void CheckTownUpgrades(const Catalogue& catalogue, const Subject& upgrades);

}  // namespace ninefold

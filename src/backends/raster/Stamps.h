#pragma once

#include <chrono>
#include <exception>
#include <future>
#include <list>
#include <optional>
#include <unordered_map>

#include "backends/raster/Fonts.h"
#include "backends/raster/Workers.h"

namespace ninefold {

// Equal for shapes that have the same pixels.
std::uint64_t KeyOf(const Shape& shape);
// All that a shape may paint, about its origin.
Rect ExtentOf(const Shape& shape);

// A shape's pixels at the window's resolution.
struct Stamp {
    Pixels pixels;
    Vec2 corner;  // from the shape's origin, in pixels
};

// Makes stamps when they are first drawn, and drops the longest unused when they take too much room.
class Stamps {
public:
    explicit Stamps(Fonts& fonts) : fonts_(fonts) {}

    void Reset(float scale, std::size_t budgetBytes);
    // Valid until the next Trim().
    const Stamp& For(const Shape& shape);
    bool Has(const Shape& shape) const { return index_.contains(KeyOf(shape)); }
    // Makes the missing stamps of these shapes at once, on all the workers. Large pictures are made one at a time on a
    // thread of their own, and waited for until `deadline` at most; but with `waitForOne`, when no other picture was
    // made, the first is waited for to its end. No picture but the first is begun after the deadline; the other
    // stamps are always made.
    void MakeMissing(const std::vector<const Shape*>& shapes, Workers& workers,
                     std::chrono::steady_clock::time_point deadline, bool waitForOne);
    void Trim();

private:
    using Entries = std::list<std::pair<std::uint64_t, Stamp>>;

    // A picture's stamp in the making: what is found beforehand, and what is made on any thread.
    struct Order {
        const shape::Picture* picture;
        std::uint64_t key;
        std::uint64_t fileKey;
        const std::string* file;
        int width;
        int height;
        int blur;
        const Pixels* kept;            // the file's pixels, when they are kept
        std::optional<Pixels> loaded;  // to keep
        std::optional<Stamp> stamp;
        std::exception_ptr failure;
    };
    // Any other stamp in the making.
    struct Traced {
        const Shape* shape;
        std::uint64_t key;
        std::optional<Stamp> stamp;
        std::exception_ptr failure;
    };

    // A large picture being made on a thread of its own.
    struct Loading {
        shape::Picture picture;
        Order order;
        std::future<void> done;
    };

    const Stamp* Find(std::uint64_t key);
    const Stamp& Keep(std::uint64_t key, Stamp stamp);
    template <class Drawn>
    Stamp Make(const Drawn& shape) const;
    Stamp Make(const shape::Picture& picture);
    Stamp Make(const shape::Label& label) const;
    Order Plan(const shape::Picture& picture);
    static void Fill(Order& order);
    Stamp Settle(Order& order);
    void Begin(Order order);
    void MakeLarge(std::vector<Order>& large, bool madeOne, std::chrono::steady_clock::time_point deadline,
                   bool waitForOne);
    int ToPixels(float units) const { return static_cast<int>(std::lround(units * scale_)); }

    Fonts& fonts_;
    float scale_ = 1;
    std::size_t budget_ = 0;
    std::size_t bytes_ = 0;
    Entries entries_;  // most recently used first
    std::unordered_map<std::uint64_t, Entries::iterator> index_;
    std::unique_ptr<Loading> loading_;  // last, so that it is finished before the rest is gone
};

}  // namespace ninefold

/*
 * Collects audit findings and writes pictures as PNG files on other threads, with a bounded queue
 * of unfinished writes.
 */
#include "playtest/screens/Album.h"

#include "backends/raster/RasterCanvas.h"
#include "gui/Gui.h"

namespace ninefold {

constexpr std::size_t kWritesAtOnce = 4;

void Album::Audit(const Gui& gui, const std::string& place) {
    ++audited_;
    for (const std::string& problem : gui.Audit()) Report(problem, place);
}

void Album::Add(RasterCanvas& canvas, const std::string& name) {
    const std::filesystem::path file = folder_ / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    canvas.Render();
    // The write gets its own pixels, so the canvas can be drawn on again at once.
    Pixels copy(canvas.Picture().Width(), canvas.Picture().Height(), true);
    std::ranges::copy(canvas.Picture().Data(), copy.Data().begin());
    // Cairo must be told of pixels changed behind its back.
    cairo_surface_mark_dirty(copy.Surface());
    // Leaves room for one more, so at most four are queued.
    WaitUntilLeft(kWritesAtOnce - 1);
    writes_.push_back(std::async(std::launch::async, [file, copy = std::move(copy)] { copy.SavePng(file); }));
    ++pictures_;
}

void Album::WaitUntilLeft(std::size_t writes) {
    // get rethrows what a failed write threw.
    for (; writes_.size() > writes; writes_.pop_front()) writes_.front().get();
}

}  // namespace ninefold

#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <string>

#include "model/PanelStack.h"
#include "town/TownController.h"

namespace ninefold {

class Gui;
class RasterCanvas;

// The folder of pictures, and all that was found wrong on the way.
class Album {
public:
    explicit Album(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void Audit(const Gui& gui, const std::string& place);
    void Report(const std::string& problem, const std::string& place) { problems_.emplace(problem, place); }
    // Writes NAME.png in the background, as packing takes far longer than drawing.
    void Add(RasterCanvas& canvas, const std::string& name);
    // Throws std::runtime_error when a picture could not be written.
    void Finish() { WaitUntilLeft(0); }

    int Pictures() const { return pictures_; }
    int Audited() const { return audited_; }
    // Each with the place where it was first seen.
    const std::map<std::string, std::string>& Problems() const { return problems_; }

    EnumArray<TownPanels, bool> townPanelsShown{};
    EnumArray<RunPanels, bool> runPanelsShown{};

private:
    void WaitUntilLeft(std::size_t writes);

    std::filesystem::path folder_;
    std::deque<std::future<void>> writes_;
    std::map<std::string, std::string> problems_;
    int pictures_ = 0;
    int audited_ = 0;
};

}  // namespace ninefold

/*
 * Registers the `screens` subcommand, which walks the chosen chapters in two window sizes and
 * draws the contact sheets. One Album is shared by all the tours and gathers pictures, problems
 * and the panels that were shown. Problems do not stop the work: they are printed together at the
 * end, followed by a JSON line of counts, and then turn into exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Folders.h"
#include "backends/content/CatalogueLoader.h"
#include "playtest/Verbs.h"
#include "playtest/screens/Chapters.h"

namespace ninefold {
namespace {

struct Chapter {
    std::string name;
    void (*walk)(Tour&);
};

// Chapters are walked in this order. The names accepted by `--only` are read from this table too,
// so a new row needs no second entry elsewhere.
const std::array<Chapter, 8> kChapters{{{"first", TourFirstRun},
                                        {"town", TourTown},
                                        {"monument", TourMonument},
                                        {"gear", TourGear},
                                        {"rooms", TourRooms},
                                        {"fights", TourFights},
                                        {"texts", TourItemTexts},
                                        {"talents", TourTalentTexts}}};
constexpr const char* kSheets = "sheets";

struct ScreensOptions {
    std::filesystem::path folder;
    std::vector<std::string> only;

    // An empty list means that nothing was singled out, so all chapters are wanted.
    bool Wants(const std::string& chapter) const { return only.empty() || std::ranges::count(only, chapter) > 0; }
};

// So that a new panel cannot be left out of the tours.
template <class Panels>
void ReportUnshown(const EnumArray<Panels, bool>& shown, Album& album) {
    for (const Panels panel : EnumValues<Panels>) {
        if (!shown[panel]) album.Report("no picture of the panel " + std::string(NameOf(panel)), "tours");
    }
}

void Photograph(const ScreensOptions& options) {
    const Catalogue catalogue = LoadCatalogue(ShareFolder() / "content");
    Album album(options.folder);
    for (const Chapter& chapter : kChapters) {
        if (!options.Wants(chapter.name)) continue;
        for (const WindowSize window : {WindowSize{540, 960}, WindowSize{1080, 2400}}) {
            Tour tour(catalogue, album, chapter.name, window);
            try {
                // An exception ends this chapter in this window size alone. It is noted as a
                // problem under the chapter's name, and the next size or chapter still gets its
                // turn.
                chapter.walk(tour);
            } catch (const std::exception& error) {
                album.Report(error.what(), chapter.name);
            }
        }
    }
    if (options.Wants(kSheets)) DrawContactSheets(catalogue, album);
    album.Finish();
    // A partial run misses panels by choice, so their absence counts as a problem only when no
    // chapters were singled out.
    if (options.only.empty()) {
        ReportUnshown(album.townPanelsShown, album);
        ReportUnshown(album.runPanelsShown, album);
    }

    for (const auto& [problem, place] : album.Problems()) std::cerr << place << ": " << problem << '\n';
    std::cout << nlohmann::ordered_json{{"pictures", album.Pictures()},
                                        {"audited", album.Audited()},
                                        {"problems", album.Problems().size()}}
              << '\n';
    if (!album.Problems().empty()) throw CLI::RuntimeError(1);
}

}  // namespace

void AddScreensVerb(CLI::App& app) {
    const auto options = std::make_shared<ScreensOptions>();
    // The sheets have no walk function and so no row in kChapters; their name has to be added by
    // hand for `--only` to accept it.
    std::vector<std::string> chapters{kSheets};
    for (const Chapter& chapter : kChapters) chapters.push_back(chapter.name);

    CLI::App& verb = *app.add_subcommand("screens", "Checks and photographs every screen, and all the art");
    verb.add_option("DIR", options->folder, "Where the pictures go")->required();
    verb.add_option("--only", options->only, "Just these chapters")->check(CLI::IsMember(chapters));
    verb.callback([options] { Photograph(*options); });
}

}  // namespace ninefold

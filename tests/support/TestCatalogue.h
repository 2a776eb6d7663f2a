#pragma once

#include <filesystem>

#include "backends/content/CatalogueLoader.h"

namespace ninefold {

inline std::filesystem::path ShippedContentFolder() {
    return NINEFOLD_CONTENT_DIR;
}

// A catalogue of the test's own, which it may edit.
inline Catalogue FreshCatalogue() {
    return LoadCatalogue(ShippedContentFolder());
}

inline const Catalogue& ShippedCatalogue() {
    static const Catalogue kCatalogue = FreshCatalogue();
    return kCatalogue;
}

}  // namespace ninefold

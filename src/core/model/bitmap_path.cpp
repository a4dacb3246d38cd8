#include "core/model/bitmap_path.h"

namespace tally {

std::vector<std::string> BitmapPathsToTry(std::string_view path) {
    std::vector<std::string> paths{std::string(path)};
    const std::size_t cut = path.find_last_of("\\/");
    if (cut != std::string_view::npos && cut + 1 < path.size()) {
        paths.emplace_back(path.substr(cut + 1));
    }
    return paths;
}

}  // namespace tally

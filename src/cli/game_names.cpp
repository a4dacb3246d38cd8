#include "game_names.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "game_list.h"

namespace tally::cli {
namespace {

enum class Part { kParsed, kName };

const CLI::App* SubcommandNamed(const CLI::App& app, std::string_view arg) {
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (!sub->get_name().empty() && sub->check_name(std::string(arg))) {
            return sub;
        }
    }
    return nullptr;
}

// Walks the arguments as CLI11 would read them, handing each to `visit`;
// false as soon as one is not a plain name, flag or option with its value.
template <class Visit>
bool Walk(const CLI::App& top, int argc, const char* const* argv, Visit&& visit) {
    std::vector<const CLI::App*> path{&top};
    int i = 1;
    for (; i < argc; ++i) {
        const CLI::App* sub = SubcommandNamed(*path.back(), argv[i]);
        if (sub == nullptr) {
            break;
        }
        path.push_back(sub);
        visit(i, Part::kParsed);
    }
    const CLI::App& app = *path.back();
    if (!TakesGameList(app)) {
        return false;
    }
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with('-')) {
            // CLI11 takes a command's name for that command wherever it stands.
            const bool command = std::any_of(path.begin(), path.end(), [&](const CLI::App* a) {
                return SubcommandNamed(*a, arg) != nullptr;
            });
            if (command || arg == "++") {
                return false;
            }
            visit(i, Part::kName);
            continue;
        }
        const bool isLong = arg.starts_with("--");
        const std::string name(isLong ? arg.substr(0, arg.find('=')) : arg.substr(0, 2));
        // Not "-" or "--" alone, nor "--=...".
        const CLI::Option* option =
            name.size() > (isLong ? 2u : 1u) ? app.get_option_no_throw(name) : nullptr;
        if (option == nullptr || option->get_positional()) {
            return false;
        }
        const bool valueAttached = isLong ? name.size() < arg.size() : arg.size() > 2;
        const int fewest = std::min(option->get_type_size_min(), option->get_items_expected_min());
        const int most = option->get_items_expected_max();
        if (most == 0) {
            if (!isLong && valueAttached) {
                return false;  // "-abc": flags run together
            }
            visit(i, Part::kParsed);
            continue;
        }
        if (fewest != 1 || most != 1 || option->get_allow_extra_args()) {
            return false;
        }
        visit(i, Part::kParsed);
        if (!valueAttached) {
            if (i + 1 == argc) {
                return false;
            }
            visit(++i, Part::kParsed);  // taken whatever it looks like, as CLI11 takes it
        }
    }
    return true;
}

}  // namespace

SplitCommandLine SplitGameNames(const CLI::App& top, int argc, char** argv) {
    SplitCommandLine split;
    if (!Walk(top, argc, argv, [](int, Part) {})) {
        split.parsed.assign(argv, argv + argc);
        return split;
    }
    split.parsed.push_back(argv[0]);
    // Each name moves to a slot at or before its own, one already read.
    std::size_t names = 0;
    Walk(top, argc, argv, [&](int i, Part part) {
        if (part == Part::kName) {
            argv[1 + names++] = argv[i];
        } else {
            split.parsed.push_back(argv[i]);
        }
    });
    split.names = {const_cast<const char* const*>(argv) + 1, names};
    return split;
}

}  // namespace tally::cli

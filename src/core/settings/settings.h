// The process-wide settings kept in "football.ini": window rectangle, sound,
// league options with the field type, the wallpaper and the live page's server.
#pragma once

#include <string>

#include "core/model/league_options.h"

namespace tally {

namespace wallpaper_orientation {
inline constexpr int kFit = 0;
inline constexpr int kTile = 1;
inline constexpr int kCentre = 2;
}  // namespace wallpaper_orientation

struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 640;
    int bottom = 480;

    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// Options > Live Page's web server: off, or serving on this computer's
// loopback address, or on every address of it when the scorer ticks the
// local network, at the chosen port.
struct LiveServing {
    static constexpr int kDefaultPort = 8080;
    bool on = false;
    bool network = false;
    int port = kDefaultPort;

    static bool IsPort(int port) { return port >= 1 && port <= 65535; }
    friend bool operator==(const LiveServing&, const LiveServing&) = default;
};

struct Settings {
    static constexpr const char* kDefaultWallpaper = "logo.bmp";

    WindowRect window;
    bool soundOn = true;
    LeagueOptions league;  // holds the indoor field switch too
    int wallpaperOrientation = wallpaper_orientation::kFit;
    std::string wallpaperPath = kDefaultWallpaper;
    LiveServing serving;

    friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace tally

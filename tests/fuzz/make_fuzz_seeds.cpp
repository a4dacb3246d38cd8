// Writes a few valid files of each kind as starting points for the fuzz targets.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/model/game_file.h"
#include "core/model/team_file.h"
#include "core/settings/settings_file.h"

namespace {

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

tally::Team SmallTeam(const char* name, int players) {
    tally::Team team;
    team.name.Set(name);
    team.coach.Set("Coach");
    for (int i = 0; i < players; ++i) {
        tally::Player p;
        p.name.Set("Player " + std::to_string(i));
        p.number = i * 3 - 1;
        p.offensivePosition = i % 26;
        p.starterStatus = i % 4;
        team.Add(p);
    }
    return team;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const char* dir : {"team_file", "game_file", "team_import", "roster_import", "reports",
                            "scorers_log", "settings", "wave", "action_line", "journal"}) {
        std::filesystem::create_directories(root / dir);
    }
    Write(root / "team_file" / "empty.tem", tally::EncodeTeamFile(tally::Team{}));
    Write(root / "team_file" / "five.tem", tally::EncodeTeamFile(SmallTeam("Five", 5)));

    tally::Game game = tally::Game::New(tally::GameDate{2026, 1, 9});
    game.home = SmallTeam("Home", 3);
    game.visitor = SmallTeam("Visitor", 2);
    Write(root / "game_file" / "no_plays.gam", tally::EncodeGame(game));
    for (int i = 0; i < 3; ++i) {
        tally::Play play;
        play.playType = 1 + i;
        play.players[1] = game.home[static_cast<std::size_t>(i)];
        game.AddPlay(play);
    }
    Write(root / "game_file" / "three_plays.gam", tally::EncodeGame(game));

    std::ofstream(root / "team_import" / "team.txt")
        << "Lions\nCoach\nAssistant\nJones,QB,12\nKim,K,3\nBacker,LB,-1\nNo Number,TE\n";
    std::ofstream(root / "team_import" / "bad.txt") << "A\r\nB\r\nC\r\n"
                                                    << std::string(30, 'x') << ",Q B , 7\n";

    // A game in progress (the first byte) and a quick-entry line.
    const char* const quickLines[] = {
        "\x01r 6 +4 type=middle-rush t68",
        "\x01pa 83 +13 t64 fd",
        "\x02quarter up kicking=home",
        "\x03insert before 4",
        "\x04time-out home clock=1:00",
        ("\x05"
         "edit 3 yards=7"),
    };
    for (std::size_t i = 0; i < std::size(quickLines); ++i)
        std::ofstream(root / "action_line" / ("line" + std::to_string(i))) << quickLines[i];
    // Journals: the first byte set puts the game file's own head in front.
    std::ofstream(root / "journal" / "actions")
        << "\x01start\ntime-out home\ndown up\nquarter up\nkick-off cancel\n";
    std::ofstream(root / "journal" / "cut") << "\x01start\ntime-out visitor\ntime-o";
    std::ofstream(root / "journal" / "blank") << std::string("\x00\n\n\n", 4);
    std::ofstream(root / "journal" / "other") << "\x02resume other.gam size=1 checksum=00\nstart\n";
    std::ofstream(root / "roster_import" / "quoted.csv")
        << "Title\n\n#;Last Name;First Name;Pos\n00;\"Quill\";Ada;QB\n\"1\n2\";Lark;Bo;XX\n";
    std::ofstream(root / "roster_import" / "team.xml")
        << "<?xml version=\"1.0\"?>\n<fbgame><team vh=\"H\" name=\"A&amp;B\">"
           "<player name=\"Moor, Cy\" uni=\"7\" pos=\"LB\"/></team></fbgame>\n";

    tally::Settings settings;
    std::ofstream(root / "settings" / "defaults.ini") << tally::FormatSettings(settings);
    settings.league.indoorField = true;
    settings.league.minutesPerQuarter = 12;
    settings.window = {10, 20, 1000, 700};
    settings.wallpaperPath = "C:\\pictures\\field.bmp";
    std::ofstream(root / "settings" / "indoor.ini") << tally::FormatSettings(settings);
    // What a hand-edited file may hold: numbers at the ends of their range.
    std::ofstream(root / "settings" / "extremes.ini")
        << "Top, Left       : -2147483648,2147483647\nBottom, Right   : 2147483647,-1\n"
           "Sound is        : 1\nIndoor Field    : 0\nTime Outs/Half  : -2147483648\n"
           "Mins Per Quarter: 2147483647\nKick Off From   : 2147483647\n"
           "Safety Kick From: -2147483648\nWallpaper Orient: 2147483647\n"
           "Wallpaper BMP   : x\nTouch Back To   : 2147483647\n";

    // 8-bit mono and 16-bit stereo PCM, a few frames each.
    for (const auto& [channels, bits] : {std::pair{1, 8}, std::pair{2, 16}}) {
        const int block = channels * bits / 8;
        const std::uint32_t data = 8u * static_cast<std::uint32_t>(block);
        std::vector<std::uint8_t> wav;
        const auto text = [&wav](const char* four) { wav.insert(wav.end(), four, four + 4); };
        const auto le = [&wav](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) {
                wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
            }
        };
        text("RIFF");
        le(36 + data, 4);
        text("WAVE");
        text("fmt ");
        le(16, 4);
        le(1, 2);
        le(static_cast<std::uint32_t>(channels), 2);
        le(11025, 4);
        le(11025u * static_cast<std::uint32_t>(block), 4);
        le(static_cast<std::uint32_t>(block), 2);
        le(static_cast<std::uint32_t>(bits), 2);
        text("data");
        le(data, 4);
        for (std::uint32_t i = 0; i < data; ++i) {
            wav.push_back(static_cast<std::uint8_t>(i * 37));
        }
        Write(root / "wave" / (std::to_string(bits) + "bit.wav"), wav);
    }
    return 0;
}

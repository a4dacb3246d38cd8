// Writes a few valid files of each kind as starting points for the fuzz targets.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/model/game_file.h"
#include "core/model/team_file.h"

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
    for (const char* dir : {"team_file", "game_file", "team_import"}) {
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
    return 0;
}

#include "sample_records.h"

#include <string>

namespace tally::testing {

Player SamplePlayer(const char* name, int number, int seed) {
    Player p;
    p.name.Set(name);
    p.number = number;
    p.offensivePosition = 1 + seed % 25;
    p.defensivePosition = 2 + seed % 24;
    p.starterStatus = seed % 4;
    return p;
}

Play SamplePlay(int seed) {
    Play p;
    p.homeHasBall = static_cast<std::uint8_t>(seed % 2);
    p.playType = 1 + seed % 13;
    p.quarter = seed % 5;
    p.clockMinutes = 1 + seed % 15;
    p.clockSeconds = seed % 60;
    p.downBefore = seed % 4;
    p.downAfter = (seed + 1) % 4;
    p.toGoBefore = 3 + seed;
    p.toGoAfter = 4 + seed;
    p.rushType = 5 + seed % 10;
    p.passResult = 1 + seed % 4;
    p.scoreType = seed % 10;
    p.turnoverType = seed % 4;
    p.fumbleType = seed % 3;
    p.spareFlag = 1;
    p.kickResult = seed % 14;
    p.firstDownType = seed % 3;
    p.spotBefore = {10 + seed % 40, 0};
    p.spotAfter = {20 + seed % 30, 1};
    p.kickSpot = {30 + seed % 20, 0};
    p.offPenalty = seed % 31;
    p.offPenaltyYards = 5;
    p.defPenalty = seed % 22;
    p.defPenaltyYards = 15;
    for (int slot = 0; slot < static_cast<int>(kPlayerSlots); ++slot) {
        p.players[slot] = SamplePlayer(("Slot" + std::to_string(slot)).c_str(), slot + seed, slot);
    }
    p.reservedWord = 0;
    return p;
}

Team SampleTeam(const char* name, int players) {
    Team t;
    t.path = std::string("/teams/") + name + ".tem";
    t.name.Set(name);
    t.coach.Set("Coach of " + std::string(name));
    t.assistant.Set("Assistant");
    t.logoPath.Set("logos/" + std::string(name) + ".bmp");
    t.reserved1 = 7;
    t.reserved2 = -3;
    t.starterQuarterback.Set("Quarterback");
    t.starterKicker.Set("Kicker");
    t.starterFieldGoalKicker.Set("Placekicker");
    t.starterPunter.Set("Punter");
    for (int i = 0; i < players; ++i) {
        t.Add(SamplePlayer(("Player " + std::to_string(i)).c_str(), (i * 7) % 100, i));
    }
    return t;
}

Game SampleGame(int plays) {
    Game g = Game::New(GameDate{2026, 19, 9});
    g.header.site.Set("Brenmoor Field");
    g.header.referee.Set("Ref");
    g.header.backJudge.Set("Back Judge");
    g.header.homeName.Set("Lions");
    g.header.visitorName.Set("Bears");
    g.header.hour = 19;
    g.header.minute = 30;
    g.header.season = 2026;
    g.home = SampleTeam("Lions", 3);
    g.visitor = SampleTeam("Bears", 2);
    for (int i = 0; i < plays; ++i) {
        g.AddPlay(SamplePlay(i));
    }
    g.homeScore = 21;
    g.visitorScore = 17;
    g.quarter = 3;
    g.conversionPending = 1;
    g.kickOffPending = 0;
    g.savedSpot = {42, 1};
    return g;
}

// Version 11 blocks: no marker, 37-byte players, 331-byte plays.
void WriteOldPlayer(ByteWriter& out, const char* name, int number, int position, int status) {
    out.Text(NameText(name));
    out.I32(number);
    out.I32(position);
    out.I32(status);
}

void WriteOldTeam(ByteWriter& out, const char* name) {
    out.Text(PathText("C:\\OLD\\TEAM.TEM"));
    out.Text(NameText(name));
    out.Text(NameText("Coach"));
    out.Text(NameText("Assistant"));
    out.Text(PathText("default.bmp"));
    out.I32(0);
    out.I32(0);
    for (int i = 0; i < 4; ++i) {
        out.Text(NameText("Starter"));
    }
    out.I32(3);
    WriteOldPlayer(out, "Back", 22, 6, 1);
    WriteOldPlayer(out, "Backer", 55, 6, 2);
    WriteOldPlayer(out, "Bench", -1, 6, 0);
}

void WriteOldPlay(ByteWriter& out, const Play& play) {
    ByteWriter current;
    EncodePlay(current, play);
    out.Bytes(std::span(current.bytes()).first(93));
    WriteOldPlayer(out, "Passer", 12, 1, 1);
    for (int slot = 1; slot < static_cast<int>(kPlayerSlots); ++slot) {
        WriteOldPlayer(out, "Defender", 50 + slot, 13, 2);
    }
    out.Zeros(16);
}

void WriteTrailer(ByteWriter& out) {
    out.I32(14);
    out.I32(7);
    out.I32(2);
    out.U8(1);
    out.U8(0);
    out.U8(0);
    out.U8(1);
    out.I32(35);
    out.U8(0);
}

}  // namespace tally::testing

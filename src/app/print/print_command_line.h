// `tallyfold --print REPORT GAME.gam --pdf OUT.pdf [--team NAME] [--category C]`:
// prints one report of a saved game into a PDF file without opening a window,
// so that a league office can print a season's games from a script.
#pragma once

#include <QString>
#include <QTextStream>
#include <optional>

#include "core/model/league_options.h"

namespace tally::app {

struct PrintRequest {
    // summary, scoring, drives, playbyplay, individual, team, roster or starters.
    QString report;
    QString gameFile;
    QString pdfFile;
    // The analysed team of individual and team (required there); for roster
    // and starters one of the game's teams alone (both when absent).
    std::optional<QString> team;
    // individual only: passer, rusher, receiver, punter, fieldgoal, returns,
    // defender or all (the default).
    std::optional<QString> category;
};

inline constexpr int kPrintExitOk = 0;
inline constexpr int kPrintExitFailed = 1;  // unreadable game, unknown team, unwritable PDF
inline constexpr int kPrintExitUsage = 2;

// Prints what the request names; says on `out` where the PDF went and on
// `err` why nothing was printed.
int RunPrintCommand(const PrintRequest& request, const LeagueOptions& league, QTextStream& out,
                    QTextStream& err);

}  // namespace tally::app

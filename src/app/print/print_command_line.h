// `tallyfold --print REPORT GAME.gam... --pdf OUT.pdf [--files-from LIST] [--team NAME]
// [--category C]`: prints one report of saved games into a PDF file without opening a
// window, so that a league office can print a season's games and statistics from a
// script. The games are named as for tallyfold-cli report: files, folders, a list.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

#include "core/model/league_options.h"

namespace tally::app {

struct PrintRequest {
    // summary, scoring, drives, playbyplay, roster or starters of one game;
    // individual, team, standings or leaders over any number.
    QString report;
    QStringList games;  // files and folders, as named
    std::optional<QString> filesFrom;
    QString pdfFile;
    // The analysed team of individual and team (required there); for roster
    // and starters one of the game's teams alone (both when absent).
    std::optional<QString> team;
    // individual and leaders: passer, rusher, receiver, punter, fieldgoal, returns,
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

#include "core/reports/data_export.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/reports/csv_writer.h"
#include "core/reports/json_writer.h"

namespace tally {

namespace {

constexpr std::array<std::string_view, 4> kAskedFor = {"team", "period", "category", "sort"};

void WriteGame(JsonWriter& json, const GameLabel& game) {
    json.BeginObject();
    json.Key("date");
    json.String(IsoDate(game.date));
    json.Key("site");
    json.String(game.site);
    json.Key("home");
    json.String(game.home);
    json.Key("visitor");
    json.String(game.visitor);
    json.Key("homeScore");
    json.Number(std::int64_t{game.homeScore});
    json.Key("visitorScore");
    json.Number(std::int64_t{game.visitorScore});
    json.EndObject();
}

void WriteRows(JsonWriter& json, const ReportTable& table) {
    json.BeginArray();
    for (const std::vector<ReportValue>& row : table.rows) {
        json.BeginObject();
        for (std::size_t i = 0; i < row.size() && i < table.columns.size(); ++i) {
            json.Key(table.columns[i]);
            json.Value(row[i]);
        }
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

void WriteReportCsv(std::string& out, const ReportData& data) {
    if (data.tables.size() == 1) {
        WriteCsvTable(out, data.tables.front());
        return;
    }
    for (std::size_t i = 0; i < data.tables.size(); ++i) {
        if (i > 0) {
            out += "\r\n";
        }
        AppendCsvText(out, data.tables[i].name);
        out += "\r\n";
        WriteCsvTable(out, data.tables[i]);
    }
}

void WriteReportJson(std::string& out, const ReportData& data) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("report");
    json.String(data.title);
    // What was asked is always recorded: null where nothing narrowed it.
    for (const std::string_view asked : kAskedFor) {
        json.Key(asked);
        const auto given = std::find_if(data.about.begin(), data.about.end(),
                                        [&](const auto& about) { return about.first == asked; });
        if (given != data.about.end()) {
            json.String(given->second);
        } else {
            json.Null();
        }
    }
    if (data.oneGame && data.games.size() == 1) {
        json.Key("game");
        WriteGame(json, data.games.front());
    } else {
        json.Key("games");
        json.BeginArray();
        for (const GameLabel& game : data.games) {
            WriteGame(json, game);
        }
        json.EndArray();
    }
    if (data.tables.size() == 1) {
        json.Key("rows");
        WriteRows(json, data.tables.front());
    } else {
        json.Key("tables");
        json.BeginObject();
        for (const ReportTable& table : data.tables) {
            json.Key(table.name);
            WriteRows(json, table);
        }
        json.EndObject();
    }
    json.EndObject();
}

}  // namespace tally

// The game names taken out of the command line before CLI11 parses it: every
// line must give the same names, options and usage errors as CLI11 reading
// the whole line, and the lines people write must really be split.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "command.h"
#include "game_list.h"
#include "game_names.h"
#include "report_arguments.h"

namespace tally::cli {
namespace {

// What a parse came to: the options the commands read, or the usage error.
struct Parsed {
    std::vector<std::string> names;
    std::optional<std::string> filesFrom;
    unsigned jobs = 0;
    std::string team, out, exportPath;
    bool csv = false, force = false;
    std::string error;

    bool operator==(const Parsed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Parsed& p) {
    os << "names [";
    for (const std::string& name : p.names) {
        os << name << ';';
    }
    return os << "] files-from " << p.filesFrom.value_or("-none-") << " jobs " << p.jobs << " team "
              << p.team << " out " << p.out << " export " << p.exportPath << " csv " << p.csv
              << " force " << p.force << " error '" << p.error << "'";
}

// The real report command beside a command shaped as `site` (a short option
// with a value, flags, an option of two values), under one top as main makes it.
struct Line {
    CLI::App top{"", "tallyfold-cli"};
    std::function<ReportOptions(CommandContext&)> report;
    GameListArguments site;
    std::string out;
    bool force = false;
    std::vector<std::string> pair;  // no command has one yet

    Line() {
        top.require_subcommand(1);
        top.set_version_flag("--version", "1");
        report = DefineReportArguments(*top.add_subcommand("report"));
        CLI::App& sub = *top.add_subcommand("site");
        AddGameListArguments(sub, site, "the games");
        sub.add_option("-o", out, "the folder");
        sub.add_flag("-f,--force", force, "replace");
        sub.add_option("--pair", pair, "two values")->expected(2);
    }

    Parsed Read(int argc, const char* const* argv, std::span<const char* const> names) {
        Parsed p;
        std::ostringstream none;
        CommandContext ctx{none, none, names};
        try {
            top.parse(argc, argv);
            std::optional<ReportOptions> o;
            if (top.got_subcommand("report")) {
                o = report(ctx);
                p.team = o->team;
                p.exportPath = o->exportPath.value_or("");
                p.csv = o->printed == Printed::kCsv;
            }
            GameListArguments& list = o ? o->gameList : site;
            TakeGameNames(list, ctx);
            p.names.assign(list.named.begin(), list.named.end());
            p.filesFrom = list.filesFrom;
            p.jobs = list.jobs;
            p.out = out;
            p.force = force;
        } catch (const std::exception& e) {
            p.error = e.what();
        }
        return p;
    }
};

TEST(GameNamesTest, ASplitLineParsesAsTheWholeLineDoes) {
    const struct {
        std::vector<std::string> args;
        bool split;
    } cases[] = {
        {{"report", "individual", "--team", "Hawks", "a.gam", "b.gam"}, true},
        {{"report", "individual", "a.gam", "--team", "Hawks", "b.gam", "--csv", "c.gam"}, true},
        {{"report", "individual", "--team=Hawks", "a.gam", "--export=x.csv"}, true},
        // An option's one value is taken whatever it looks like.
        {{"report", "individual", "--team", "--csv", "a.gam"}, true},
        {{"report", "standings", "--jobs", "3", "a.gam", "--files-from", "-", "b.gam"}, true},
        {{"report", "individual", "a.gam", "--help"}, true},
        {{"site", "a.gam", "-o", "out", "b.gam", "--force"}, true},
        {{"site", "-oout", "a.gam"}, true},
        {{"site", "a.gam", "--jobs", "0", "-o", "out"}, true},
        // Left to CLI11 whole.
        {{"report", "individual", "--team", "Hawks", "--", "-odd.gam", "b.gam"}, false},
        {{"report", "individual", "a.gam", "--", "--csv"}, false},
        {{"report", "individual", "a.gam", "--team"}, false},
        {{"report", "individual", "a.gam", "--bogus", "b.gam"}, false},
        {{"report", "individual", "--team", "Hawks", "a.gam", "site"}, false},
        {{"report", "individual", "--team", "Hawks", "a.gam", "summary", "b.gam"}, false},
        {{"report", "individual", "--team", "Hawks", "-", "-5"}, false},
        {{"site", "-fo", "out", "a.gam"}, false},
        {{"site", "--pair", "x", "y", "a.gam", "-o", "out"}, false},
        {{"report", "a.gam", "individual"}, false},
        {{"report", "--list-teams", "a.gam", "b.gam"}, false},
        {{"report", "summary", "a.gam"}, false},
        {{"--version", "a.gam"}, false},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& arg : c.args) {
            line += ' ' + arg;
        }
        SCOPED_TRACE(line);
        std::vector<char*> argv{const_cast<char*>("tallyfold-cli")};
        for (const std::string& arg : c.args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        const Parsed whole = Line().Read(static_cast<int>(argv.size()), argv.data(), {});

        const SplitCommandLine split =
            SplitGameNames(Line().top, static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(split.parsed.size() < argv.size(), c.split);
        const Parsed parts =
            Line().Read(static_cast<int>(split.parsed.size()), split.parsed.data(), split.names);
        EXPECT_EQ(parts, whole);
    }
}

}  // namespace
}  // namespace tally::cli

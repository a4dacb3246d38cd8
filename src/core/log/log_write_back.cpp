#include "core/log/log_write_back.h"

#include "core/entry/ball_on_entry.h"
#include "core/log/log_fill.h"
#include "core/log/log_setup.h"

namespace tally {

namespace {

Side SideWord(const std::string& word) {
    return word == "home" ? Side::kHome : Side::kVisitor;
}

std::size_t PlayIndex(const std::string& word) {
    return static_cast<std::size_t>(std::stoul(word)) - 1;
}

class WriteBack final : public ReplayObserver {
  public:
    explicit WriteBack(int halfLength) : halfLength_(halfLength) {}

    void ActionDone(const LogLine& line, const ReplayedAction& action) override {
        line_ = &line;
        action_ = action;
    }
    void LineDone(const LogLine&, const Scorebook& book, std::optional<std::size_t>) override {
        text += WriteBackLine(*line_, action_, book.game(), halfLength_);
        text += '\n';
    }

    std::string text;

  private:
    int halfLength_;
    const LogLine* line_ = nullptr;
    ReplayedAction action_;
};

}  // namespace

std::string WriteBackLine(const LogLine& line, const ReplayedAction& action, const Game& game,
                          int halfLength) {
    const std::string& verb = line.verb;
    if (action.entry)
        return EntryLogLine(game, *action.entry, action.answers, halfLength);
    if (action.editAccepted) {
        return EditLogLine(game, PlayIndex(line.words.at(0)), *action.edited, *action.editOpened,
                           *action.editAccepted, halfLength);
    }
    if (verb == "start")
        return StartLogLine(action.answers);
    if (verb == "time-out")
        return TimeOutLogLine(SideWord(line.words.at(0)));
    if (verb == "quarter")
        return QuarterLogLine(line.words.at(0) == "up", action.answers);
    if (verb == "down")
        return DownLogLine(line.words.at(0) == "up");
    if (verb == "possession")
        return PossessionLogLine(SideWord(line.words.at(0)));
    if (verb == "ball-on") {
        const BallOnForm opened = OpenBallOn(action.before);
        SpotForm spot{opened.homeTicked, opened.numberText};
        FillSpot(spot, line.words.at(0));
        return BallOnLogLine(spot.homeTicked, spot.yardLine, halfLength);
    }
    if (verb == "to-go")
        return ToGoLogLine(line.words.at(0));
    if (verb == "delete")
        return DeleteLogLine(PlayIndex(line.words.at(0)));
    if (verb == "insert") {
        return InsertLogLine(line.words.at(0) == "before", PlayIndex(line.words.at(1)),
                             line.Value("play").value_or("cancel"));
    }
    // An entry closed with Cancel.
    return CancelledEntryLogLine(verb.c_str());
}

std::string WriteBackLog(const ScorersLog& log, const std::filesystem::path& folder) {
    WriteBack writer(LoggedLeagueOptions(log).halfLength());
    for (const std::optional<LogLine>* top : {&log.game, &log.officials, &log.league}) {
        if (*top)
            writer.text += (*top)->text + '\n';
    }
    writer.text += log.home.text + '\n' + log.visitor.text + '\n';
    ReplayScorersLog(log, folder, &writer);
    return writer.text;
}

}  // namespace tally

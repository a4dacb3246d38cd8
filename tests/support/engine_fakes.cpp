#include "engine_fakes.h"

#include <string>

#include "test_failure.h"

namespace tally::testing {

const char* PlayKindName(PlayKind kind) {
    switch (kind) {
        case PlayKind::kKickOff:
            return "kick off";
        case PlayKind::kPunt:
            return "punt";
        case PlayKind::kFieldGoal:
            return "field goal";
        case PlayKind::kRush:
            return "rush";
        case PlayKind::kPass:
            return "pass";
        case PlayKind::kOffensivePenalty:
            return "offensive penalty";
        case PlayKind::kDefensivePenalty:
            return "defensive penalty";
    }
    return "?";
}

ScriptedEntryRunner::~ScriptedEntryRunner() {
    VerifyDone();
}

ScriptedEntryRunner& ScriptedEntryRunner::Expect(PlayKind kind, Entry entry) {
    script_.emplace_back(kind, std::move(entry));
    return *this;
}

ScriptedEntryRunner& ScriptedEntryRunner::ExpectCancel(PlayKind kind) {
    return Expect(kind, [](Scorebook&) { return EntryResult::kCancel; });
}

EntryResult ScriptedEntryRunner::RunEntry(PlayKind kind, Scorebook& book) {
    ran.push_back(kind);
    if (script_.empty()) {
        ReportTestFailure(std::string("Unscripted ") + PlayKindName(kind) + " entry");
        return EntryResult::kCancel;
    }
    auto [expected, entry] = std::move(script_.front());
    script_.pop_front();
    if (expected != kind) {
        ReportTestFailure(std::string("The ") + PlayKindName(kind) +
                          " entry ran, but the script expected a " + PlayKindName(expected) +
                          " entry");
        return EntryResult::kCancel;
    }
    return entry(book);
}

void ScriptedEntryRunner::VerifyDone() {
    for (const auto& [kind, entry] : script_) {
        ReportTestFailure(std::string("Scripted ") + PlayKindName(kind) + " entry never ran");
    }
    script_.clear();
}

}  // namespace tally::testing

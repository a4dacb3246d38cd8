// The test stand-ins themselves: the scripted prompter answers in order and
// fails loudly on anything it was not told; the entry runner likewise.
#include "scripted_prompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "core/engine/scorebook.h"
#include "engine_fakes.h"

namespace tally {
namespace {

using testing::ScriptedPrompter;

TEST(ScriptedPrompter, AnswersInOrderAndRecordsEverything) {
    ScriptedPrompter p;
    p.AnswerYesNo(true, "Did Play Result in First Down")
        .AnswerYesNoCancel(Answer::kNo)
        .AnswerChooseTeam(TeamChoice::kVisitor, "Who Kicks Off in First Half?");
    p.ShowMessage("Kick Off Incomplete!", "Must Kick Off");
    EXPECT_TRUE(p.AskYesNo("Did Play Result in First Down", "First Down?"));
    EXPECT_EQ(p.AskYesNoCancel("Save changes to game?", "Save Game?"), Answer::kNo);
    EXPECT_EQ(p.ChooseTeam("Who Kicks Off in First Half?", Side::kHome), TeamChoice::kVisitor);
    using Kind = ScriptedPrompter::Kind;
    const std::vector<ScriptedPrompter::Asked> expected = {
        {Kind::kMessage, "Kick Off Incomplete!", "Must Kick Off", std::nullopt},
        {Kind::kYesNo, "Did Play Result in First Down", "First Down?", std::nullopt},
        {Kind::kYesNoCancel, "Save changes to game?", "Save Game?", std::nullopt},
        {Kind::kChooseTeam, "Who Kicks Off in First Half?", "", Side::kHome},
    };
    EXPECT_EQ(p.asked(), expected);
    EXPECT_EQ(p.messages(), (std::vector<std::string>{"Kick Off Incomplete!"}));
    EXPECT_EQ(p.pendingAnswers(), 0u);
}

TEST(ScriptedPrompter, UnscriptedQuestionFails) {
    ScriptedPrompter p;
    bool answer = true;
    EXPECT_NONFATAL_FAILURE(answer = p.AskYesNo("Delete Play?", "Delete Play?"),
                            "Unscripted Yes/No question: \"Delete Play?\"");
    EXPECT_FALSE(answer);
    TeamChoice choice = TeamChoice::kHome;
    EXPECT_NONFATAL_FAILURE(choice = p.ChooseTeam("Who Kicks Off in Second Half?", Side::kHome),
                            "Unscripted choose-a-team question");
    EXPECT_EQ(choice, TeamChoice::kCancel);
}

TEST(ScriptedPrompter, QuestionOfAnotherKindOrTextFails) {
    ScriptedPrompter p;
    p.AnswerYesNo(true, "Did Play Result in First Down");
    EXPECT_NONFATAL_FAILURE(p.AskYesNo("Take 5 yard Penalty and Kick Over?", "Kick Off Out Of Bounds"),
                            "but the script expected Yes/No question \"Did Play Result");
    // A mismatched answer stays queued and is reported at the end.
    EXPECT_NONFATAL_FAILURE(p.VerifyDone(), "never asked for");
    p.AnswerChooseTeam(TeamChoice::kHome);
    EXPECT_NONFATAL_FAILURE(p.AskYesNo("First Down?", "First Down?"),
                            "but the script expected choose-a-team question");
    EXPECT_NONFATAL_FAILURE(p.VerifyDone(), "Scripted answer never asked for");
}

TEST(ScriptedPrompter, LeftOverAnswersFailAtTheEnd) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter p;
            p.AnswerYesNo(false, "Did Play Result in First Down");
        },
        "Scripted answer never asked for: Yes/No question \"Did Play Result in First Down\"");
}

TEST(ScriptedEntryRunner, RunsEntriesInOrderAndFailsOnOthers) {
    Game game = Game::New();
    Scorebook book(game);
    testing::ScriptedEntryRunner runner;
    runner.Expect(PlayKind::kRush, [](Scorebook& b) {
        b.play.playType = 1;
        return EntryResult::kOk;
    });
    EXPECT_EQ(runner.RunEntry(PlayKind::kRush, book), EntryResult::kOk);
    EXPECT_EQ(book.play.playType, 1);
    EntryResult r = EntryResult::kOk;
    EXPECT_NONFATAL_FAILURE(r = runner.RunEntry(PlayKind::kPunt, book), "Unscripted punt entry");
    EXPECT_EQ(r, EntryResult::kCancel);
    runner.ExpectCancel(PlayKind::kPass);
    EXPECT_NONFATAL_FAILURE(r = runner.RunEntry(PlayKind::kRush, book),
                            "script expected a pass entry");
    runner.ExpectCancel(PlayKind::kKickOff);
    EXPECT_NONFATAL_FAILURE(runner.VerifyDone(), "Scripted kick off entry never ran");
}

}  // namespace
}  // namespace tally

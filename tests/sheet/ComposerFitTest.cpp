/*
 * Checks how SheetComposer fits a sheet onto the page. ComposeSheet returns a FitOutcome that
 * tells whether the sheet was composed and whether it fits, gives the sizes drawn and stored, and
 * carries a message. Sizes shrink only in the drawing and never in the settings. The problems and
 * answers pages of one set are drawn at the same sizes. Each test builds its own ComposerHarness.
 */
#include "ComposerHarness.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace veridi;
using veridi::test::ComposerHarness;

namespace {

// Twenty additions with operands 80 + k and 10 + k and answer 90 + 2k, so k = 1 gives 81, 11 and
// 92.
ProblemSet twentyAdditions() {
    ProblemSet set;
    for (int k = 1; k <= 20; ++k) {
        set.first << QString::number(80 + k);
        set.second << QString::number(10 + k);
        set.answers << QString::number(90 + 2 * k);
    }
    return set;
}

// Passes the harness's settings, date box string, problems, sign and tab to ComposeSheet for the
// given page mode.
FitOutcome compose(ComposerHarness& h, int mode) {
    return h.composer.ComposeSheet(mode, {h.settings, h.DateTime, h.problems, h.sign, h.tab});
}

} // namespace

TEST(ComposerFit, APageThatFitsIsDrawnInTheStoredSizes) {
    ComposerHarness h;
    h.problems = twentyAdditions();
    h.settings.ExamColN = 2;
    const FitOutcome outcome = compose(h, SheetComposer::Problems);
    EXPECT_TRUE(outcome.fits);
    // With two columns the twenty problems fit at the stored sizes, so drawn equals stored and
    // there is no message.
    EXPECT_EQ(outcome.drawn, (PageSizes{24, 24, 12}));
    EXPECT_EQ(outcome.drawn, outcome.stored);
    EXPECT_EQ(outcome.message(), QString());
}

TEST(ComposerFit, ProblemsThatDoNotFitAreDrawnSmallerOnBothPagesAlike) {
    ComposerHarness h;
    h.problems = twentyAdditions();
    // Five rows by four columns puts all twenty into narrow cells, so the problem font shrinks but
    // stays at 6 points or more.
    h.settings.ExamRowN = 5;
    h.settings.ExamColN = 4;
    const FitOutcome problems = compose(h, SheetComposer::Problems);
    const QStringList problemsPage = h.engine.lists.ListbyProgram;
    const FitOutcome answers = compose(h, SheetComposer::Answers);
    ASSERT_TRUE(problems.fits);
    EXPECT_LT(problems.drawn.exam, 24);
    EXPECT_GE(problems.drawn.exam, 6);
    EXPECT_EQ(answers.drawn, problems.drawn);
    EXPECT_EQ(h.settings.FntExam.Size, 24) << "the stored size stays";
    EXPECT_TRUE(problemsPage.contains(QStringLiteral("FontSize,%1").arg(problems.drawn.exam)));
    // The grid's commands follow the first psSolid, and none of them may use the stored 24.
    const QStringList grid = problemsPage.mid(problemsPage.indexOf(u"PenStyle,psSolid"_qs));
    EXPECT_FALSE(grid.contains(u"FontSize,24"_qs)) << "no problem is written in the stored size";
    EXPECT_EQ(problems.message(),
              QStringLiteral("問題の文字を %1 ポイントに縮めました").arg(problems.drawn.exam));
}

TEST(ComposerFit, ATitleIntoTheDateBoxIsDrawnSmaller) {
    ComposerHarness h;
    h.problems = twentyAdditions();
    h.settings.sPageTitle = QStringLiteral("わり算（あまりあり）");
    const FitOutcome outcome = compose(h, SheetComposer::Problems);
    EXPECT_TRUE(outcome.fits);
    EXPECT_LT(outcome.drawn.title, 24);
    EXPECT_EQ(outcome.drawn.exam, 24);
    EXPECT_EQ(h.engine.strings.PageTitle.psSize, 24) << "the stored size stays";
    const QStringList page = h.engine.lists.ListbyProgram;
    // The FontSize just before the PageTitle command carries the shrunk title size.
    EXPECT_EQ(page.value(page.indexOf(QRegularExpression("^PageTitle,.*")) - 1),
              QStringLiteral("FontSize,%1").arg(outcome.drawn.title));
    EXPECT_EQ(outcome.message(),
              QStringLiteral("タイトルを %1 ポイントに縮めました").arg(outcome.drawn.title));
}

TEST(ComposerFit, MarginsThatLeaveNoRoomGiveTheSmallestSizeAndSaySo) {
    ComposerHarness h;
    h.problems = twentyAdditions();
    h.settings.ExamColN = 2;
    // A 150 left margin leaves no room, so the problem font stops at its 6 point floor, fits stays
    // false, and the message asks for fewer columns or narrower margins.
    h.settings.WindowLeft = 150;
    const FitOutcome outcome = compose(h, SheetComposer::Problems);
    EXPECT_FALSE(outcome.fits);
    EXPECT_EQ(outcome.drawn.exam, 6);
    EXPECT_EQ(outcome.message(),
              QStringLiteral(
                  "問題の文字を 6 ポイントにしても用紙に収まりません。列を減らすか余白を狭くして下さい"));
    EXPECT_FALSE(compose(h, SheetComposer::Answers).message().isEmpty());

    // With no problems nothing is composed, and there is nothing to report.
    h.problems = {};
    const FitOutcome nothing = compose(h, SheetComposer::Problems);
    EXPECT_FALSE(nothing.composed);
    EXPECT_EQ(nothing.message(), QString());
}

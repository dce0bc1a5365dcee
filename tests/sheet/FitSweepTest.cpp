/*
 * Drives the sheet composer through many grids, operations, operand sizes and problem fonts, then
 * checks each drawn page with PageFitCheck for both screen and printer. problemsOf builds twenty
 * problems and their answers for one operation. kCases pairs operations with number sizes and
 * layouts. Each page starts from the harness's fresh settings. A page that reports it does not fit
 * must be a ten-digit case with three or more columns and must have been drawn at 6 points; every
 * other page must check with no faults.
 */
#include "ComposerHarness.h"

#include "PageFit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <map>

using namespace veridi;
using veridi::test::ComposerHarness;

namespace {

// Operands of every size the window takes: two digits, ten digits of either sign, and the
// answers they give, long products and remainders included.
enum class Numbers { Small, TenDigits, FourDigits };

// Builds twenty problems from k = 1 to 20. The answer is worked out in qint64 from the same a and
// b that are stored as text, so the answers always match the operands shown.
ProblemSet problemsOf(int tab, Numbers numbers) {
    ProblemSet set;
    for (qint64 k = 1; k <= 20; ++k) {
        qint64 a = 0;
        qint64 b = 0;
        switch (numbers) {
        case Numbers::Small:
            a = 10 + k * 4;
            b = 3 + k % 9;
            break;
        case Numbers::FourDigits:
            a = 1000 + k * 437;
            b = 1234 + k * 311;
            break;
        case Numbers::TenDigits:
            // The sign flips with k. For k = 1, a is -(2147483647 - 1234567) = -2146249080 and b
            // is -1007654321, so both operands and their answers reach ten digits.
            a = (k % 2 ? -1 : 1) * (2147483647 - k * 1234567);
            b = (k % 3 ? -1 : 1) * (1000000000 + k * 7654321);
            break;
        }
        // Division always gets a positive divisor, so only the dividend's sign varies.
        if (tab == 3 && b < 0)
            b = -b;
        set.first << QString::number(a);
        set.second << QString::number(b);
        switch (tab) {
        case 0:
            set.answers << QString::number(a + b);
            break;
        case 1:
            set.answers << QString::number(a - b);
            break;
        case 2:
            // The largest product here is about 2146249080 × 1153086420 ≈ 2.5e18, which is still
            // inside qint64.
            set.answers << QString::number(a * b);
            break;
        default:
            // C++ division truncates toward zero and the remainder takes the dividend's sign. For
            // example, -7 / 2 gives quotient -3 and remainder -1.
            set.answers << divisionAnswer(a / b, a % b);
            break;
        }
    }
    return set;
}

struct SweepCase {
    int tab;
    Numbers numbers;
    bool longHand;
    int answerType;
};

// Indexed by tab, in the same order as the operations in problemsOf.
const QString kSigns[] = {u"＋"_qs, u"－"_qs, u"×"_qs, u"÷"_qs};

const SweepCase kCases[] = {
    {0, Numbers::Small, false, 1},     {0, Numbers::TenDigits, false, 1}, {0, Numbers::TenDigits, false, 2},
    {2, Numbers::TenDigits, false, 1}, {2, Numbers::TenDigits, true, 1},  {1, Numbers::FourDigits, true, 1},
    {3, Numbers::Small, false, 1},     {3, Numbers::TenDigits, true, 1},
};

} // namespace

// Every grid the window takes, every form and size of operand, the problem font sampled from 6
// to 72 points, numbers on and off: each page fits, or (only where ten-digit problems and their
// answers cannot share a line of a column at 6 points) says it does not.
TEST(FitSweep, NoPageOfTheWindowsSettingsHasTextsOverEachOtherOrOffThePage) {
    ComposerHarness h;
    h.engine.SetCopyright(pageNote());
    const WorksheetSettings fresh = h.settings;
    const qint32 sampledSizes[] = {6, 9, 12, 16, 20, 36, 48, 60};
    const PageFitCheck check;
    int pages = 0;
    int asStored = 0;
    int notFitting = 0;
    std::map<qint32, int> reducedTo;
    int setting = 0;
    // Thirty-one grids pass the rows × cols ≤ 20 limit. With 8 cases, 3 sizes and 2 modes, that
    // makes 1488 composed pages.
    for (int rows = 1; rows <= 10; ++rows)
        for (int cols = 1; cols <= 4 && rows * cols <= 20; ++cols)
            for (const SweepCase& c : kCases)
                for (const qint32 size : {24, 72, sampledSizes[setting % 8]}) {
                    ++setting;
                    h.settings = fresh;
                    h.settings.ExamRowN = rows;
                    h.settings.ExamColN = cols;
                    h.settings.ExamType = c.longHand;
                    h.settings.AnswerType = c.answerType;
                    // Problem numbering alternates from one setting to the next, so every grid is
                    // drawn both with and without it.
                    h.settings.fExNum = setting % 2 == 0;
                    h.settings.FntExam.Size = size;
                    h.tab = c.tab;
                    h.sign = kSigns[c.tab];
                    h.problems = problemsOf(c.tab, c.numbers);
                    // Ten-digit operands written on one line with three or more columns is the
                    // only combination allowed to fail the fit.
                    const bool tooWide = c.numbers == Numbers::TenDigits && !c.longHand && cols >= 3;
                    for (const int mode : {SheetComposer::Problems, SheetComposer::Answers}) {
                        const FitOutcome outcome = h.composer.ComposeSheet(
                            mode, {h.settings, h.DateTime, h.problems, h.sign, h.tab});
                        ++pages;
                        // Counts pages drawn exactly as the stored settings asked. A changed
                        // problem font size is tallied separately, in reducedTo.
                        asStored += outcome.drawn == outcome.stored;
                        if (outcome.drawn.exam != outcome.stored.exam)
                            ++reducedTo[outcome.drawn.exam];
                        const auto where = testing::Message()
                                           << rows << "x" << cols << ", case " << (&c - kCases) << ", "
                                           << size << " pt, mode " << mode;
                        // A page that does not fit is not checked for faults. Its reduced font
                        // must have stopped at 6 points.
                        if (!outcome.fits) {
                            ++notFitting;
                            EXPECT_TRUE(tooWide) << where;
                            EXPECT_EQ(outcome.drawn.exam, 6) << where;
                            continue;
                        }
                        // The same commands are checked for both targets, since layout can differ
                        // between screen and printer.
                        for (const DrawTarget target : {DrawTarget::Screen, DrawTarget::Printer}) {
                            const auto faults =
                                check.check({h.engine.facts, 2, target, &h.engine.strings.PageNote},
                                            h.engine.lists.ListbyProgram, h.problems.answers);
                            EXPECT_TRUE(faults.empty()) << where << ": " << faults.size() << " faults";
                        }
                    }
                }
    std::cout << pages << " pages, " << asStored << " as stored, " << notFitting
              << " not fitting at 6 pt; reduced to:";
    for (const auto& [size, count] : reducedTo)
        std::cout << ' ' << size << " pt x" << count;
    std::cout << '\n';
}

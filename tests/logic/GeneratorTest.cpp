/*
 * Tests operand drawing and worksheet problem generation against fixed random seeds and a scripted
 * prompt double. DrawOperand is checked for uniform draws when D is 0 and for one-sided normal
 * draws about the minimum (D > 0) or the maximum (D < 0), always kept within the typed range.
 * ProblemGenerator is run through GeneratorRun, which pairs a seeded RandomSource with
 * FakePrompts. The tests check operand counting, number domains, division, and the yes/no question
 * asked when a problem cannot be satisfied. Pinned runs fix the exact problems each seed gives and
 * the next draw the source yields afterwards, so any change in the number of draws shows up.
 */
#include "Generator.h"
#include "FakePrompts.h"
#include "NumberText.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace veridi;
using veridi::test::FakePrompts;

namespace {

// Fills both operand ranges; every other field keeps the GeneratorSettings default.
GeneratorSettings settingsFor(Operation op, qint32 min1, qint32 max1, qint32 min2, qint32 max2) {
    GeneratorSettings s;
    s.operation = op;
    s.MinV[0] = min1;
    s.MaxV[0] = max1;
    s.MinV[1] = min2;
    s.MaxV[1] = max2;
    return s;
}

// Each line must parse as a 64-bit integer; value() on a failed parse ends the test with an
// exception.
std::vector<qint64> numbers(const QStringList& lines) {
    std::vector<qint64> values;
    for (const QString& line : lines)
        values.push_back(parseInteger64(line).value());
    return values;
}

// A fixed seed of 12345 makes every run of a test give the same problems, and the prompts record
// every question asked.
struct GeneratorRun {
    FakePrompts prompts;
    RandomSource random{12345};
    std::optional<ProblemSet> make(const GeneratorSettings& s) {
        return ProblemGenerator(random, prompts).make(s);
    }
};

} // namespace

// With min == max there is nothing to draw, whatever D says.
TEST(DrawOperand, EqualBoundsGiveThatValueForEveryD) {
    RandomSource random(1);
    for (qint32 d : {0, 1, 5, -5, 1000})
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(DrawOperand(42, 42, d, random), 42);
}

// 11 values over 11000 draws average 1000 each; the floor of 700 allows for chance while still
// catching a value that is never or rarely drawn.
TEST(DrawOperand, UniformDrawCoversTheWholeRangeAndNothingElse) {
    RandomSource random(2);
    std::map<qint32, int> seen;
    for (int i = 0; i < 11000; ++i) {
        const qint32 v = DrawOperand(-5, 5, 0, random);
        ASSERT_GE(v, -5);
        ASSERT_LE(v, 5);
        ++seen[v];
    }
    ASSERT_EQ(seen.size(), 11u);
    for (const auto& [value, count] : seen)
        EXPECT_GT(count, 700) << value; // 1000 expected for each value
}

// The span max - min is about 2^32 and does not fit in qint32, so this checks that the draw
// reaches both far ends.
TEST(DrawOperand, UniformDrawSpansTheFull32BitRange) {
    RandomSource random(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const qint32 v =
            DrawOperand(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), 0, random);
        // 200 draws over the full range land beyond ±1,000,000 on both sides with near certainty.
        negative |= v < -1000000;
        positive |= v > 1000000;
    }
    EXPECT_TRUE(negative && positive);
}

// With D = 5 the draws cluster above the minimum, and with D = -5 below the maximum.
TEST(DrawOperand, PositiveDClustersAboveTheMinimumAndNegativeBelowTheMaximum) {
    RandomSource random(4);
    std::vector<qint32> low, high;
    for (int i = 0; i < 4000; ++i) {
        low.push_back(DrawOperand(1, 100, 5, random));
        high.push_back(DrawOperand(1, 100, -5, random));
    }
    EXPECT_GE(*std::min_element(low.begin(), low.end()), 1);
    EXPECT_LE(*std::max_element(high.begin(), high.end()), 100);
    // The upper half of a normal curve with sd 20 starting at 1: median near 1 + 0.674 × 20.
    std::nth_element(low.begin(), low.begin() + 2000, low.end());
    std::nth_element(high.begin(), high.begin() + 2000, high.end());
    // The lower median is 1 + 13.5 ≈ 14, and the upper is its mirror, 100 - 13.5 ≈ 87, each with a
    // tolerance of 4.
    EXPECT_NEAR(low[2000], 14, 4);
    EXPECT_NEAR(high[2000], 87, 4);
}

// A maximum of 0 gives no spread, so every draw is the mean: the minimum when D > 0 and the
// maximum when D < 0.
TEST(DrawOperand, ZeroMaximumGivesNoSpread) {
    RandomSource random(5);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(DrawOperand(-5, 0, 3, random), -5);
        EXPECT_EQ(DrawOperand(-5, 0, -3, random), 0);
    }
}

namespace {

// Gives the reals of its script in order, and fails a draw beyond them.
struct ScriptedSource : RandomSource {
    // The seed is never used, because every real comes from the script.
    explicit ScriptedSource(std::vector<double> reals) : RandomSource(1), script(std::move(reals)) {}
    // at() throws std::out_of_range once the script runs out, so drawing more reals than scripted
    // fails the test through EXPECT_NO_THROW.
    double uniformReal() override { return script.at(used++); }
    std::vector<double> script;
    std::size_t used = 0;
};

} // namespace

// The polar method on given reals: u = 2r - 1 for each of a pair, s = u1² + u2², the pair drawn
// again while s >= 1, the value mean + sd·u1·√(-2·ln(s)/s) truncated and drawn again outside
// the range.
TEST(DrawOperand, NormalValuesFollowThePolarMethod) {
    // The expected values fit a standard deviation of max/|D|. For 1..100 with D = ±5 this is 20,
    // and for max -10 with D = 2 it is -5.
    struct Row {
        const char* name;
        qint32 min, max, d;
        std::vector<double> reals;
        qint32 value;
    };
    // Row one: u1 = 0.5, u2 = 0, s = 0.25, and √(-2·ln 0.25/0.25) = 3.330. That gives 0.5 × 3.330
    // = 1.665, and 1 + 20 × 1.665 = 34.3, which truncates to 34. Reals 0.25, 0.5 give u1 = -0.5
    // and a factor of -1.665, so 1 - 33.3 falls below the minimum and is drawn again.
    const Row rows[] = {
        {"a pair inside the circle (1 + 20 × 1.665)", 1, 100, 5, {0.75, 0.5}, 34},
        {"only u1 counts (1 + 20 × 1.364)", 1, 100, 5, {0.75, 0.625}, 28},
        {"the pair the other way round", 1, 100, 5, {0.625, 0.75}, 14},
        {"a pair outside the circle is drawn again", 1, 100, 5, {0.0, 0.0, 0.75, 0.5}, 34},
        {"a pair on the circle is drawn again", 1, 100, 5, {0.0, 0.5, 0.75, 0.5}, 34},
        {"a value below the minimum is drawn again", 1, 100, 5, {0.25, 0.5, 0.75, 0.5}, 34},
        {"D < 0 centres on the maximum (100 - 33.3)", 1, 100, -5, {0.25, 0.5}, 66},
        {"a negative maximum turns the spread; -81.67 truncates to -81", -90, -10, 2, {0.25, 0.5}, -81},
    };
    for (const Row& row : rows) {
        ScriptedSource random(row.reals);
        qint32 value = 0;
        EXPECT_NO_THROW(value = DrawOperand(row.min, row.max, row.d, random)) << row.name;
        EXPECT_EQ(value, row.value) << row.name;
        // Every scripted real must be used, so no extra pair and no skipped redraw go unnoticed.
        EXPECT_EQ(random.used, row.reals.size()) << row.name;
    }
}

// The test only needs each call to return and stay at or below the maximum.
TEST(DrawOperand, ImpossibleNormalDrawsEndAndStayInRange) {
    RandomSource random(6);
    // The mean is the excluded bottom of the 32-bit range and there is no spread, or almost none.
    const qint32 v1 = DrawOperand(std::numeric_limits<qint32>::min(), 0, 1, random);
    EXPECT_LE(v1, 0);
    const qint32 v2 = DrawOperand(std::numeric_limits<qint32>::min(), 1, 1000000000, random);
    EXPECT_LE(v2, 1);
}

// The spread here is about 1,000,000 over a range two wide.
TEST(DrawOperand, ANarrowRangeFarFromTheSpreadIsDrawnWithoutEndlessRejection) {
    // Standard deviation 1,000,000 over a range two wide: almost every normal draw misses.
    struct CountingSource : RandomSource {
        using RandomSource::RandomSource;
        long reals = 0;
        // Counts only real draws; integer draws pass through uncounted.
        double uniformReal() override {
            ++reals;
            return RandomSource::uniformReal();
        }
    } random(8);
    // Each of the two values is expected about 1000 times in 2000 draws.
    int seen[2] = {};
    for (int i = 0; i < 2000; ++i) {
        const qint32 v = DrawOperand(1000000, 1000001, 1, random);
        ASSERT_TRUE(v == 1000000 || v == 1000001);
        ++seen[v - 1000000];
    }
    // Zero reals means the draw never tried the normal method and fell back to a uniform pick.
    EXPECT_EQ(random.reals, 0); // no normal draw was even tried
    EXPECT_GT(seen[0], 800);
    EXPECT_GT(seen[1], 800);
}

// With min above max, every draw must still lie between the two typed values.
TEST(DrawOperand, AReversedRangeStaysWithinTheTypedValues) {
    RandomSource random(7);
    for (qint32 d : {0, 3, -3})
        for (int i = 0; i < 200; ++i) {
            const qint32 v = DrawOperand(50, 10, d, random);
            EXPECT_GE(v, 10);
            EXPECT_LE(v, 50);
        }
}

// 10 rows by 2 columns make 20 problems, and every operand and answer list has that length.
TEST(Generator, AdditionOfNaturalNumbersWithoutZeroOrOneAnswers) {
    GeneratorRun run;
    GeneratorSettings s = settingsFor(Operation::Addition, 1, 100, 1, 100);
    s.ExamRowN = 10;
    s.ExamColN = 2;
    const auto set = run.make(s);
    ASSERT_TRUE(set);
    ASSERT_EQ(set->first.size(), 20);
    ASSERT_EQ(set->second.size(), 20);
    ASSERT_EQ(set->answers.size(), 20);
    const auto a = numbers(set->first), b = numbers(set->second), c = numbers(set->answers);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(c[i], a[i] + b[i]);
        // Natural operands of at least 1 give sums of at least 2.
        EXPECT_GE(c[i], 2);
    }
    // A run that finds every problem asks nothing.
    EXPECT_TRUE(run.prompts.messages.isEmpty());
}

// Answers are a - b with a in 1..10 and b in 5..20. Only positive differences are kept, so the
// largest is 10 - 5 = 5.
TEST(Generator, SubtractionOfNaturalNumbersKeepsOnlyPositiveDifferences) {
    GeneratorRun run;
    const auto set = run.make(settingsFor(Operation::Subtraction, 1, 10, 5, 20));
    ASSERT_TRUE(set);
    for (qint64 answer : numbers(set->answers)) {
        EXPECT_GE(answer, 1);
        EXPECT_LE(answer, 5);
    }
}

// A counted first operand steps 1, 2, 3 and then restarts at the minimum. The second operand is
// fixed at 7.
TEST(Generator, CountedOperandsRunFromMinimumToMaximumAndStartAgain) {
    GeneratorRun run;
    GeneratorSettings s = settingsFor(Operation::Multiplication, 1, 3, 7, 7);
    s.randomOperand[0] = false;
    s.ExamRowN = 7;
    const auto set = run.make(s);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->first, QStringList({"1", "2", "3", "1", "2", "3", "1"}));
    EXPECT_EQ(set->answers, QStringList({"7", "14", "21", "7", "14", "21", "7"}));
}

// After 2147483647 the count returns to 2147483646 instead of wrapping negative.
TEST(Generator, CountingUpToTheLargestIntegerStartsAgainWithoutOverflow) {
    GeneratorRun run;
    GeneratorSettings s = settingsFor(Operation::Addition, 2147483646, 2147483647, 1, 1);
    s.randomOperand[0] = false;
    s.ExamRowN = 3;
    const auto set = run.make(s);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->first, QStringList({"2147483646", "2147483647", "2147483646"}));
    // 2147483647 + 1 exceeds qint32, so the answer is computed and printed in 64 bits.
    EXPECT_EQ(set->answers.at(1), u"2147483648"_qs); // 64-bit answer
}

// Counted operands give 1 - 1 = 0 and 2 - 2 = 0, neither of which is kept. Each problem asks once,
// and a yes keeps that pair and its answer.
TEST(Generator, UnsatisfiableProblemAsksAndYesKeepsTheLastAttempt) {
    GeneratorRun run;
    GeneratorSettings s = settingsFor(Operation::Subtraction, 1, 10, 1, 10);
    s.randomOperand[0] = s.randomOperand[1] = false;
    s.ExamRowN = 2;
    // One answer is scripted for each of the two problems.
    run.prompts.yesNoAnswers = {true, true};
    const auto set = run.make(s);
    ASSERT_TRUE(set);
    EXPECT_EQ(run.prompts.messages, QStringList({u"最大値や最小値の条件は合っていますか?"_qs,
                                                 u"最大値や最小値の条件は合っていますか?"_qs}));
    EXPECT_EQ(set->first, QStringList({"1", "2"}));
    EXPECT_EQ(set->second, QStringList({"1", "2"}));
    EXPECT_EQ(set->answers, QStringList({"0", "0"}));
}

TEST(Generator, AProblemIsAttemptedExactly10001TimesBeforeTheQuestion) {
    // One random draw per attempt: a first operand from 1 to 2 less a counted 10 is never natural.
    struct CountingSource : RandomSource {
        using RandomSource::RandomSource;
        long integers = 0;
        // Each attempt draws the first operand once, so this counts attempts.
        quint64 uniformInteger(quint64 n) override {
            ++integers;
            return RandomSource::uniformInteger(n);
        }
    } random(9);
    FakePrompts prompts;
    // 1 - 10 and 2 - 10 are both negative, so every attempt fails.
    GeneratorSettings s = settingsFor(Operation::Subtraction, 1, 2, 10, 10);
    s.randomOperand[1] = false;
    s.ExamRowN = 2;
    prompts.yesNoAnswers = {true, true};
    ASSERT_TRUE(ProblemGenerator(random, prompts).make(s));
    // Each of the 2 problems takes 10001 attempts before its question.
    EXPECT_EQ(random.integers, 2 * 10001);
    EXPECT_EQ(prompts.messages.size(), 2);
}

// One no ends the whole run at the first problem, without a result.
TEST(Generator, NoEndsTheRunWithoutAResult) {
    GeneratorRun run;
    GeneratorSettings s = settingsFor(Operation::Subtraction, 1, 10, 1, 10);
    s.randomOperand[0] = s.randomOperand[1] = false;
    run.prompts.yesNoAnswers = {false};
    EXPECT_FALSE(run.make(s));
    EXPECT_EQ(run.prompts.messages.size(), 1); // asked once, then stopped
}

TEST(Generator, DivisionWithoutRemainderLowersTheDividend) {
    GeneratorRun run;
    GeneratorSettings s = settingsFor(Operation::Division, 10, 10, 3, 3);
    s.randomOperand[0] = s.randomOperand[1] = false;
    s.ExamRowN = 1;
    // When no remainder is allowed, the dividend is lowered to a multiple of the divisor: 10
    // becomes 9, and 9 / 3 = 3.
    s.fNotRest = true;
    auto set = run.make(s);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->first, QStringList({"9"}));
    EXPECT_EQ(set->second, QStringList({"3"}));
    EXPECT_EQ(set->answers, QStringList({"3"}));

    s.fNotRest = false;
    set = run.make(s);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->first, QStringList({"10"}));
    // Without that setting, 10 / 3 keeps its dividend and shows quotient 3 and remainder 1.
    EXPECT_EQ(set->answers, QStringList({u"3 あまり 1"_qs}));
}

TEST(Generator, DivisionTruncatesTowardZeroWithTheDividendsSign) {
    GeneratorRun run;
    GeneratorSettings s = settingsFor(Operation::Division, -7, -7, 2, 2);
    s.randomOperand[0] = s.randomOperand[1] = false;
    // -1 lets negative operands through the number domain.
    s.nZero = -1;
    s.ExamRowN = 1;
    const auto set = run.make(s);
    ASSERT_TRUE(set);
    // -7 / 2 truncates toward zero to -3, and -7 - (-3 × 2) = -1, so the remainder takes the
    // dividend's sign.
    EXPECT_EQ(set->answers, QStringList({u"-3 あまり -1"_qs}));
}

TEST(Generator, DivisionByZeroIsNeverAcceptedAndAKeptOneSaysSo) {
    GeneratorRun run;
    // Every divisor is 0, so no attempt is accepted and the question is asked once.
    GeneratorSettings s = settingsFor(Operation::Division, 1, 100, 0, 0);
    s.ExamRowN = 1;
    s.fNotRest = true;
    run.prompts.yesNoAnswers = {true};
    const auto set = run.make(s);
    ASSERT_TRUE(set);
    EXPECT_EQ(run.prompts.messages.size(), 1);
    EXPECT_EQ(set->second, QStringList({"0"}));
    // The kept problem shows its divisor of 0 and gives a marker in place of a quotient.
    EXPECT_EQ(set->answers, QStringList({u"--- Divid by zero"_qs}));
}

// fNZero and fNOne are cleared so that answers of 0 and 1 are not excluded on their own account.
TEST(Generator, NumberDomainsBoundOperandsAndAnswers) {
    struct Row {
        qint32 nZero;
        qint64 lowest;
    };
    // nZero 1 keeps every operand and answer at 1 or more, and nZero 0 keeps them at 0 or more.
    for (const Row row : {Row{1, 1}, Row{0, 0}}) {
        GeneratorRun run;
        GeneratorSettings s = settingsFor(Operation::Subtraction, -10, 10, -10, 10);
        s.nZero = row.nZero;
        s.fNZero = s.fNOne = false;
        s.ExamRowN = 20;
        const auto set = run.make(s);
        ASSERT_TRUE(set);
        for (const auto& list : {set->first, set->second, set->answers})
            for (qint64 v : numbers(list))
                EXPECT_GE(v, row.lowest) << "domain " << row.nZero;
    }
    GeneratorRun run;
    // -10 - 5 = -15 is accepted only if negatives are allowed.
    GeneratorSettings s = settingsFor(Operation::Subtraction, -10, -10, 5, 5);
    s.nZero = 5; // any value but 0 and 1 allows every integer
    s.ExamRowN = 1;
    EXPECT_EQ(run.make(s)->answers, QStringList({"-15"}));
}

// With zero rows there are no problems; the result still exists and is not a failure.
TEST(Generator, NoProblemsForAnEmptyGrid) {
    GeneratorRun run;
    GeneratorSettings s;
    s.ExamRowN = 0;
    const auto set = run.make(s);
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->first.isEmpty() && set->second.isEmpty() && set->answers.isEmpty());
}

// Equal seeds with equal settings give the same first operands.
TEST(Generator, SameSeedSameProblems) {
    RandomSource r1(99), r2(99);
    FakePrompts p1, p2;
    const GeneratorSettings s;
    EXPECT_EQ(ProblemGenerator(r1, p1).make(s)->first, ProblemGenerator(r2, p2).make(s)->first);
}

namespace {

struct PinnedRun {
    const char* name;
    GeneratorSettings settings;
    quint64 seed;
    // The last line is the next uniformInteger(1000000) draw, which pins how many draws the
    // problems took.
    const char* lines; // "first second answer" lines, then the next draw of the source
};

// nZero 2 allows every integer, and one column makes ExamRowN the problem count.
GeneratorSettings skewed(Operation op, qint32 min1, qint32 max1, qint32 min2, qint32 max2, qint32 d,
                         qint32 problems) {
    GeneratorSettings s = settingsFor(op, min1, max1, min2, max2);
    s.rnd_D = d;
    s.nZero = 2;
    s.ExamRowN = problems;
    s.ExamColN = 1;
    return s;
}

GeneratorSettings unsatisfiable(qint32 d) {
    // 1..100 minus 200..300 is always negative, so each problem ends at the question.
    GeneratorSettings s = settingsFor(Operation::Subtraction, 1, 100, 200, 300);
    s.rnd_D = d;
    s.ExamRowN = 2;
    s.ExamColN = 1;
    return s;
}

QString runPinned(const PinnedRun& run) {
    RandomSource random(run.seed);
    FakePrompts prompts;
    // Four yes answers cover every question the pinned rows can ask; each unsatisfiable row asks
    // twice.
    prompts.yesNoAnswers = {true, true, true, true};
    const auto set = ProblemGenerator(random, prompts).make(run.settings);
    QString text;
    for (qsizetype k = 0; set && k < set->first.size(); ++k)
        text += set->first[k] + u' ' + set->second[k] + u' ' + set->answers[k] + u'\n';
    // Without a result the text is empty and only the next draw is compared.
    return text + QString::number(random.uniformInteger(1000000));
}

} // namespace

// The problems of these seeds, and how many draws they take: a seed makes the same sheets
// every time.
TEST(DrawOperand, SkewedDrawsGiveThePinnedProblemsForEachSeed) {
    // The unsatisfiable rows show the last attempt kept after a yes, such as 100 - 269 = -169.
    const PinnedRun runs[] = {
        {"unsatisfiable, D 1", unsatisfiable(1), 1, "100 269 -169\n55 298 -243\n804445"},
        {"unsatisfiable, D 1, other seed", unsatisfiable(1), 987654321, "45 239 -194\n76 274 -198\n139179"},
        {"unsatisfiable, D -2", unsatisfiable(-2), 5, "76 242 -166\n85 242 -157\n314741"},
        {"D 5 about the minimum", skewed(Operation::Addition, 1, 100, 1, 100, 5, 6), 11,
         "15 2 17\n19 8 27\n2 23 25\n2 3 5\n6 33 39\n20 30 50\n310072"},
        {"D -3 about the maximum", skewed(Operation::Multiplication, -50, 40, 3, 9, -3, 6), 12,
         "22 5 110\n33 9 297\n20 6 120\n34 8 272\n17 5 85\n34 6 204\n596054"},
        {"negative maximum", skewed(Operation::Subtraction, -90, -10, -5, 5, 2, 6), 13,
         "-89 -4 -85\n-87 -2 -85\n-84 -2 -82\n-85 -4 -81\n-90 -1 -89\n-71 -5 -66\n67882"},
        {"zero in the range", skewed(Operation::Addition, 0, 1000, -7, 0, 40, 6), 14,
         "5 -7 -2\n0 -7 -7\n6 -7 -1\n68 -7 61\n36 -7 29\n12 -7 5\n799907"},
        {"a narrow range far out", skewed(Operation::Addition, 1000000, 1000001, 1, 2, 1, 3), 15,
         "1000001 2 1000003\n1000000 1 1000001\n1000001 1 1000002\n832472"},
    };
    // Any change to the draw order, the rejection rules or the number of draws changes these
    // strings.
    for (const PinnedRun& run : runs)
        EXPECT_EQ(runPinned(run).toStdString(), std::string(run.lines)) << run.name;
}

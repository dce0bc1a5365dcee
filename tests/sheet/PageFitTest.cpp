/*
 * Checks PageFitCheck one rule at a time on small hand-written command lists, each paired with the
 * multiset of fault kinds it must produce on both screen and printer. A second test confirms a
 * fault reports the indices of the two commands involved.
 */
#include "ComposerHarness.h"

#include "PageFit.h"

#include <gtest/gtest.h>

#include <set>

using namespace veridi;
using veridi::test::ComposerHarness;

namespace {

struct FitRule {
    const char* name;
    QStringList commands; // millimetres on an A4 printable page
    QStringList answers;
    std::multiset<PageFault::Kind> expected;
};

// A multiset keeps a count for each kind but ignores order, so two overlaps must be reported as
// exactly two.
std::multiset<PageFault::Kind> kindsOf(const std::vector<PageFault>& faults) {
    std::multiset<PageFault::Kind> kinds;
    for (const PageFault& f : faults)
        kinds.insert(f.kind);
    return kinds;
}

} // namespace

TEST(PageFit, EachRuleOnItsOwn) {
    using K = PageFault::Kind;
    // Each entry is a name, commands in millimetres, answers to fit after the problems, and the
    // expected fault kinds. An empty expected set means the page must check clean.
    const FitRule rules[] = {
        {"apart", {"TextOut,10,10,\"12 ＋ 34 = \",Nil", "TextOut,10,30,\"56 ＋ 7 = \",Nil"}, {}, {}},
        {"on each other", {"TextOut,10,10,\"12 ＋ 34\",Nil", "TextOut,14,11,\"56\",Nil"}, {}, {K::Overlap}},
        {"blanks take no room", {"TextOut,10,10,\"12    \",Nil", "TextOut,16,10,\"    34\",Nil"}, {}, {}},
        {"a larger font",
         {"FontSize,72", "TextOut,10,10,\"12\",Nil", "TextOut,10,20,\"34\",Nil"},
         {},
         {K::Overlap}},
        {"reset by INITPARAM",
         {"FontSize,72", "INITPARAM", "TextOut,10,10,\"12\",Nil", "TextOut,10,20,\"34\",Nil"},
         {},
         {}},
        {"off the right edge", {"FontSize,24", "TextOut,190,10,\"1234567890\",Nil"}, {}, {K::OffPage}},
        {"a line through", {"TextOut,10,10,\"12345\",Nil", "Line,12,5,12,20"}, {}, {K::OverLine}},
        {"a bar on its top edge", {"TextOut,10,10,\"12345\",Nil", "Line,5,10,40,10"}, {}, {}},
        {"room for the answer",
         {"TextOut,10,10,\"12 ＋ 34 = \",Nil", "TextOut,40,10,\"(2)\",Nil"},
         {"46"},
         {}},
        {"no room for the answer",
         {"TextOut,10,10,\"12 ＋ 34 = \",Nil", "TextOut,28,10,\"(2)\",Nil"},
         {"4600000"},
         {K::NoAnswerRoom}},
        {"an answer beyond the page",
         {"TextOut,180,10,\"12 ＋ 34 = \",Nil"},
         {"46000000000"},
         {K::NoAnswerRoom}},
        {"a title through the date box",
         {"FontSize,24", "PageTitle,\"わり算（あまりあり）\",4,10,10", "Line,70,10,70,38"},
         {},
         {K::OverLine}},
        {"a title not drawn in mode 0",
         {"PageTitle,\"わり算（あまりあり）\",0,10,10", "Line,12,5,12,20"},
         {},
         {}},
        {"over the page note", {"TextOut,0,-4,\"12\",Nil"}, {}, {K::Overlap}},
    };
    ComposerHarness h;
    h.engine.SetCopyright(pageNote());
    const PageFitCheck check;
    for (const FitRule& rule : rules)
        for (const DrawTarget target : {DrawTarget::Screen, DrawTarget::Printer}) {
            // Only the first cases pass the page note, so "over the page note" shows text at a
            // negative y colliding with it.
            const auto faults = check.check({h.engine.facts, 2, target, &h.engine.strings.PageNote},
                                            rule.commands, rule.answers);
            EXPECT_EQ(kindsOf(faults), rule.expected)
                << rule.name << (target == DrawTarget::Printer ? " (printer)" : "");
        }
}

TEST(PageFit, FaultsNameTheirCommands) {
    ComposerHarness h;
    const QStringList commands = {"FontSize,12", "TextOut,10,10,\"12 ＋ 34\",Nil",
                                  "TextOut,14,11,\"56\",Nil"};
    // No page note is given here. The only fault is expected between command 1 and command 2,
    // counting from zero, because the FontSize command at 0 draws nothing.
    const auto faults = PageFitCheck().check({h.engine.facts, 2, DrawTarget::Printer}, commands);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].command, 1);
    EXPECT_EQ(faults[0].other, 2);
}

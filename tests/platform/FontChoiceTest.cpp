/*
 * Tests the two font-choice helpers. drawnFace maps a stored face name to the face the page is
 * really drawn with, keeping size and boldness. keepingStoredFace keeps the stored name only when
 * the chooser returns exactly the face it offered.
 */
#include "FontChoice.h"

#include <gtest/gtest.h>

using namespace veridi;

// The pages' Windows faces are drawn with the IPA faces the program substitutes for them, whose
// zero is not slashed; the chooser opens on those.
TEST(FontChoice, TheChooserIsOfferedTheFaceThePageIsDrawnWith) {
    const struct {
        QString stored;
        QString drawn;
    } rows[] = {
        {u"ＭＳ Ｐゴシック"_qs, u"IPAPGothic"_qs}, {u"ＭＳ ゴシック"_qs, u"IPAGothic"_qs},
        {u"ＭＳ 明朝"_qs, u"IPAMincho"_qs},        {u"ＭＳ Ｐ明朝"_qs, u"IPAPMincho"_qs},
        {u"IPAGothic"_qs, u"IPAGothic"_qs},
    };
    for (const auto& row : rows) {
        QFont stored(row.stored, 18);
        stored.setBold(true);
        // A bold 18-point font must come back bold and 18 points, with only the family changed.
        const QFont offered = drawnFace(stored);
        EXPECT_EQ(offered.family(), row.drawn) << row.stored.toStdString();
        EXPECT_EQ(offered.pointSize(), 18);
        EXPECT_TRUE(offered.bold());
    }
}

TEST(FontChoice, OnlyAnotherFaceChosenReplacesTheStoredName) {
    const QFont stored(u"ＭＳ Ｐゴシック"_qs, 24);
    const struct {
        const char* name;
        QString chosenFace;
        QString kept;
    } rows[] = {
        {"the face offered", u"IPAPGothic"_qs, u"ＭＳ Ｐゴシック"_qs},
        {"another face", u"IPAMincho"_qs, u"IPAMincho"_qs},
        {"a face that only resembles it", u"IPAGothic"_qs, u"IPAGothic"_qs},
    };
    for (const auto& row : rows) {
        // IPAGothic draws ＭＳ ゴシック, not ＭＳ Ｐゴシック, so choosing it counts as a change. The point size
        // always comes from the chosen font, 12 here.
        const QFont kept = keepingStoredFace(QFont(row.chosenFace, 12), stored);
        EXPECT_EQ(kept.family(), row.kept) << row.name;
        EXPECT_EQ(kept.pointSize(), 12) << row.name;
    }
}

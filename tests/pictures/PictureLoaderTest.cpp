/*
 * Tests picture loading through a PictureCache that outlives each PictureLoader, with a
 * MetafileTime passed to every loader. load returns a PictureSlot that compares equal for the same
 * file however it is named, and tests false for a file that does not exist. decoded() counts how
 * many files that loader actually decoded. Because the cache is shared, a later loader reuses any
 * picture whose file has not changed. Each problem is queued once, and takeMessages drains the
 * queue. The last test checks how MetafileTime divides its total budget among conversions.
 */
#include "PictureLoader.h"
#include "JpegWriter.h"
#include "MetafileTime.h"
#include "PictureBytes.h"
#include "TempFiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace veridi {
namespace {

TEST(PictureLoader, DecodesEachFileOnceHoweverItIsNamed) {
    test::WorkFolder folder;
    folder.write("p.jpg", encodeJpeg(test::filledImage(40, 40, Qt::red), 90));
    folder.write("q.jpg", encodeJpeg(test::filledImage(40, 40, Qt::blue), 90));
    MetafileTime time;
    PictureCache cache;
    PictureLoader loader(PictureLimits{}, 0, time, cache);
    // The bare name and the full path reach the same file, so the second load returns the first
    // slot without decoding again.
    const PictureSlot first = loader.load("p.jpg");
    EXPECT_EQ(loader.load(folder.path() + "/p.jpg"), first);
    EXPECT_NE(loader.load("q.jpg"), first);
    EXPECT_FALSE(loader.load("absent.jpg"));
    // Two decodes: p.jpg once despite its two spellings, and q.jpg once. The missing file adds
    // none.
    EXPECT_EQ(loader.decoded(), 2);
}

// Loads that share a cache, as the refreshes of a window and the sheets of a batch do.
TEST(PictureCache, KeepsEachPictureWhileItsFileIsUnchangedAndTellsEachProblemOnce) {
    test::WorkFolder folder;
    folder.writeAll({{"p.jpg", encodeJpeg(test::filledImage(40, 40, Qt::red), 90)},
                     {"x.png", encodeJpeg(test::filledImage(4, 4, Qt::red), 90)},
                     {"bad.jpg", "not a picture"}});
    PictureCache cache;
    MetafileTime time;
    // Each call builds a fresh loader on the same cache, as a window refresh does, so decoded()
    // counts only that pass's work.
    const auto load = [&] {
        PictureLoader loader(PictureLimits{}, 0, time, cache);
        for (const char* name : {"p.jpg", "x.png", "bad.jpg", "absent.jpg", "./absent.jpg"})
            loader.load(name);
        return loader.decoded();
    };
    // The three files that exist each count once. absent.jpg and ./absent.jpg are the same missing
    // file, so they give one message and no decode.
    EXPECT_EQ(load(), 3) << "the missing file is not read";
    const QStringList told = cache.takeMessages();
    // The messages come in load order, and the two spellings of the missing file give one message
    // between them.
    ASSERT_EQ(told.size(), 3) << qPrintable(told.join(u'\n'));
    EXPECT_TRUE(told[0].startsWith(u"Cannot draw picture \"x.png\". Only files ending in .bmp"))
        << qPrintable(told[0]);
    EXPECT_TRUE(told[1].startsWith(u"Cannot draw picture \"bad.jpg\". It is damaged")) << qPrintable(told[1]);
    EXPECT_EQ(told[2], u"Cannot draw picture \"absent.jpg\". The file does not exist.");

    // Nothing on disk changed, so failures as well as pictures are answered from the cache, and no
    // message is repeated.
    EXPECT_EQ(load(), 0) << "nothing changed";
    EXPECT_TRUE(cache.takeMessages().isEmpty());

    // Rewriting bad.jpg changes its file, so its failure is tried again. absent.jpg now exists and
    // is decoded for the first time.
    folder.write("bad.jpg", "still not a picture");
    folder.write("absent.jpg", encodeJpeg(test::filledImage(8, 8, Qt::blue), 90));
    EXPECT_EQ(load(), 2) << "the changed and the new file";
    EXPECT_EQ(cache.takeMessages().size(), 1) << "the changed file's problem";
}

TEST(PictureCache, ForgetsAPictureNoSlotHoldsBeforeAnotherIsDecoded) {
    test::WorkFolder folder;
    folder.writeAll({{"a.jpg", encodeJpeg(test::filledImage(40, 40, Qt::red), 90)},
                     {"b.jpg", encodeJpeg(test::filledImage(40, 40, Qt::green), 90)},
                     {"c.jpg", encodeJpeg(test::filledImage(40, 40, Qt::blue), 90)}});
    PictureCache cache;
    MetafileTime time;
    // The loader is held in an optional so it can be destroyed partway through, releasing the
    // slots it gave out.
    std::optional<PictureLoader> first(std::in_place, PictureLimits{}, 0, time, cache);
    const PictureSlot held = first->load("a.jpg");
    // Only a weak_ptr is kept to b's picture, so once the first loader is gone nothing outside the
    // cache holds it.
    const std::weak_ptr<const Picture> dropped = first->load("b.jpg");
    first.reset();
    // Destroying its last holder does not yet drop the picture. Only the next decode, c.jpg's,
    // clears pictures that no slot holds.
    EXPECT_FALSE(dropped.expired()) << "kept until another picture is decoded";
    PictureLoader second(PictureLimits{}, 0, time, cache);
    second.load("c.jpg");
    EXPECT_TRUE(dropped.expired());
    // a.jpg is still held through held, so it survives that clearing and comes back as the same
    // slot without a decode.
    EXPECT_EQ(second.load("a.jpg"), held) << "a picture a slot holds stays";
}

TEST(MetafileTime, GivesEachConversionWhatIsLeftUpToItsOwnLimit) {
    MetafileTime::Clock::time_point now;
    // The fake clock moves 1500 ms each time it is read. The conversion budget is 5000 ms in all,
    // and each conversion asks for at most 2000 ms.
    MetafileTime time(std::chrono::milliseconds(5000),
                      [&now] { return now += std::chrono::milliseconds(1500); });
    std::vector<long long> given;
    // record stores the budget handed to the conversion and returns an empty slot, so no picture
    // is involved.
    const auto record = [&given](std::chrono::milliseconds ms) {
        given.push_back(ms.count());
        return PictureSlot();
    };
    for (int k = 0; k < 5; ++k)
        time.convert(std::chrono::milliseconds(2000), record);
    // The expected values imply each conversion is charged 1500 ms. The first three get their own
    // 2000 cap, leaving 5000 − 4500 = 500 for the fourth, and the fifth gets nothing.
    EXPECT_EQ(given, (std::vector<long long>{2000, 2000, 2000, 500, 0}));
}

} // namespace
} // namespace veridi

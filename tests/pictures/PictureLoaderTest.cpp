#include "PictureLoader.h"
#include "JpegWriter.h"
#include "MetafileTime.h"
#include "PictureBytes.h"
#include "TempFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace veridi {
namespace {

TEST(PictureLoader, DecodesEachFileOnceHoweverItIsNamed) {
    test::WorkFolder folder;
    folder.write("p.jpg", encodeJpeg(test::filledImage(40, 40, Qt::red), 90));
    folder.write("q.jpg", encodeJpeg(test::filledImage(40, 40, Qt::blue), 90));
    MetafileTime time;
    PictureLoader loader(PictureLimits{}, 0, time);
    const PictureSlot first = loader.load("p.jpg");
    EXPECT_EQ(loader.load(folder.path() + "/p.jpg"), first);
    EXPECT_NE(loader.load("q.jpg"), first);
    EXPECT_FALSE(loader.load("absent.jpg"));
    EXPECT_EQ(loader.decoded(), 2);
}

TEST(MetafileTime, GivesEachConversionWhatIsLeftUpToItsOwnLimit) {
    MetafileTime::Clock::time_point now;
    MetafileTime time(std::chrono::milliseconds(5000),
                      [&now] { return now += std::chrono::milliseconds(1500); });
    std::vector<long long> given;
    const auto record = [&given](std::chrono::milliseconds ms) {
        given.push_back(ms.count());
        return PictureSlot();
    };
    for (int k = 0; k < 5; ++k)
        time.convert(std::chrono::milliseconds(2000), record);
    EXPECT_EQ(given, (std::vector<long long>{2000, 2000, 2000, 500, 0}));
}

} // namespace
} // namespace veridi

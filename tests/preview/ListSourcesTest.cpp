/*
 * Tests ListSources, which refreshes the engine's three command lists, the file list read from
 * ListIniFile with its includes, the manual list and the program list, loads each list's pictures
 * into its own block of five slots in engine.lists.Bmp, and has the engine draw its page image.
 * The fixture counts drawings, so a refresh stopped by an unreadable file shows zero. A picture
 * left out is told once, metafile loading shares one time budget per refresh, and a shared
 * Pictures cache lets another ListSources reuse kept pictures.
 */
#include "ListSources.h"
#include "DrawEngine.h"
#include "FakePrompts.h"
#include "ImagePrinter.h"
#include "JpegWriter.h"
#include "PictureBytes.h"
#include "RasterPicture.h"
#include "TempFiles.h"

#include <gtest/gtest.h>

namespace veridi {
namespace {

// An engine drawing in millimetres on a 96 dpi page image of a 600 dpi printer, counting its
// drawings of the page image, so that a refresh that did not draw shows.
class ListSourcesTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so prompts and printer exist before engine, and
    // engine before sources, which each take the ones before.
    ListSourcesTest()
        : printer(600, 600, QSize(4760, 6814)), engine(prompts, &printer, 96), sources(engine, prompts) {
        engine.view.UnitType = 2;
        engine.view.Visible = true;
        engine.SetImageSize(300, 300);
        engine.pageImageChanged = [this] { ++drawings; };
        sources.ListIniFile = QStringLiteral("src.prv");
    }

    // A picture slot's colour, for slots holding the one-colour pictures of colouredJpeg.
    QColor slotColour(int slot) const {
        // Gives an invalid colour for an empty slot or one not holding a RasterPicture; the corner
        // pixel stands for the whole one-colour picture.
        const auto* raster = dynamic_cast<const RasterPicture*>(engine.lists.Bmp[size_t(slot)].get());
        return raster ? QColor(raster->image().pixel(0, 0)) : QColor();
    }

    static QByteArray colouredBmp(QColor colour) {
        // A 4 by 4 BMP of one colour; BMP keeps the colour exact, unlike lossy JPEG.
        return test::qtEncoded(test::filledImage(4, 4, colour), "BMP");
    }

    test::WorkFolder folder;
    test::FakePrompts prompts;
    ImagePrinter printer;
    DrawEngine engine;
    ListSources sources;
    int drawings = 0;
};

bool dark(QRgb pixel) {
    return qGray(pixel) < 100;
}

TEST_F(ListSourcesTest, FileRefreshReadsTheListSourceAndDrawsIt) {
    // a.prv and b.prv include each other; the cycle is cut, so the file list holds the one Line
    // once.
    folder.writeAll({{"src.prv", "INCLUDE,a.prv"},
                     {"a.prv", "Line,10,10,20,10\nINCLUDE,b.prv"},
                     {"b.prv", "INCLUDE,a.prv"}});
    sources.PrevUpDateFile();
    EXPECT_EQ(engine.lists.ListByFile, QStringList({"Line,10,10,20,10"}));
    EXPECT_TRUE(prompts.messages.isEmpty());
    // 10 mm and 20 mm on a 96 dpi image are columns 38 and 76.
    EXPECT_TRUE(dark(engine.Image1().pixel(50, 38)));
    EXPECT_FALSE(dark(engine.Image1().pixel(50, 45)));
    // Column 100, about 26.5 mm, is past the line's end at 20 mm, so it stays pure white.
    EXPECT_EQ(engine.Image1().pixel(100, 38), qRgb(255, 255, 255));
}

TEST_F(ListSourcesTest, PictureOfTheFileListIsDrawnFromItsSlot) {
    folder.writeAll({{"src.prv", "Picture,blue.jpg,10,10,20,20"},
                     {"blue.jpg", encodeJpeg(test::filledImage(4, 4, Qt::blue), 100)}});
    // Pixel (57, 57), about 15 mm in, falls inside the picture, and column 30, under 8 mm, lies
    // left of it; the colour bounds allow for JPEG's small changes.
    sources.PrevUpDate();
    const QRgb inside = engine.Image1().pixel(57, 57);
    EXPECT_LT(qRed(inside), 30);
    EXPECT_GT(qBlue(inside), 220);
    EXPECT_EQ(engine.Image1().pixel(30, 57), qRgb(255, 255, 255));
}

TEST_F(ListSourcesTest, UnreadableFileShowsItsNameAndEndsTheRefreshWithoutDrawing) {
    struct Row {
        const char* name;
        std::function<void(ListSources&)> refresh;
        std::map<QString, QByteArray> files;
        const char* unreadable;
    };
    // Each row makes one file unreadable in a fresh work folder: the list source, an included
    // file, or a picture of the file list.
    const Row rows[] = {
        {"list source file", [](ListSources& s) { s.PrevUpDateFile(); }, {}, "src.prv"},
        {"included file",
         [](ListSources& s) { s.PrevUpDate(); },
         {{"src.prv", "INCLUDE,bad.prv"}},
         "bad.prv"},
        {"picture of the file list",
         [](ListSources& s) { s.PrevUpDateFile(); },
         {{"src.prv", "Picture,bad.jpg,1,1,2,2"}},
         "bad.jpg"},
    };
    for (const auto& row : rows) {
        test::WorkFolder own;
        own.writeAll(row.files);
        own.unreadable(row.unreadable);
        prompts.messages.clear();
        drawings = 0;
        row.refresh(sources);
        ASSERT_EQ(prompts.messages.size(), 1) << row.name;
        EXPECT_TRUE(prompts.messages[0].contains(row.unreadable)) << row.name;
        EXPECT_EQ(drawings, 0) << row.name;
    }
}

TEST_F(ListSourcesTest, EndlessCommandFileShowsItsNameAndEndsTheRefreshWithoutDrawing) {
    folder.write("src.prv", "Line,10,10,20,10\nINCLUDE,endless.prv");
    folder.endless("endless.prv");
    sources.PrevUpDate();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("endless.prv"));
    EXPECT_EQ(drawings, 0);
}

TEST_F(ListSourcesTest, EndlessFileNamedAsAPictureLeavesItsSlotEmptyAndTheRefreshDraws) {
    folder.write("src.prv", "Picture,x.jpg,10,10,20,20");
    folder.endless("x.jpg");
    // Every slot is filled first so that slot 0, the file list's first picture slot, can be seen
    // emptied.
    engine.lists.Bmp.fill(std::make_shared<RasterPicture>(test::filledImage(1, 1, Qt::red)));
    sources.PrevUpDateFile();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith(u"Cannot draw picture \"x.jpg\". It holds more than"));
    EXPECT_EQ(engine.lists.Bmp[0], nullptr);
    // Unlike an unreadable picture, an endless one is only told; the refresh goes on and draws
    // once.
    EXPECT_EQ(drawings, 1);
}

TEST_F(ListSourcesTest, UnreadablePictureOfTheManualOrProgramListEndsTheirRefresh) {
    const QString bad = folder.unreadable("bad.bmp");
    engine.lists.ListByManual = {"Picture," + bad + ",1,1,2,2"};
    sources.PrevUpDateManual();
    engine.lists.ListByManual.clear();
    engine.lists.ListbyProgram = {"Picture," + bad + ",1,1,2,2"};
    sources.PrevUpDateProgram();
    EXPECT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(drawings, 0);
}

TEST_F(ListSourcesTest, EachListFillsOnlyItsOwnFiveSlotsInOrder) {
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    for (int i = 0; i < 6; ++i)
        folder.write(QStringLiteral("p%1.bmp").arg(i), colouredBmp(colours[i]));
    const auto sentinel = std::make_shared<RasterPicture>(test::filledImage(1, 1, Qt::black));
    engine.lists.Bmp.fill(sentinel);
    // The blank line and the two-field line take no slot; lowercase and spaces around fields are
    // accepted; the three-field line takes a slot, so p2 lands in slot 7 and p5 finds none.
    engine.lists.ListByManual = {"Picture,p0.bmp,0,0,1,1",    "",
                                 "picture , p1.bmp ,0,0,1,1", "Picture,p5.bmp",
                                 "Picture,p2.bmp,0",          "Picture,p3.bmp,0,0,1,1",
                                 "Picture,p4.bmp,0,0,1,1",    "Picture,p5.bmp,0,0,1,1"};
    const QStringList manual = engine.lists.ListByManual;
    sources.PrevUpDateManual();
    // A PICTURE line with two fields takes no slot; the sixth picture has none.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(slotColour(5 + k), colours[k]) << "slot " << 5 + k;
    EXPECT_EQ(engine.lists.ListByManual, manual) << "the manual list keeps its blank lines";
    // Slots 0 to 4 belong to the file list and 10 to 14 to the program list; the ends of each are
    // checked.
    for (int slot : {0, 4, 10, 14})
        EXPECT_EQ(engine.lists.Bmp[size_t(slot)], sentinel) << "slot " << slot << " of another list";
}

TEST_F(ListSourcesTest, SlotsWithoutALineKeepTheirPictureAndMissingFilesEmptyTheirs) {
    folder.write("p.bmp", colouredBmp(Qt::red));
    const auto sentinel = std::make_shared<RasterPicture>(test::filledImage(1, 1, Qt::black));
    engine.lists.Bmp.fill(sentinel);
    // INITPARAM takes no slot, absent.jpg empties slot 10, p.bmp fills slot 11, and INCLUDE is
    // kept as a line, not read, so slots 12 to 14 keep their pictures.
    engine.lists.ListbyProgram = {"INITPARAM", "Picture,absent.jpg,0,0,1,1", "Picture,p.bmp,0,0,1,1",
                                  "INCLUDE,p.bmp"};
    sources.PrevUpDateProgram();
    EXPECT_EQ(engine.lists.Bmp[10], nullptr);
    EXPECT_EQ(slotColour(11), QColor(Qt::red));
    for (int slot = 12; slot < 15; ++slot)
        EXPECT_EQ(engine.lists.Bmp[size_t(slot)], sentinel) << "slot " << slot;
    EXPECT_EQ(engine.lists.ListbyProgram.size(), 4) << "INCLUDE is not expanded in the program list";
}

TEST_F(ListSourcesTest, MissingListSourceEmptiesTheFileListButKeepsItsSlots) {
    const auto sentinel = std::make_shared<RasterPicture>(test::filledImage(1, 1, Qt::black));
    engine.lists.Bmp.fill(sentinel);
    engine.lists.ListByFile = {"Line,0,0,1,1"};
    // A missing list source is no failure: the call returns true and the list becomes empty.
    EXPECT_TRUE(sources.LoadListByFile());
    EXPECT_TRUE(engine.lists.ListByFile.isEmpty());
    EXPECT_EQ(engine.lists.Bmp[0], sentinel);
}

TEST_F(ListSourcesTest, ResetOfTheManualListAppendsInitparamAndDrawsNothing) {
    engine.lists.ListByManual = {"Color,RED"};
    sources.ResetListByManual();
    EXPECT_EQ(engine.lists.ListByManual, QStringList({"Color,RED", "INITPARAM"}));
    EXPECT_EQ(drawings, 0);
}

TEST_F(ListSourcesTest, AllLoadsOfARefreshShareOneMetafileTime) {
    for (const char* name : {"a.wmf", "b.wmf", "c.wmf", "d.wmf", "e.wmf", "f.wmf"})
        folder.write(name, test::redRectangleWmf());
    folder.write("src.prv", "Picture,a.wmf,1,1,2,2\nPicture,b.wmf,1,1,2,2\nPicture,c.wmf,1,1,2,2");
    engine.lists.ListByManual = {"Picture,d.wmf,1,1,2,2", "Picture,e.wmf,1,1,2,2"};
    engine.lists.ListbyProgram = {"Picture,f.wmf,1,1,2,2"};
    // A clock that moves 1 s at every look: each conversion takes 1 s of the refresh's 5 s.
    std::chrono::steady_clock::time_point now;
    sources.MetafileClock = [&now] { return now += std::chrono::seconds(1); };
    // Six metafiles in one refresh: three in the file list and two in the manual list spend the
    // five seconds, so the program list's one, slot 10, is left out.
    sources.PrevUpDate();
    for (const int slot : {0, 1, 2, 5, 6})
        EXPECT_TRUE(engine.lists.Bmp[size_t(slot)]) << "slot " << slot;
    EXPECT_EQ(engine.lists.Bmp[10], nullptr) << "the refresh's time is spent";
    // The next refresh has its own time.
    sources.PrevUpDateProgram();
    // A refresh of the program list alone starts a fresh budget, so the same file now loads.
    EXPECT_TRUE(engine.lists.Bmp[10]);
}

TEST_F(ListSourcesTest, APictureLeftOutIsToldOnceAndAKeptPictureIsSharedBySourcesOfOneCache) {
    folder.writeAll(
        {{"src.prv", "PICTURE,absent.jpg,0,0,10,10\nPICTURE,p.png,0,0,10,10\nPICTURE,p.bmp,0,0,9,9"},
         {"p.png", colouredBmp(Qt::red)},
         {"p.bmp", colouredBmp(Qt::red)}});
    sources.PrevUpDateFile();
    sources.PrevUpDateFile();
    EXPECT_EQ(drawings, 2);
    ASSERT_EQ(prompts.messages.size(), 1) << "told at the first refresh only";
    EXPECT_EQ(
        prompts.messages[0].split(u'\n'),
        QStringList({"Cannot draw picture \"absent.jpg\". The file does not exist.",
                     "Cannot draw picture \"p.png\". Only files ending in .bmp, .jpg, .jpeg, .ico, .wmf, "
                     ".emf, .tif or .tiff are drawn."}));
    // Slot 2 holds p.bmp, the third PICTURE line; p.png is refused by its extension though its
    // content is a BMP.
    const PictureSlot kept = engine.lists.Bmp[2];
    ASSERT_TRUE(kept);
    ListSources next(engine, prompts); // the next sheet of a batch
    next.ListIniFile = sources.ListIniFile;
    // With the cache shared, the new ListSources puts the very object kept before into slot 2,
    // though all slots were cleared, and tells nothing new.
    next.Pictures = sources.Pictures;
    engine.lists.Bmp.fill(nullptr);
    next.PrevUpDateFile();
    EXPECT_EQ(engine.lists.Bmp[2], kept);
    EXPECT_EQ(prompts.messages.size(), 1);
}

} // namespace
} // namespace veridi

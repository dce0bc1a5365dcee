/*
 * Checks that the PDF printer asks through the prompts for a file to save, offering a name
 * containing today's date in the Documents folder, or in the home folder when there is none,
 * writes the page there and tells the saved path in one message. A later job on the same printer
 * offers the name chosen before. A PDF that cannot be written whole throws PrintJobError, tells
 * nothing through the prompts and leaves the old file's bytes as they were.
 */
#include "FakePrompts.h"
#include "FileSizeLimit.h"
#include "QtPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace veridi;

TEST(PdfFilePrinter, OffersADatedNameInTheDocumentsFolderAndSaysWhereItWrote) {
    const QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // HOME points at a temporary folder so the offered folder can be predicted; the old value is
    // put back at the end.
    qputenv("HOME", home.path().toLocal8Bit());
    QDir(home.path()).mkdir(u"Documents"_qs);
    test::FakePrompts prompts;
    PdfFilePrinter printer(prompts);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"sheet.pdf"_qs);
    // The first job is answered with path; the second gets no answer, which counts as cancelling.
    prompts.saveAnswers = {path, std::nullopt};

    const auto printPage = [](PdfFilePrinter& pdf) {
        if (QPaintDevice* page = pdf.beginJob())
            QPainter(page).drawText(100, 100, u"1 + 2 ="_qs);
        pdf.endJob();
    };
    printPage(printer);
    ASSERT_EQ(prompts.saveRequests.size(), 1);
    const QFileInfo offered(prompts.saveRequests[0].lastName);
    EXPECT_EQ(offered.absolutePath(), QDir(home.path()).filePath(u"Documents"_qs));
    EXPECT_TRUE(offered.fileName().contains(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_TRUE(QFileInfo(path).size() > 0);
    EXPECT_EQ(prompts.messages,
              QStringList{QDir::toNativeSeparators(path) + QStringLiteral(" に保存しました")});

    printPage(printer); // the next job offers the name chosen before; cancelled, nothing is said
    EXPECT_EQ(prompts.saveRequests[1].lastName, path);
    EXPECT_EQ(prompts.messages.size(), 1);

    // Without a documents folder the name is offered in the home folder, where it can be written.
    QDir(home.path()).rmdir(u"Documents"_qs);
    // A new printer has no earlier choice, so it offers a name in the default folder again.
    PdfFilePrinter another(prompts);
    prompts.saveAnswers = {std::nullopt};
    printPage(another);
    EXPECT_EQ(QFileInfo(prompts.saveRequests[2].lastName).absolutePath(), home.path());
    qputenv("HOME", oldHome);
}

TEST(PdfFilePrinter, APdfThatCannotBeWrittenWholeIsReportedAndTheOldFileKept) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"sheet.pdf"_qs);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the user's own sheet");
    old.close();
    test::FakePrompts prompts;
    prompts.saveAnswers = {path};
    PdfFilePrinter printer(prompts);
    {
        // The test relies on this limit of 100 keeping endJob from writing the whole PDF; the
        // limit lasts until the closing brace.
        test::FileSizeLimit limit(100);
        QPaintDevice* page = printer.beginJob();
        ASSERT_NE(page, nullptr);
        QPainter(page).drawText(100, 100, u"1 + 2 ="_qs);
        EXPECT_THROW(printer.endJob(), PrintJobError);
    }
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the user's own sheet");
}

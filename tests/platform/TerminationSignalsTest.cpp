#include "TerminationSignals.h"
#include "QtPrompts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using namespace veridi;

// Each case runs in a child process: the handlers and the signals must not reach the test runner.
TEST(TerminationSignals, ASecondSignalEndsTheProgramAtOnce) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(
            {
                quitOnTerminationSignals();
                std::raise(signal); // handled: the event loop would quit when it runs
                if (!endingBecauseOfSignal())
                    std::_Exit(1);
                std::raise(signal); // nobody waits for the event loop any more
                std::_Exit(2);
            },
            ::testing::ExitedWithCode(128 + signal), "")
            << signal;
    }
}

TEST(TerminationSignals, WhileEndingByASignalAMessageGoesToStandardError) {
    EXPECT_EXIT(
        {
            quitOnTerminationSignals();
            std::raise(SIGTERM);
            QtPrompts prompts(QStringLiteral("title"));
            prompts.message(QStringLiteral("/x/veridi.ini に書き込めません"), Prompts::Icon::Error);
            std::_Exit(0); // a message box would wait here for ever
        },
        ::testing::ExitedWithCode(0), "/x/veridi.ini に書き込めません");
}

namespace {

// A window whose closing waits for an answer nobody gives, as the question about an unsaved list
// does; the signal comes while it waits.
class AskingWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override {
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        QEventLoop question;
        question.exec();
        event->ignore();
    }
};

} // namespace

// Told to end, the program does its last work and ends, whether a question is open or not, and
// asks no window whether it may close.
TEST(TerminationSignals, ASignalDoesTheLastWorkAndEndsWithoutWaitingForAnAnswer) {
    for (const bool questionOpen : {false, true}) {
        EXPECT_EXIT(
            {
                ::alarm(5); // a question that waits ends the child instead of hanging the test
                AskingWindow window;
                window.show();
                bool worked = false;
                quitOnTerminationSignals([&worked] { worked = true; });
                QTimer::singleShot(0, [&window, questionOpen] {
                    if (questionOpen)
                        window.close();
                    else
                        std::raise(SIGTERM);
                });
                QCoreApplication::exec();
                std::_Exit(worked ? 0 : 3);
            },
            ::testing::ExitedWithCode(0), "")
            << questionOpen;
    }
}

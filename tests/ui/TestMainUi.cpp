#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "support/ChecksInternes.h"

// The views are tested without a display; the test discovery runs this program too, without
// the tests' environment.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    // The settings of this run alone: the tests run side by side, and one's remembered folder or
    // option must not show up in another's.
    QTemporaryDir reglages;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
    ::testing::InitGoogleTest(&argc, argv);
    prepareLesTests();
    return RUN_ALL_TESTS();
}

#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// The widget tests run offscreen unless the runner names a platform, and the settings file, the
// history and the runtime files live in `home`, which vanishes with the run, so the player's real
// files are never touched. Before the application object is made.
inline void useTestEnvironment(const QTemporaryDir& home) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
}

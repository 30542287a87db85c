#pragma once

#include "ui/main_window.h"
#include "ui/table/table_pictures.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

// QUILLANE_HELD_FIRST_FRAME comes from the build: the picture of the window's first frame, at
// 100 % on a display of one device pixel a pixel, as the game drew it before the work on the way
// to that frame was moved or put off. Whatever is done ahead, beside or after the first frame,
// the player sees the same first frame.
inline QImage heldFirstFrame() {
    return QImage(QStringLiteral(QUILLANE_HELD_FIRST_FRAME)).convertToFormat(QImage::Format_RGB32);
}

// The first frame of the window started at a fixed time with these pictures, shown and exposed.
inline QImage firstFrameWith(const std::filesystem::path& settingsPath, TablePictures pictures) {
    MainWindow window([] { return std::uint32_t{20270103}; }, settingsPath, std::nullopt,
                      std::move(pictures));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A first start, which writes the settings file of defaults, and a normal start, which reads it,
// each show the held first frame; `start` starts the window on the settings file and gives its
// first frame. A change meant to alter the first frame takes the new picture with
// QUILLANE_FIRST_FRAME_SHOT set to a file name.
inline void expectTheHeldFirstFrame(
    const std::function<QImage(const std::filesystem::path& settingsPath)>& start) {
    const QImage held = heldFirstFrame();
    ASSERT_FALSE(held.isNull());
    if (qApp->devicePixelRatio() != 1.0) {
        GTEST_SKIP() << "the held frame is the one at one device pixel a pixel";
    }
    const QTemporaryDir folder;
    const std::filesystem::path settingsPath =
        std::filesystem::path(folder.path().toStdString()) / "quillane.ini";
    const QImage first = start(settingsPath);
    ASSERT_TRUE(std::filesystem::exists(settingsPath));
    const QImage normal = start(settingsPath);
    EXPECT_EQ(first, held);
    EXPECT_EQ(normal, held);
    const QByteArray file = qgetenv("QUILLANE_FIRST_FRAME_SHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(first.save(QString::fromLocal8Bit(file)));
    }
}

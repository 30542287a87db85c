#pragma once

#include "ui/table/table_pictures.h"

#include <thread>

// What the way to the first frame reads of the system and need not wait for the display, read
// beforehand on a thread of its own while the toolkit connects to the display and loads its
// platform:
// - the font configuration (fontconfig's files and caches, the largest part of a start), which
//   the table's first font would read, and Tahoma's folder where the system's fonts lack it, so
//   that the toolkit lists Tahoma with them;
// - the image format plugins, which the toolkit loads at the first picture it reads;
// - the pictures the first frame draws whatever the deal: the card back and the table tile that
//   the settings give by default, at the artwork's own size.
// The toolkit then finds the first two done: fontconfig keeps one configuration for the process,
// and the toolkit one set of plugins; the window takes the pictures.
class StartAhead {
public:
    StartAhead();
    // Waits until the reading is done.
    ~StartAhead();
    StartAhead(const StartAhead&) = delete;
    StartAhead& operator=(const StartAhead&) = delete;

    // Waits until the reading is done: before the first font or picture is asked for, so that
    // the toolkit never reads them a second time beside this thread.
    void wait();

    // The pictures read ahead, for the window to draw with; after wait().
    TablePictures takePictures() { return std::move(pictures); }

private:
    TablePictures pictures;
    std::thread reading;
};

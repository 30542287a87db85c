#pragma once

#include <thread>

// What the way to the first frame reads of the system and need not wait for the display, read
// beforehand on a thread of its own while the toolkit connects to the display and loads its
// platform: the font configuration (fontconfig's files and caches, the largest part of a start),
// which the table's first font would read, and the image format plugins, which the toolkit loads
// at the first picture it reads. The toolkit then finds both done: fontconfig keeps one
// configuration for the process, and the toolkit one set of plugins.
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

private:
    std::thread reading;
};

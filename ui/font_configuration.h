#pragma once

#include <thread>

// Reads the system's font configuration (fontconfig's files and caches, the largest part of a
// start) on a thread of its own while the toolkit connects to the display and loads its
// plugins. The table's first font would otherwise read it on the way to the first frame; the
// toolkit then finds it read, since fontconfig keeps one configuration for the process.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    // Waits until the configuration is read.
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    // Waits until the configuration is read: before the first font is asked for, so that the
    // toolkit never reads it a second time beside this thread.
    void wait();

private:
    std::thread reading;
};

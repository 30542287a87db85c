#pragma once

#include <thread>

// Lists the system's fonts for the toolkit's font database on a thread of its own while the
// window is built, and then measures a word in the table's font, which finds the faces it falls
// back on. The toolkit keeps the database and those faces for the whole program, guarded by its
// own lock, so the window's first font match finds them, or waits until they are found.
// Made once the application object exists and the table's font was first made; ends, waiting
// for its thread, before the application object does, which the thread's work needs.
class FontListing {
public:
    FontListing();
    ~FontListing();
    FontListing(const FontListing&) = delete;
    FontListing& operator=(const FontListing&) = delete;

private:
    std::thread listing;
};

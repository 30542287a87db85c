// quillane-sounds FOLDER: makes the game's event sounds, one WAV file per sound, in FOLDER.
#include "tools/sounds/sound_recipes.h"
#include "tools/sounds/wave_file.h"

#include <filesystem>
#include <iostream>
#include <system_error>

// Exit status 2 means wrong usage, 1 a folder or file that could not be made, 0 that every sound
// was written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quillane-sounds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists is no error, and missing parents are made too.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "quillane-sounds: cannot make " << folder << ": " << error.message() << '\n';
        return 1;
    }
    // The first failure ends the run; files written before it stay.
    for (const SoundName& row : soundNames) {
        if (!writeWave(folder / row.file, makeSound(row.event))) {
            std::cerr << "quillane-sounds: cannot write " << (folder / row.file) << '\n';
            return 1;
        }
    }
    return 0;
}

/*
 * Writes the samples behind a 44-byte header, whose sizes are worked out beforehand so that
 * nothing has to be patched afterwards.
 */
#include "tools/sounds/wave_file.h"

#include <fstream>
#include <string>

namespace {
// Lowest byte first, whatever the machine's own order: 22050 (0x5622) in four bytes becomes 22 56
// 00 00.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}
} // namespace

bool writeWave(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // head; 100 samples give 236.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4); // the format chunk's size
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // one channel
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    put(out, static_cast<std::uint32_t>(sampleRate * 2), 4); // bytes per second
    put(out, 2, 2);                                          // bytes per frame
    put(out, 16, 2);                                         // bits per sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        put(out, static_cast<std::uint16_t>(sample), 2);
    }
    // Closing flushes the buffer, so a late write error still shows in the result.
    out.close();
    return static_cast<bool>(out);
}

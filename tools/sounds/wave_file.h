#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Mono 16-bit PCM samples at this rate: what every desktop's sound server plays as it is.
inline constexpr std::int32_t sampleRate = 22050;

// Writes the samples as a RIFF WAVE file; false when the file cannot be written.
bool writeWave(const std::filesystem::path& path, const std::vector<std::int16_t>& samples);

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>

// A script file read as a stream, so that a long script costs no more memory than a short one:
// only a regular file, of at most `limit` bytes, opened without waiting on a pipe or device.
class ScriptFileBuffer : public std::streambuf {
public:
    ScriptFileBuffer() = default;
    ~ScriptFileBuffer() override;
    ScriptFileBuffer(const ScriptFileBuffer&) = delete;
    ScriptFileBuffer& operator=(const ScriptFileBuffer&) = delete;

    // Nothing when the file is open; why it is refused otherwise.
    std::optional<std::string> open(const std::string& path, std::size_t limit);

protected:
    int_type underflow() override;

private:
    int fd = -1;
    std::size_t left = 0; // bytes still allowed
    std::array<char, 65536> buffer{};
};

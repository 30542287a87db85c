#pragma once

#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A script or replay file in a temporary folder of its own, which goes, with everything in it,
// when the object does. The file itself is made only when it is written or saved to.
class ScratchScript {
public:
    explicit ScratchScript(const char* name = "match.script")
        : base(dir.path().toStdString()), file(base / name) {}

    const std::filesystem::path& folder() const { return base; }
    const std::filesystem::path& path() const { return file; }
    // The path as the window's Save replay and the replay player take it.
    QString name() const { return QString::fromStdString(file.string()); }

    void write(const std::string& text) const { writeFile(file, text); }
    std::string text() const { return readFile(file); }

    static void writeFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    QTemporaryDir dir;
    std::filesystem::path base;
    std::filesystem::path file;
};

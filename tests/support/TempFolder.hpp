#pragma once

#include <filesystem>
#include <string>

namespace tp::test {

// A fresh folder for the running test, removed with everything in it. Its name
// holds the process and the test, so parallel runs and two checkouts on one
// machine never share one.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }
    // Writes a file in the folder (folders on the way made) and gives its path.
    std::filesystem::path Write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path _path;
};

}  // namespace tp::test

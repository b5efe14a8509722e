/*
 * Writes and reads whole text files, creating the target folder first. Failures come back as false
 * or an empty optional, and a file that does not exist is not logged.
 */
#include "game/localize/StringIOCR.hpp"

#include <filesystem>
#include <system_error>

#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"

namespace fs = std::filesystem;

namespace {

bool MakeFolder(const std::string& folder) {
    if (folder.empty()) return true;
    std::error_code ec;
    // create_directories also returns false when the folder already exists, so success is judged
    // by the error code.
    fs::create_directories(folder, ec);
    if (ec) tp::Log::Error("Cannot create the folder " + folder + ": " + ec.message());
    return !ec;
}

}  // namespace

bool StringIOCR::WriteTextFile(std::string_view text, const std::string& folder,
                               const std::string& fileName) {
    if (!MakeFolder(folder)) return false;
    const fs::path file = folder.empty() ? fs::path(fileName) : fs::path(folder) / fileName;
    std::string content(text);
    // Added even when the text already ends in a line feed, so loading a file and writing it back
    // lengthens it by one.
    content += '\n';
    std::string error;
    if (tp::WriteWholeFileAtomically(file, content, &error)) return true;
    tp::Log::Error("Cannot write " + file.string() + ": " + error);
    return false;
}

// A bare file name has an empty parent path, which means the current folder.
bool StringIOCR::WriteTextFile(std::string_view text, const std::string& fullPath) {
    const fs::path path(fullPath);
    return WriteTextFile(text, path.parent_path().string(), path.filename().string());
}

std::optional<std::string> StringIOCR::LoadTextFile(const std::string& folder, const std::string& fileName) {
    // The result is ignored: the file check below decides what is returned.
    MakeFolder(folder);
    const fs::path file = folder.empty() ? fs::path(fileName) : fs::path(folder) / fileName;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return tp::ReadWholeFile(file);
}

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole text files for the authoring tools.
class StringIOCR {
public:
    // Writes `text` and one line feed to folder/fileName, replacing the file (the
    // folder is made when missing). False, with an error line, when that fails.
    static bool WriteTextFile(std::string_view text, const std::string& folder, const std::string& fileName);
    static bool WriteTextFile(std::string_view text, const std::string& fullPath);
    // The whole file; nothing when it does not exist (the folder is made when missing).
    static std::optional<std::string> LoadTextFile(const std::string& folder, const std::string& fileName);
};

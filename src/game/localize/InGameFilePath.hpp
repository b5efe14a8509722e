#pragma once

#include <string>

// Where the game's string tables lie: <data folder>/Localize/<Language>/<Language>.json.
class InGameFilePath {
public:
    // The language's name followed by ".json", e.g. "English.json".
    static std::string FileName(int language);
    // `dataFolder` + "/Localize/" + the language's name.
    static std::string DirectoryPath(int language, const std::string& dataFolder);
};

#include "game/localize/InGameFilePath.hpp"

#include "game/localize/SystemLanguage.hpp"

std::string InGameFilePath::FileName(int language) {
    return SystemLanguage::Name(language) + ".json";
}

std::string InGameFilePath::DirectoryPath(int language, const std::string& dataFolder) {
    return dataFolder + "/Localize/" + SystemLanguage::Name(language);
}

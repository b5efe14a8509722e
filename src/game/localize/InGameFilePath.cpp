/*
 * Builds both path parts from the same language name, so the folder and the file in it match.
 */
#include "game/localize/InGameFilePath.hpp"

#include "engine/sys/SystemLanguage.hpp"

std::string InGameFilePath::FileName(int language) {
    return tp::SystemLanguage::Name(language) + ".json";
}

std::string InGameFilePath::DirectoryPath(int language, const std::string& dataFolder) {
    return dataFolder + "/Localize/" + tp::SystemLanguage::Name(language);
}

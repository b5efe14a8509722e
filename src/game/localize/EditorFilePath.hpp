/*
 * Gives the authoring tools fixed file names, and builds folder paths by appending a fixed
 * subfolder to the data folder the caller passes in.
 */
#pragma once

#include <string>

// File and folder names of the authoring tools.
class EditorFilePath {
public:
    static inline const std::string FileName_Json = "localize.json";
    static inline const std::string FileName_LocalozeManager_CSV = "localizecsv.csv";
    static inline const std::string FileName_TalkDataCSV_JP = "localizecsvtalkdata_jp.csv";
    static inline const std::string FileName_TalkDataCSV_EN = "localizecsvtalkdata_en.csv";
    static inline const std::string FileName_TalkDataCSV_CN = "localizecsvtalkdata_cn.csv";
    static inline const std::string FileName_DecoItemCSV = "decoitemcsv.csv";

    // Folders under the authoring data folder.
    static std::string DirectoryPath_TalkData(const std::string& dataFolder) {
        // The slash is added unconditionally, so pass dataFolder without a trailing one: "data"
        // gives "data/TalkDataSource", while an empty text gives "/TalkDataSource".
        return dataFolder + "/TalkDataSource";
    }
    static std::string DirectoryPath_Localize(const std::string& dataFolder) {
        return dataFolder + "/Localize";
    }
    static std::string DirectoryPath_CSV(const std::string& dataFolder) { return dataFolder + "/CSV"; }
};

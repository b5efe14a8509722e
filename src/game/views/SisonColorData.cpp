/*
 * Looks the colour's name up afresh at each call.
 */
#include "game/views/SisonColorData.hpp"

#include "game/localize/TextLoader.hpp"

std::string SisonColorData::Name() const {
    return TextLoader::Instance().GetString(NameID);
}

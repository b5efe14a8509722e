#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/object/Scene.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/Constants.hpp"
#include "game/views/ScrollViewController.hpp"
#include "game/views/UIBase.hpp"
#include "scene/ViewTemplates.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(TP_SOURCE_DIR) / "assets";

bool Shipped(const std::string& path) {
    return fs::exists(kAssets / (path + ".svg")) || fs::exists(kAssets / (path + ".png"));
}

// Some picture under assets/ whose path starts with `prefix`.
bool ShippedUnder(const std::string& prefix) {
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Images")) {
        const std::string relative = fs::relative(entry.path(), kAssets).generic_string();
        if (entry.is_regular_file() && relative.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// Every picture a view template asks for, the stand-ins included, is shipped: the
// look the player gets never depends on a picture that is not there.
// A damaged install: each missing picture is told once, however many views ask for it.
TEST(ShippedPictures, AMissingPictureIsReportedOnce) {
    const tp::test::TempFolder folder;
    folder.Write("Images/Here.svg", "<svg/>");
    tp::Resources resources(folder.path());
    tp::LogCapture log;
    for (int view = 0; view < 3; ++view) {
        const ui::ArtBook art(&resources);
        EXPECT_TRUE(art.Has("Images/Here"));
        EXPECT_FALSE(art.Has("Images/Gone"));
        EXPECT_EQ(art.Pick("Images/Gone", "Images/Here"), "Images/Here");
    }
    EXPECT_EQ(log.Count(tp::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "Picture \"Images/Gone\" not found"), 1);
}

TEST(ShippedPictures, EveryPictureTheViewTemplatesAskForIsShipped) {
    tp::Resources resources(kAssets);
    ui::ArtBook art(&resources);
    auto asked = std::make_shared<std::vector<std::string>>();
    art.RecordInto(asked);
    tp::Scene scene;
    tp::Canvas& canvas = tp::CreateCanvas(scene);
    for (const ViewTemplate& view : CreateViewTemplates(art)) {
        UIBase& built = view.Build(canvas.gameObject());
        // The list builds its cells when it starts; build one here.
        if (auto* list = dynamic_cast<ScrollViewController*>(&built))
            list->CellTemplate(list->_content->gameObject());
    }
    ASSERT_FALSE(asked->empty());
    for (const std::string& path : *asked) EXPECT_TRUE(Shipped(path)) << path;
    for (int i = 0; i < 28; ++i) {
        const std::string item = Constants::GetItemFileName(static_cast<ItemType>(i));
        EXPECT_TRUE(Shipped(item)) << item;
    }
}

// Every "Images/..." the code names is shipped; a literal the code completes
// ("Images/Items/" + name) has at least one picture under it.
TEST(ShippedPictures, EveryPictureTheCodeNamesIsShipped) {
    std::set<std::string> checked;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TP_SOURCE_DIR) / "src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) continue;
        const std::string text = tp::ReadWholeFile(entry.path()).value_or("");
        for (std::size_t at = text.find("\"Images/"); at != std::string::npos;
             at = text.find("\"Images/", at)) {
            std::size_t end = at + 1;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) != 0 ||
                                         text[end] == '_' || text[end] == '/'))
                ++end;
            const std::string path = text.substr(at + 1, end - at - 1);
            at = end;
            if (end >= text.size() || text[end] != '"') continue;  // not a whole literal
            // Completed by the code: "Images/Items/" + name, std::string("Images/UI/Icon") + name.
            std::size_t next = end + 1;
            while (next < text.size() && (text[next] == ')' || text[next] == ' ')) ++next;
            const bool completed = (next < text.size() && text[next] == '+') || path.back() == '/';
            if (!checked.insert(path).second) continue;
            EXPECT_TRUE(completed ? ShippedUnder(path) : Shipped(path))
                << path << " named in " << entry.path().filename().string();
        }
    }
    EXPECT_EQ(checked.count("Images/UI/PanelLarge"), 1u) << "the scan reads the templates";
}

}  // namespace

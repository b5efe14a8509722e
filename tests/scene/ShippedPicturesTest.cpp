#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/object/Scene.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/Constants.hpp"
#include "game/views/ScrollViewController.hpp"
#include "game/views/UIBase.hpp"
#include "scene/ViewTemplates.hpp"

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
    const std::regex literal(R"re("(Images/[A-Za-z0-9_/]*)"(\)?\s*\+)?)re");
    std::set<std::string> checked;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TP_SOURCE_DIR) / "src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) continue;
        const std::string text = tp::ReadWholeFile(entry.path()).value_or("");
        for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
            const std::string path = (*m)[1].str();
            const bool completed = (*m)[2].matched || path.back() == '/';
            if (!checked.insert(path).second) continue;
            EXPECT_TRUE(completed ? ShippedUnder(path) : Shipped(path))
                << path << " named in " << entry.path().filename().string();
        }
    }
    EXPECT_EQ(checked.count("Images/UI/PanelLarge"), 1u) << "the scan reads the templates";
}

}  // namespace

/*
 * Checks how the money number on screen runs to a new value: a first step at once, then one more
 * step a frame. The fixture has the view manager build and show a TextMoneyController, and Count
 * records each change of the number while frames run. The expected lists pin the step rule: a
 * tenth of the remaining gap, rounded down, while that gap is 100 or more, and one below that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ViewsFixture.hpp"
#include "engine/ui/Text.hpp"
#include "game/views/TextMoneyController.hpp"

namespace {

using views_test::ViewScene;

class MoneyCount : public ::testing::Test {
protected:
    void SetUp() override {
        game.ui->Prefabs.push_back(
            {UIType::TextMoney, [](tp::GameObject& parent) -> UIBase& {
                 tp::RectTransform& rt = tp::CreateUIObject(parent, "TextMoney");
                 auto& view = rt.gameObject().AddComponent<TextMoneyController>();
                 view.UIType = UIType::TextMoney;
                 view.TextMoney =
                     &tp::CreateUIObject(rt.gameObject(), "Text").gameObject().AddComponent<tp::Text>();
                 tp::CreateViewAnimator(rt.gameObject());
                 return view;
             }});
        // ShowUI answers a UIBase pointer, so the cast gives null both for a failed show and for a
        // view of another class.
        money = dynamic_cast<TextMoneyController*>(game.ui->ShowUI(UIType::TextMoney));
        ASSERT_NE(money, nullptr);
    }
    // The numbers shown frame after frame until `frames` have run, each change once.
    std::vector<int> Count(int from, int to, int frames) {
        // This sets the start without counting, so the list begins with the result of UpdateText's
        // immediate first step.
        money->UpdateTextNow(from);
        money->UpdateText(to);
        std::vector<int> shown{money->NowValue()};
        for (int i = 0; i < frames; ++i) {
            game.Frame();
            if (money->NowValue() != shown.back()) shown.push_back(money->NowValue());
        }
        EXPECT_EQ(money->TextMoney->text, std::to_string(money->NowValue()));
        return shown;
    }
    ViewScene game;
    TextMoneyController* money = nullptr;
};

TEST_F(MoneyCount, CountsUpByTenthsThenByOnes) {
    const std::vector<int> shown = Count(0, 500, 200);
    // At 393 the gap is 107, so a tenth (10) gives 403; there the gap is 97 and ones begin.
    // Sixteen values up to 403 and 97 ones make 113.
    ASSERT_EQ(shown.size(), 113u);
    const std::vector<int> start{50,  95,  135, 171, 203, 232, 258, 282, 303,
                                 322, 339, 355, 369, 382, 393, 403, 404, 405};
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 18), start);
    EXPECT_EQ(shown.back(), 500);
}

TEST_F(MoneyCount, CountsDownFromFiveThousandInOneHundredAndThirtyFourSteps) {
    const std::vector<int> shown = Count(5000, 0, 300);
    ASSERT_EQ(shown.size(), 134u);
    EXPECT_EQ(shown[37], 96);  // the thirty-eighth step reaches 96; ones follow
    EXPECT_EQ(shown[38], 95);
    EXPECT_EQ(shown.back(), 0);
}

TEST_F(MoneyCount, OneStepEveryFrameAtSixtyFramesASecondAndNoneOnceHidden) {
    money->UpdateTextNow(0);
    money->UpdateText(1000);
    EXPECT_EQ(money->NowValue(), 100);  // the first step is at once
    game.Frame();
    EXPECT_EQ(money->NowValue(), 190);
    game.Frame();
    EXPECT_EQ(money->NowValue(), 271);
    game.ui->HideAllUI();
    game.Run(0.5f);
    EXPECT_EQ(money->NowValue(), 271);
    // Hiding also has to take the repeating step out of the scene's tasks.
    EXPECT_EQ(game.scene.Tasks().Count(), 0u);
}

TEST_F(MoneyCount, EachOutsideCallAddsARepeatingStep) {
    money->UpdateTextNow(0);
    money->UpdateText(50);
    money->UpdateText(50);
    EXPECT_EQ(money->NowValue(), 2);
    game.Frame();
    EXPECT_EQ(money->NowValue(), 4);  // two steps a frame now
    game.Run(1.0f);
    EXPECT_EQ(money->NowValue(), 50);
}

}  // namespace

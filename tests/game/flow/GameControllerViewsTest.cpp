/*
 * Runs the controller's view steps on real view classes and reads the values and texts that end up
 * in them. SetUp registers a builder for each view type the tests need; showing a type builds its
 * view, the controller fills it from the saved numbers, and a test reaches it through the returned
 * pointer or by looking among the showing views. The builders have to be registered before the
 * controller shows anything. The fake clock supplies the absences behind the time message.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/DataManager.hpp"
#include "game/views/GuageAController.hpp"
#include "game/views/GuageBController.hpp"
#include "game/views/MainGuagesCR.hpp"
#include "game/views/TextMoneyController.hpp"
#include "game/views/TextTimePassedCR.hpp"
#include "game/views/ViewsFixture.hpp"

namespace {

using views_test::ViewScene;

// Puts the text on a child object of its own under the given parent.
tp::Text& Field(tp::GameObject& parent) {
    return tp::CreateUIObject(parent, "Text").gameObject().AddComponent<tp::Text>();
}

// Registers a builder and creates nothing yet. The lambda captures type and fill by value because
// it runs later, after this call has returned. Each view gets the same animator parameters,
// whatever its class.
template <class T>
void AddView(ViewScene& game, UIType type, std::function<void(T&)> fill = {}) {
    game.ui->Prefabs.push_back({type, [=](tp::GameObject& parent) -> UIBase& {
                                    tp::RectTransform& rt =
                                        tp::CreateUIObject(parent, std::string(EnumName(type)));
                                    T& view = rt.gameObject().AddComponent<T>();
                                    // Showing finds a view by this value, so it has to match the
                                    // type the builder is registered under.
                                    view.UIType = type;
                                    if (fill) fill(view);
                                    auto controller = tp::CreateShowController();
                                    controller->AddInt("Loops").AddBool("Endless").AddBool("ENRed");
                                    tp::CreateViewAnimator(rt.gameObject(), controller);
                                    return view;
                                }});
}

// The controller's view steps over views that carry the real view classes.
class ControllerViews : public ::testing::Test {
protected:
    void SetUp() override {
        AddView<MainGuagesCR>(game, UIType::MainGuages, [](MainGuagesCR& v) {
            tp::GameObject& o = v.gameObject();
            // Capturing the view's object by reference is enough here, since bar is used up before
            // the fill function returns. The maximum sets the scale: 1000 for HP and 10000 for
            // EXP.
            auto bar = [&o](float max) {
                auto& image = tp::CreateUIObject(o, "Bar").gameObject().AddComponent<tp::Image>();
                auto& guage = image.gameObject().AddComponent<GuageAController>();
                guage.MAX_VALUE = max;
                return &guage;
            };
            v.GuageHP = bar(1000.0f);
            v.GuageEXP = bar(10000.0f);
            v.GuageEN = &o.AddComponent<GuageBController>();
            for (int i = 0; i < 5; ++i)
                v.GuageEN->_ImageGuages.push_back(
                    &tp::CreateUIObject(o, "Circle").gameObject().AddComponent<tp::Image>());
            v.TextLoops = &Field(o);
        });
        AddView<TextMoneyController>(game, UIType::TextMoney,
                                     [](TextMoneyController& v) { v.TextMoney = &Field(v.gameObject()); });
        AddView<TextTimePassedCR>(game, UIType::TextTimePassed,
                                  [](TextTimePassedCR& v) { v.TextMain = &Field(v.gameObject()); });
        AddView<UIBase>(game, UIType::Recovery);
        AddView<UIBase>(game, UIType::EndingText);
        data->Initialize();
        data->TutrialIsDone(true);
        game.Frame();
    }
    // Gives null when no showing view has the type. A dynamic_cast of null is null again, so one
    // ASSERT_NE in a test covers both an absent view and one of the wrong class.
    UIBase* Showing(UIType type) const {
        for (UIBase* view : game.ui->GetUIShowingAll())
            if (view->UIType == type) return view;
        return nullptr;
    }
    // Has to come before the three members below, which are initialised from it in declaration
    // order.
    ViewScene game;
    tp::FakeClock& clock = game.clock;
    DataManager* data = game.objects.data;
    GameController& controller = *game.controller;
};

TEST_F(ControllerViews, TheGaugesShowTheStoredNumbers) {
    data->SetHP(650);
    data->SetEN(7000);
    data->SetEXP(4200);
    data->IncreaseLoops();
    data->IncreaseLoops();
    MainGuagesCR* guages = controller.ShowMainGuages();
    ASSERT_NE(guages, nullptr);
    EXPECT_EQ(guages->GuageHP->_nowValue, 650);
    EXPECT_EQ(guages->GuageEN->_nowValue, 7000);
    EXPECT_EQ(guages->GuageEXP->_nowValue, 4200);
    EXPECT_EQ(guages->TextLoops->text, "Loops:2");
    EXPECT_EQ(guages->GuageEN->_ImageGuages[0]->color, guages->GuageEN->RedColor);  // always red
    EXPECT_TRUE(controller.IsMainGuagesActive());

    controller.ShowMainUIs();
    auto* money = dynamic_cast<TextMoneyController*>(Showing(UIType::TextMoney));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->TextMoney->text, "0");
}

TEST_F(ControllerViews, NoGaugesWhileTheEndingTextShows) {
    game.ui->ShowUI(UIType::EndingText);
    EXPECT_EQ(controller.ShowMainGuages(), nullptr);
    EXPECT_FALSE(game.ui->IsExistActive(UIType::MainGuages));
}

// 600 seconds are ten steps, so HP falls by 10 * 2 from 1000 to 980 and EN rises by 10 * 33 from 0
// to 330. The message repeats the same amounts. The money view was not opened by the test: the
// check brings it up with the gauges.
TEST_F(ControllerViews, ACheckRefreshesShowingGaugesAndMoneyAndTellsOfALongAbsence) {
    data->SetEN(0);
    data->SetMoney(1230);
    MainGuagesCR* guages = controller.ShowMainGuages();
    game.Run(0.5f);
    clock.Advance(600);
    controller.TimeGoesCheck();
    EXPECT_EQ(guages->GuageHP->_nowValue, 980);
    EXPECT_EQ(guages->GuageEN->_nowValue, 330);
    auto* money = dynamic_cast<TextMoneyController*>(Showing(UIType::TextMoney));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->TextMoney->text, "1230");  // at once, not counted
    auto* message = dynamic_cast<TextTimePassedCR*>(Showing(UIType::TextTimePassed));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->TextMain->text, "- From Last Meeting -\n600sec\nHP -20\nEN +330");
}

TEST_F(ControllerViews, WithoutGaugesOnlyTheMessageShowsAndNotUnderFiveMinutes) {
    clock.Advance(299);
    controller.TimeGoesCheck();
    EXPECT_TRUE(game.ui->GetUIShowingAll().empty());
    // The silent check at 299 seconds has already moved the stored times, so this one measures 301
    // seconds and not 600. That is still above the 300 needed for the message.
    clock.Advance(301);
    controller.TimeGoesCheck();
    EXPECT_NE(Showing(UIType::TextTimePassed), nullptr);
    EXPECT_EQ(Showing(UIType::MainGuages), nullptr);
}

TEST_F(ControllerViews, TheEndingTextHoldsBackGaugesAndMessage) {
    controller.ShowMainGuages();
    game.ui->ShowUI(UIType::EndingText);
    clock.Advance(600);
    controller.TimeGoesCheck();
    EXPECT_EQ(data->GetHP(), 980);  // the numbers move all the same
    EXPECT_EQ(Showing(UIType::TextTimePassed), nullptr);
}

TEST_F(ControllerViews, AnExhaustedHPHidesEveryViewAtOnceAndOpensRecovery) {
    int finished = 0;
    controller.ShowMainGuages()->set_FinishedAction([&] { ++finished; });
    game.Run(0.5f);
    data->SetHP(0);
    controller.HandleCheckResult(controller.GameOverCheck());
    EXPECT_FALSE(game.ui->IsExistActive(UIType::MainGuages));
    // The views are gone without a frame in between, and hiding them this way does not run the
    // finished action that was set on the gauges.
    EXPECT_EQ(finished, 0);
    ASSERT_EQ(game.ui->GetUIShowingAll().size(), 1u);
    EXPECT_EQ(game.ui->GetUIShowingAll()[0]->UIType, UIType::Recovery);
}

}  // namespace

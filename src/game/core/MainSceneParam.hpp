#pragma once

namespace tp {
class Canvas;
class RectTransform;
}  // namespace tp

class UIManager;
class DataManager;
class ChangeColor;
class SisonCR;
class BGMahineCR;
class FukidashiManager;
class FukidashiEventReceiver;
class OpeningCR;
class ItemsCR;
class EndingFlagChecker;
class TalkDataDistributer;
class TalkDataManager;
class ComboEventChecker;
class EndingSceneController;
class FFManager;
class GoogleAdMobController;
class RequestReviewManager;
class UmpManager;

// The scene context: references to the scene's components, filled when the scene
// is assembled and never changed afterwards. Owns nothing.
struct MainSceneParam {
    tp::Canvas* Canvas = nullptr;  // parent of the speech bubbles
    ::UIManager* UIManager = nullptr;
    ::DataManager* DataManager = nullptr;
    ::ChangeColor* ChangeColor = nullptr;
    ::SisonCR* Sison = nullptr;
    ::BGMahineCR* BGMahineCR = nullptr;
    ::FukidashiManager* FukidashiManager = nullptr;
    ::FukidashiEventReceiver* FukidashiEventReceiver = nullptr;
    tp::RectTransform* SafeArea = nullptr;  // reference rectangle for bubble placement
    ::OpeningCR* OpeningCR = nullptr;
    ::ItemsCR* Items = nullptr;
    ::EndingFlagChecker* EndingFlagChecker = nullptr;
    ::TalkDataDistributer* TalkDataDistributer = nullptr;
    ::TalkDataManager* TalkDataManager = nullptr;
    ::ComboEventChecker* ComboEventChecker = nullptr;
    ::EndingSceneController* EndingSceneController = nullptr;
    ::FFManager* FFManager = nullptr;
    ::GoogleAdMobController* GoogleAdMobController = nullptr;
    ::RequestReviewManager* RequestReviewManager = nullptr;
    ::UmpManager* UmpManager = nullptr;
};

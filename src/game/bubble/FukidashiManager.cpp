/*
 * Runs a talk: splits its pages into groups that share speaker and shape and shows each group in
 * one bubble from a reusable pool. Talk(TalkDataPtr) resets the state, SetNextPages takes the next
 * group, Talk(pages) fills a bubble, and when no group is left EndTalk runs the finish actions and
 * raises the flags. CurrentPage is the index of the first page not yet taken, so the group on show
 * lies just before it. A group that opens with a break event waits in TaihiPages until
 * OnWatingFinished. Page jumps change CurrentPage and re-enter through SetNextPages.
 */
#include "game/bubble/FukidashiManager.hpp"

#include <algorithm>
#include <climits>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/bubble/FukidashiCR.hpp"
#include "game/bubble/FukidashiChaseCR.hpp"
#include "game/bubble/FukidashiEventReceiver.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/core/SisonCR.hpp"
#include "game/flow/OpeningCR.hpp"    // upward: a skipped opening talk continues the opening
#include "game/save/DataManager.hpp"  // sideways: a skipped talk still raises its flags
#include "game/views/SoundCR.hpp"     // sideways: the bubbles' talking sound
#include "game/views/UIManager.hpp"   // sideways: the skip button and confirmation are views

namespace {

bool HasPages(const TalkDataPtr& talk) {
    return talk && talk->ListPages && !talk->ListPages->empty();
}

int PageCount(const TalkDataPtr& talk) {
    return talk && talk->ListPages ? static_cast<int>(talk->ListPages->size()) : 0;
}

}  // namespace

void FukidashiManager::Talk(const TalkDataPtr& talkData) {
    // An empty talk is refused before any state is touched, so a running talk goes on undisturbed.
    if (!HasPages(talkData)) {
        tp::Log::Warning("Bad TalkData");
        return;
    }
    _TalkData = talkData;
    CurrentPage = 0;
    // A new talk starts clean: nothing held at a break of the talk before, and no
    // bubble of it still about to close (its close step moves the runner's talk on).
    TaihiPages.reset();
    for (const auto& weak : _ListFukidashi)
        if (FukidashiCR* bubble = weak.Get(); bubble != nullptr && bubble->gameObject().activeSelf())
            bubble->StopAllTasks();
    HideAllFukidashi();
    SetNextPages();
}

void FukidashiManager::InvokeTalk(const TalkDataPtr& talkData, float delay) {
    // The talk is replaced at once, not after the delay, and the timer starts whatever _TalkData
    // holds when it fires.
    _TalkData = talkData;
    Invoke(delay, [this] { Talk(); });
}

void FukidashiManager::Talk() {
    // Passes a copy, because the called overload takes a reference and assigns the member; the
    // argument stays valid even if _TalkData is replaced meanwhile.
    if (_TalkData) Talk(TalkDataPtr(_TalkData));
}

CharactorType FukidashiManager::GetLastSpeaker(int currentPage) const {
    if (!_TalkData || !_TalkData->ListPages) return CharactorType::Nothing;
    const auto& pages = *_TalkData->ListPages;
    // Walks back to the nearest page that names a speaker: with A, Nothing, Nothing, page 2 yields
    // A. The start is capped at the last page; an empty list gives -1 and skips the loop.
    for (int i = std::min(currentPage, static_cast<int>(pages.size()) - 1); i >= 0; --i)
        if (pages[static_cast<size_t>(i)] && pages[static_cast<size_t>(i)]->Speaker != CharactorType::Nothing)
            return pages[static_cast<size_t>(i)]->Speaker;
    return CharactorType::Nothing;
}

FukidashiShapeType FukidashiManager::GetLastFukidashiShape(int currentPage) const {
    if (!_TalkData || !_TalkData->ListPages) return FukidashiShapeType::Normal;
    const auto& pages = *_TalkData->ListPages;
    // Normal counts as not set here, as Nothing does for speakers, so pages after a shaped one
    // keep its shape until another shape is named.
    for (int i = std::min(currentPage, static_cast<int>(pages.size()) - 1); i >= 0; --i)
        if (pages[static_cast<size_t>(i)] &&
            pages[static_cast<size_t>(i)]->FukidashiShape != FukidashiShapeType::Normal)
            return pages[static_cast<size_t>(i)]->FukidashiShape;
    return FukidashiShapeType::Normal;
}

bool FukidashiManager::IsContainBreakEvent(const EventList& eventTypes) const {
    if (!eventTypes) return false;
    return std::any_of(eventTypes->begin(), eventTypes->end(), [this](FukidashiEventType e) {
        return std::find(EventTypes_Break.begin(), EventTypes_Break.end(), e) != EventTypes_Break.end();
    });
}

std::vector<PagePtr> FukidashiManager::GetNextListPages() {
    std::vector<PagePtr> group;
    const int count = PageCount(_TalkData);
    if (CurrentPage >= count) return group;
    const auto& pages = *_TalkData->ListPages;
    // Both searches include the page at CurrentPage, so that page fits its own group unless it is
    // null; a null one leaves the group empty, which SetNextPages takes as the end. With speakers
    // A, Nothing, B, one shape and no breaks, the first group takes two pages and leaves
    // CurrentPage at 2.
    const CharactorType speaker = GetLastSpeaker(CurrentPage);
    const FukidashiShapeType shape = GetLastFukidashiShape(CurrentPage);
    while (CurrentPage < count) {
        const PagePtr& page = pages[static_cast<size_t>(CurrentPage)];
        if (!page) break;
        if (page->Speaker != CharactorType::Nothing && page->Speaker != speaker) break;
        if (page->FukidashiShape != FukidashiShapeType::Normal && page->FukidashiShape != shape) break;
        group.push_back(page);
        ++CurrentPage;
        // A page that carries a break always opens a group of its own.
        if (CurrentPage < count && pages[static_cast<size_t>(CurrentPage)] &&
            IsContainBreakEvent(pages[static_cast<size_t>(CurrentPage)]->ListPreETypes))
            break;
    }
    if (!group.empty()) {
        // A group's first page carries the speaker and shape it inherited.
        Page& first = *group.front();
        // The group shares its pages with the talk, so this fills in the talk's own page and the
        // value is still there when a jump returns to it.
        if (speaker != CharactorType::Nothing && speaker != first.Speaker) first.Speaker = speaker;
        if (shape != FukidashiShapeType::Normal && shape != first.FukidashiShape)
            first.FukidashiShape = shape;
    }
    return group;
}

void FukidashiManager::SetNextPages() {
    if (TaihiPages) {
        // The member is emptied before the group is shown, so a further call moves on to the next
        // group instead of showing this one again.
        PageList held = std::move(TaihiPages);
        TaihiPages.reset();
        Talk(*held);
        return;
    }
    std::vector<PagePtr> group = GetNextListPages();
    if (group.empty()) {
        EndTalk();
        return;
    }
    const PagePtr& first = group.front();
    // Looking at the first page is enough, as GetNextListPages closes a group before any page with
    // a break.
    if (IsContainBreakEvent(first->ListPreETypes)) {
        // Stored before the events run, so an event that ends the wait immediately already finds
        // the group.
        TaihiPages = NewPageList(group);
        if (FukidashiEventReceiver* receiver = Param().FukidashiEventReceiver)
            receiver->FukidashiEventExecute(first, _TalkData);
        first->ListPreETypes = NewEventList();  // the break does not fire again when the group is shown
        if (::UIManager* ui = UIManager()) ui->HideUI(UIType::ButtonSkip);
        return;  // held until OnWatingFinished
    }
    Talk(group);
}

void FukidashiManager::EndTalk() {
    // The talk that ended: a finish event may start another one.
    const TalkDataPtr ended = _TalkData;
    if (!ended) return;
    if (ended->ListTalkFinishEvent && !ended->ListTalkFinishEvent->empty()) {
        if (::UIManager* ui = UIManager()) ui->HideUI(UIType::ButtonSkip);
        // The actions run before the flags are raised, and from a copy, so an action that alters
        // the list does not disturb the loop.
        const std::vector<TalkAction> actions = *ended->ListTalkFinishEvent;
        for (const TalkAction& action : actions) action();
    }
    if (ended->ListFlagType) {
        const std::vector<FlagType> flags = *ended->ListFlagType;
        if (DataManager* data = Param().DataManager)
            for (FlagType flag : flags) data->SetEventFragUnlock(flag, true);
    }
}

tp::GameObject* FukidashiManager::SpeakerObject() const {
    // Bubbles follow this object regardless of the speaker a page names.
    SisonCR* sison = Param().Sison;
    return sison != nullptr ? &sison->gameObject() : nullptr;
}

void FukidashiManager::Talk(const std::vector<PagePtr>& pages) {
    if (pages.empty()) return;
    FukidashiCR* bubble = GetFukidashi(pages.front());
    if (bubble == nullptr) return;
    bubble->AutoClose = _TalkData && _TalkData->AutoClose;
    // A talk that closes by itself takes no touches either, whatever its own Untouchable says.
    bubble->Untouchable = _TalkData && (_TalkData->AutoClose || _TalkData->Untouchable);

    const MainSceneParam& param = Param();
    tp::GameObject& object = bubble->gameObject();
    if (param.Canvas != nullptr) {
        object.SetParent(&param.Canvas->gameObject());
        object.SetAsLastSibling();  // over everything under the canvas at this moment
    }
    if (FukidashiChaseCR* chase = bubble->FukidashiChaseCR) {
        tp::GameObject* speaker = SpeakerObject();
        chase->set_Speaker(speaker);
        chase->set_RectTransform_Canvas(param.SafeArea);
        if (speaker != nullptr)
            if (SoundCR* sound = SoundCR::Instance(scene()))
                bubble->AC_Kuchipaku = sound->GetAudioClip(SoundType::Text);
    }
    // At scale zero the bubble is not seen at full size before it opens. SetNextLine comes last,
    // once receiver and pages are in place.
    object.transform().localScale = {0.0f, 0.0f, 0.0f};
    _FukidashiNow = bubble;
    bubble->set_FukidashiEventReceiver(param.FukidashiEventReceiver);
    bubble->set_Show(true);
    bubble->set_ListPages(NewPageList(pages));
    bubble->SetNextLine();
}

FukidashiCR* FukidashiManager::GetFukidashi(const PagePtr& /*page*/) {
    for (const auto& weak : _ListFukidashi) {
        FukidashiCR* bubble = weak.Get();
        // A bubble told to hide can be reused once its object is inactive; until then another is
        // taken or made. Entries whose bubble is gone stay in the list and are passed over.
        if (bubble == nullptr || bubble->gameObject().activeSelf()) continue;
        // Reset comes before activation, so the object does not wake up with the previous group's
        // state.
        bubble->Reset();
        bubble->gameObject().SetActive(true);
        return bubble;
    }
    if (!PrefabFukidashi_Normal) {
        tp::Log::Error("FukidashiManager: no bubble template");
        return nullptr;
    }
    const MainSceneParam& param = Param();
    tp::GameObject& parent = param.Canvas != nullptr ? param.Canvas->gameObject() : gameObject();
    FukidashiCR* bubble = nullptr;
    {
        // The bubble is complete before any of its components first runs.
        auto deferred = scene().DeferLifecycle();
        bubble = &PrefabFukidashi_Normal(parent);
    }
    _ListFukidashi.emplace_back(bubble);
    return bubble;
}

void FukidashiManager::HideAllFukidashi() {
    // Bubbles are asked to close, not switched off; one that is already closing is not asked
    // twice.
    for (const auto& weak : _ListFukidashi)
        if (FukidashiCR* bubble = weak.Get();
            bubble != nullptr && bubble->gameObject().activeSelf() && bubble->Show())
            bubble->set_Show(false);
}

void FukidashiManager::OnCameraMovemeneFinished() {
    FukidashiCR* now = FukidashiNow();
    if (now == nullptr) return;
    // While the skip confirmation is up, the bubble is left waiting. _FukidashiNow stays set, so a
    // later call can still finish the work.
    if (::UIManager* ui = UIManager())
        for (UIBase* view : ui->GetUIShowingAll())
            if (view->UIType == UIType::ConfirmSkip && view->gameObject().activeInHierarchy() && view->Show())
                return;
    const PageList& pages = now->ListPages();
    // The speaker's place in the panel depends on the camera, so a following bubble is placed
    // afresh before it is shown.
    if (pages && !pages->empty() && pages->front() && pages->front()->ChasePositon &&
        now->FukidashiChaseCR != nullptr)
        now->FukidashiChaseCR->FirstSetting();
    now->set_Show(true);
    // Clearing this makes the step happen once per group; the next Talk(pages) sets it again.
    _FukidashiNow = nullptr;
}

void FukidashiManager::OnWatingFinished() {
    // Without a held group nothing happens; going on regardless would take the next group too
    // early.
    if (TaihiPages) SetNextPages();
}

void FukidashiManager::PageBack(int backCount) {
    if (!_TalkData) return;
    int shown = 0;
    int pages = 0;
    if (!_ListFukidashi.empty())
        if (FukidashiCR* first = _ListFukidashi.front().Get()) {
            shown = first->_CurrentPage();
            pages = first->ListPages() ? static_cast<int>(first->ListPages()->size()) : 0;
        }
    HideAllFukidashi();
    // CurrentPage minus the group's size is the group's start, and shown counts from 1. With
    // CurrentPage 5, a group of 3 and its second page on show, that page is index 3, so going back
    // by 1 gives 5 - 3 + 2 - 1 - 1 = 2. The outer max stops at the first page.
    CurrentPage = std::max(0, CurrentPage - pages + shown - 1 - backCount);
    SetNextPages();
}

void FukidashiManager::PageMove(int pageNo) {
    if (!_TalkData) return;
    HideAllFukidashi();
    // With ten pages, 12 becomes 9. The inner max keeps the upper limit from dropping below the
    // lower one when the talk has no pages.
    CurrentPage = std::clamp(pageNo, 0, std::max(0, PageCount(_TalkData) - 1));
    SetNextPages();
}

void FukidashiManager::SkipTalk() {
    if (FukidashiCR* now = FukidashiNow()) {
        now->gameObject().SetActive(false);
        _FukidashiNow = nullptr;
    }
    listSkipPages.clear();
    FukidashiEventReceiver* receiver = Param().FukidashiEventReceiver;
    for (auto it = _ListFukidashi.rbegin(); it != _ListFukidashi.rend(); ++it) {
        FukidashiCR* bubble = it->Get();
        if (bubble == nullptr || !bubble->gameObject().activeSelf()) continue;
        const PageList& pages = bubble->ListPages();
        const int shown = bubble->_CurrentPage();
        const int count = pages ? static_cast<int>(pages->size()) : 0;
        // The shown page has index shown - 1, and its pre-events run without those barred during a
        // skip. Unseen pages start at index shown: with 2 of 4 shown, the loop below collects
        // indexes 2 and 3.
        if (shown >= 1 && shown <= count && receiver != nullptr)
            receiver->FukidashiNewPageSet(CreateNoExecuteInSkipPage((*pages)[static_cast<size_t>(shown - 1)]),
                                          &bubble->gameObject());
        for (int i = std::max(shown, 0); i < count; ++i)
            listSkipPages.push_back((*pages)[static_cast<size_t>(i)]);
        bubble->gameObject().SetActive(false);
    }
    // CurrentPage already lies past the group given to the bubble, so these pages follow on from
    // it without repeating it.
    if (_TalkData && _TalkData->ListPages)
        for (int i = std::max(CurrentPage, 0); i < PageCount(_TalkData); ++i)
            listSkipPages.push_back((*_TalkData->ListPages)[static_cast<size_t>(i)]);
    listSkipIndex = 0;
    ExecuteSkipPageEvent();
}

void FukidashiManager::ExecuteSkipPageEvent() {
    if (listSkipIndex < static_cast<int>(listSkipPages.size())) {
        // Each skipped page is looked at in turn; none of its events run.
        const PagePtr& page = listSkipPages[static_cast<size_t>(listSkipIndex)];
        if (page) CreateNoExecuteInSkipPage(page);
        ++listSkipIndex;
        // One page per timer step, with the index advanced beforehand. An empty list goes straight
        // to the closing part below.
        Invoke(0.01f, [this] { ExecuteSkipPageEvent(); });
        return;
    }
    // Larger than any page count, so with nothing held SetNextPages gets an empty group and goes
    // on to EndTalk.
    CurrentPage = INT_MAX;
    const std::string id = _TalkData ? _TalkData->ID : std::string();
    OpeningCR* opening = Param().OpeningCR;
    // For these talks the opening takes over directly, and this path does not reach EndTalk.
    if (id == "T_Opening01" || id == "T_Opening02") {
        if (opening != nullptr) opening->ShowUIs_WaterOnly();
    } else if (id == "I_Water_0") {
        if (opening != nullptr) opening->FinishOpening();
    } else {
        SetNextPages();
    }
}

PagePtr FukidashiManager::CreateNoExecuteInSkipPage(const PagePtr& orgPage) const {
    if (!orgPage) return nullptr;
    auto keep = [this](const EventList& list) {
        EventList out = NewEventList();
        if (list)
            for (FukidashiEventType e : *list)
                if (std::find(NoExecuteInSkip.begin(), NoExecuteInSkip.end(), e) == NoExecuteInSkip.end())
                    out->push_back(e);
        return out;
    };
    // The clone receives newly built lists, so filtering leaves the talk's page as it was for a
    // normal showing. A missing list becomes an empty one.
    PagePtr copy = orgPage->Clone();
    copy->ListPreETypes = keep(orgPage->ListPreETypes);
    copy->ListAfterETypes = keep(orgPage->ListAfterETypes);
    copy->ZoomCharactor = CharactorType::Nothing;
    return copy;
}

void FukidashiManager::AddIgnoreTouchUI(tp::RectTransform* rect) {
    _IgnoreRect = rect;
    for (const auto& weak : _ListFukidashi)
        if (FukidashiCR* bubble = weak.Get(); bubble != nullptr && bubble->gameObject().activeSelf())
            bubble->set_IgnoreTouch(rect);
    if (FukidashiCR* now = FukidashiNow()) now->set_IgnoreTouch(rect);
}

void FukidashiManager::RemvoeIgnoreTouchUI(tp::RectTransform* rect) {
    // Inactive bubbles are searched too, so one waiting for reuse gives the rectangle up as well.
    for (const auto& weak : _ListFukidashi)
        if (FukidashiCR* bubble = weak.Get(); bubble != nullptr && bubble->IgnoreTouch() == rect)
            bubble->set_IgnoreTouch(nullptr);
    if (FukidashiCR* now = FukidashiNow()) now->set_IgnoreTouch(nullptr);
    // Removing an older rectangle leaves a newer one remembered.
    if (_IgnoreRect.Get() == rect) _IgnoreRect = nullptr;
}

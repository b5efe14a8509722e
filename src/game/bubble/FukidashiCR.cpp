/*
 * Runs a speech bubble from one group of pages to the next. SetNextLine copies a page into
 * _CurrentText and starts DisplayText, a coroutine that writes it into the text field with a wait
 * after each character. OnUpdate looks at the touch input each time: during typing a tap fills in
 * the page, afterwards it reports the page and turns it or closes the bubble. IsAnimating is the
 * signal that lets a run go on, and _CurrentPageCount, one ahead of the page's index, ties the
 * steps together.
 */
#include "game/bubble/FukidashiCR.hpp"

#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/Utf8.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/bubble/FukidashiChaseCR.hpp"
#include "game/bubble/FukidashiEventReceiver.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/core/AppUtil.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/core/UpdateManager.hpp"

namespace {

// Two spaces in a row yield an empty word between them, and an empty text yields one empty word,
// so joining with single spaces gives back the input.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> words(1);
    for (char c : text) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

// Turns a backslash followed by the letter n into one real line break. Any other backslash stays
// and is handled by the typing run.
std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void FukidashiCR::OnEnable() {
    UpdateManager::Register(this);
}
void FukidashiCR::OnDisable() {
    UpdateManager::Unregister(this);
}

void FukidashiCR::set_FukidashiEventReceiver(::FukidashiEventReceiver* receiver) {
    _FukidashiEventReceiver = receiver;
}

void FukidashiCR::set_IgnoreTouch(tp::RectTransform* rect) {
    _IgnoreTouch = rect;
}

// The alive flag, the event receiver, CloseAtEnd and displaySpeed keep their values.
void FukidashiCR::Reset() {
    AC_Kuchipaku.reset();
    if (_TextFukidashi != nullptr) _TextFukidashi->text.clear();
    _ListPages.reset();
    _CurrentPageCount = 0;
    _CurrentText.clear();
    _IgnoreTouch = nullptr;
    Untouchable = false;
    AutoClose = false;
    CloseTimeForAutoClose = 2.0f;
}

void FukidashiCR::set_ListPages(PageList pages) {
    if (!pages) {
        tp::Log::Warning("FukidashiController PageList is Null!");
        return;
    }
    _ListPages = std::move(pages);
    // A bubble that is no longer alive only stores the group; its page count and text field stay
    // as they are.
    if (!_FukidashiIsAlive) return;
    _CurrentPageCount = 0;
    IsAnimating = false;
    if (_TextFukidashi != nullptr) _TextFukidashi->gameObject().SetActive(true);
}

PagePtr FukidashiCR::CurrentPageData() const {
    if (!_ListPages || _CurrentPageCount < 1 || _CurrentPageCount > static_cast<int>(_ListPages->size()))
        return nullptr;
    return (*_ListPages)[static_cast<size_t>(_CurrentPageCount - 1)];
}

// With two pages the count goes 0, 1, 2 as they are shown; a call at 2 asks the runner for more
// and leaves the bubble's own state alone.
void FukidashiCR::SetNextLine() {
    const int count = _ListPages ? static_cast<int>(_ListPages->size()) : 0;
    if (_CurrentPageCount >= count) {
        if (FukidashiManager* runner = Param().FukidashiManager) runner->SetNextPages();
        return;
    }
    const PagePtr& page = (*_ListPages)[static_cast<size_t>(_CurrentPageCount)];
    if (FukidashiChaseCR != nullptr) FukidashiChaseCR->NewPageWasSet();
    _CurrentText = page ? WithLineBreaks(page->Text) : std::string();
    ++_CurrentPageCount;
    // An empty _CurrentText means that no page is shown, and OnUpdate would then ignore taps. A
    // blank page therefore holds one space.
    if (_CurrentText.empty()) _CurrentText.assign(1, ' ');
    StartAnimation();
}

void FukidashiCR::StartAnimation() {
    // A run still typing the previous page must never write into this one.
    if (_typingTask != 0) StopTask(_typingTask);
    // Must be set before the run starts, since DisplayText gives up at the first character when it
    // is false.
    IsAnimating = true;
    if (_TextFukidashi != nullptr) _TextFukidashi->text.clear();
    _typingTask = StartRoutine(DisplayText());
}

// Without a RectTransform the width counts as 0, so every word after the first goes on a new line.
bool FukidashiCR::BreaksBefore(tp::Text& field, const std::string& lineNext) {
    const tp::RectTransform* rt = field.rectTransform();
    const float width = rt != nullptr ? rt->rect().width : 0.0f;
    return field.PreferredWidthOf(lineNext) >= width;
}

// Silent on MokuMoku pages, and when there is no event receiver or current page.
void FukidashiCR::PlayTypingSound() {
    if (FukidashiEventReceiver() == nullptr) return;
    const PagePtr page = CurrentPageData();
    if (page && page->FukidashiShape != FukidashiShapeType::MokuMoku) SE(SoundType::Text);
}

tp::Routine FukidashiCR::DisplayText() {
    if (_TextFukidashi == nullptr) {
        IsAnimating = false;
        co_return;
    }
    tp::Text& field = *_TextFukidashi;
    field.text.clear();
    // The words are copies held by the coroutine, so they outlast its waits and any change to
    // _CurrentText.
    const std::vector<std::string> words = SplitAtSpaces(_CurrentText);
    LineNext.clear();
    for (size_t w = 0; w < words.size(); ++w) {
        const std::string& word = words[w];
        if (!LineNext.empty()) LineNext += ' ';
        LineNext += word;
        // The first word of a page never breaks; a word that would reach the edge
        // starts a new line before its first character is typed.
        if (!field.text.empty() && BreaksBefore(field, LineNext)) {
            if (!IsAnimating) co_return;
            // The space typed after the previous word stays at the end of its line: if "ab cd"
            // reaches the edge, the field gets "ab ", a break and "cd", and LineNext restarts as
            // "cd".
            field.text += '\n';
            LineNext = word;
        }
        for (size_t i = 0; i < word.size();) {
            if (!IsAnimating) co_return;
            const size_t length = tp::Utf8CharLength(static_cast<unsigned char>(word[i]));
            // A backslash types a line break and swallows the character after it, without sound or
            // wait.
            if (word[i] == '\\') {
                field.text += '\n';
                i += 1;
                if (i < word.size()) i += tp::Utf8CharLength(static_cast<unsigned char>(word[i]));
                continue;
            }
            // Whole UTF-8 characters are appended, so the field does not show part of one between
            // waits.
            field.text.append(word, i, length);
            i += length;
            PlayTypingSound();
            co_await tp::WaitSeconds{displaySpeed};
        }
        if (w + 1 < words.size()) field.text += ' ';
    }
    IsAnimating = false;
}

// Repeats the word and break steps of DisplayText without waits or sound, and uses the field only
// for measuring. A change to the breaking rules has to be made in both, or the body is sized for a
// layout that typing does not produce.
std::string FukidashiCR::TypedLayoutOf(tp::Text& field, const std::string& text) {
    std::string shown;
    std::string lineNext;
    const std::vector<std::string> words = SplitAtSpaces(text);
    for (size_t w = 0; w < words.size(); ++w) {
        const std::string& word = words[w];
        if (!lineNext.empty()) lineNext += ' ';
        lineNext += word;
        if (!shown.empty() && BreaksBefore(field, lineNext)) {
            shown += '\n';
            lineNext = word;
        }
        for (size_t i = 0; i < word.size();) {
            if (word[i] == '\\') {
                shown += '\n';
                i += 1;
                if (i < word.size()) i += tp::Utf8CharLength(static_cast<unsigned char>(word[i]));
                continue;
            }
            const size_t length = tp::Utf8CharLength(static_cast<unsigned char>(word[i]));
            shown.append(word, i, length);
            i += length;
        }
        if (w + 1 < words.size()) shown += ' ';
    }
    return shown;
}

// Compares character counts because the typed text can hold inserted breaks that _CurrentText
// lacks.
bool FukidashiCR::IsCompleteDisplayText() const {
    const size_t shown = _TextFukidashi != nullptr ? tp::Utf8CountChars(_TextFukidashi->text) : 0;
    return shown >= tp::Utf8CountChars(_CurrentText);
}

bool FukidashiCR::IsWaitingForTap() const {
    return _ListPages && !_ListPages->empty() && Show() && !_CurrentText.empty() && _FukidashiIsAlive &&
           !Untouchable && !AutoClose && IsCompleteDisplayText();
}

void FukidashiCR::NoticeFukidashiPageEnded() {
    ::FukidashiEventReceiver* receiver = FukidashiEventReceiver();
    if (receiver == nullptr || !_ListPages) return;
    if (_CurrentPageCount - 1 >= static_cast<int>(_ListPages->size())) return;
    // The page on screen is one below the count: at count 2 this is index 1. Before any page was
    // started, the first one is reported.
    const int index = std::max(0, _CurrentPageCount - 1);
    if (index >= static_cast<int>(_ListPages->size())) return;
    receiver->FukidashiPageEnded((*_ListPages)[static_cast<size_t>(index)], &gameObject());
}

bool FukidashiCR::ContainPoint(tp::Vec3 position, tp::RectTransform* rect) const {
    if (rect == nullptr) return false;
    const tp::Camera* camera = tp::Camera::Main(scene());
    if (camera == nullptr) return false;
    tp::Vec2 local;
    if (!camera->ScreenPointToLocalPointInRectangle(*rect, position.XY(), local)) return false;
    return rect->rect().Contains(local);
}

void FukidashiCR::DelayMethod(float waitTime, std::function<void()> action) {
    Invoke(waitTime, std::move(action));
}

void FukidashiCR::OnUpdate(float /*delta_time*/) {
    if (!_ListPages || _ListPages->empty() || !Show() || _CurrentText.empty()) return;
    const tp::InputSnapshot& input = scene().Input();
    const bool tap = AppUtil::GetTouch(input) == TouchInfo::Began && !Untouchable &&
                     !ContainPoint(AppUtil::GetTouchPosition(input), IgnoreTouch());

    if (!IsCompleteDisplayText()) {
        if (tap) {
            IsAnimating = false;  // the run stops at its next step
            if (_TextFukidashi != nullptr) _TextFukidashi->text = _CurrentText;
        }
        return;
    }
    if (AutoClose) {
        // Cleared at once because OnUpdate goes on running during the delay and would schedule the
        // close again.
        AutoClose = false;
        _FukidashiIsAlive = false;
        // The talk does not move on after an automatic close.
        DelayMethod(CloseTimeForAutoClose, [this] {
            NoticeFukidashiPageEnded();
            set_Show(false);
        });
    }
    // Pages remain, so a tap reports this one first; SetNextLine raises the count and the report
    // would then name the next page.
    if (_CurrentPageCount < static_cast<int>(_ListPages->size())) {
        if (tap) {
            NoticeFukidashiPageEnded();
            SetNextLine();
        }
        return;
    }
    if (!tap) return;
    // From here a new group is only stored by set_ListPages, until the alive flag is set again.
    _FukidashiIsAlive = false;
    NoticeFukidashiPageEnded();
    // Blocks further taps, so the last page is not reported twice while the close is pending. With
    // CloseAtEnd false the bubble stays up and the runner is not asked for more.
    Untouchable = true;
    if (CloseAtEnd)
        DelayMethod(CloseTimeForAtEnd, [this] {
            set_Show(false);
            if (FukidashiManager* runner = Param().FukidashiManager) runner->SetNextPages();
        });
}

void FukidashiCR::OnInacrive() {
    if (_TextFukidashi != nullptr) _TextFukidashi->text.clear();
    // With no current text, OnUpdate and IsWaitingForTap treat the bubble as idle.
    _CurrentText.clear();
    UIBase::OnInacrive();
}

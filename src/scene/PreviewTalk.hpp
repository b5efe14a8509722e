#pragma once

#include <memory>

#include "scene/GameSession.hpp"

// The authors' talk preview: one talk of the shipped set (options.previewTalk, in
// the device language) played in the real bubbles beside the descendant. A tap
// types on and turns pages, goes on past a break and replays the talk once it has
// ended; Escape moves the descendant between the middle of the screen (the bubble
// stands above him) and its top (the bubble hangs below him). Saves nothing.
std::unique_ptr<GameSession> CreatePreviewTalkSession(const SessionOptions& options);

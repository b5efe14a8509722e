#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/talk/Page.hpp"

// The talk authoring format (content sources under assets/Talk/src), richer than
// the talk CSV of the import tools:
//
//   ID,Text,Event[,Shape[,AfterEvents]]      one page per line, UTF-8
//
// Cells are split like the localisation spreadsheet's (LocalizeData::Split: a quoted cell may
// hold commas; "" in it is a quote), but stricter: a quote inside an unquoted cell, text
// after a closing quote or an unclosed quote is an error, never a dropped character. Lines starting with #
// and blank lines are skipped. Text keeps `\n` as the two characters (lookups turn them into line breaks).
// Event is the page's pre-event, Shape its FukidashiShapeType, and AfterEvents space-separated event numbers.
// Consecutive lines with one ID form one talk; an ID that starts a second run is an error.
struct SourceTalk {
    std::string id;
    int line = 0;  // the line that starts the talk
    PageList pages;
};

// Where a source was rejected; `line` is 0 when the fault is not on one line.
struct TalkSourceError {
    std::string file;
    int line = 0;
    std::string message;
    // "file:line: message"
    std::string ToString() const;
};

// The talks of a source in file order; nothing (and *error) on the first fault.
std::optional<std::vector<SourceTalk>> ReadTalkSource(std::string_view text, std::string_view fileName,
                                                      TalkSourceError* error = nullptr);

// True for a value that names a page event (EV_Nothing ... EV_UPDATE30END; 11 is not one).
bool IsPageEvent(int value);

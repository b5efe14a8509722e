#pragma once

// Something that fits its text between two font sizes. A localized text's option
// sets the limits through this, so the string table does not depend on the bubbles.
class IFontSizeLimits {
public:
    virtual ~IFontSizeLimits() = default;
    virtual void SetFontSizeLimits(int maxFontSize, int minFontSize) = 0;
};

#pragma once

#include <string>

#include "engine/core/color.h"

namespace kv {

enum class TextMotionType { Shake };

/// Wraps words in the tags of rich text.
struct TextAnimationUtils {
    static std::string ApplyAnimationTag(const std::string& input, TextMotionType type) {
        return type == TextMotionType::Shake ? "<shake>" + input + "</shake>" : input;
    }

    /// Only pure red and pure green have a tag; any other colour leaves the text as it is.
    static std::string ApplyTextColor(const std::string& input, Color color) {
        if (color == Color{1, 0, 0, 1}) return "<color=red>" + input + "</color>";
        if (color == Color{0, 1, 0, 1}) return "<color=green>" + input + "</color>";
        return input;
    }
};

}  // namespace kv

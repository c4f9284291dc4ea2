#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/image.h"
#include "engine/render/view.h"

/// Taking pictures of the running engine, between its frames, at `Screen::Size()`.
namespace kv::render {

/// Draws into the open window's back buffer.
void DrawToWindow();
/// Draws with no display and waits until the picture is done. Opens an offscreen context if there is none yet.
void DrawOffscreen();
/// Draws offscreen and returns the picture.
Image::Pixels Capture();
/// Draws offscreen into a PNG file; false if it cannot be written.
bool SaveScreenshot(const std::filesystem::path& file);
/// How many draw calls the last picture took.
int DrawCalls();

/// Drawn after the scene: depth tested but not written, no culling, premultiplied blending.
void SetWorldOverlay(std::function<void(const View&)> draw);
/// Drawn last, over the whole screen: no depth, no culling, premultiplied blending.
void SetScreenOverlay(std::function<void()> draw);

}  // namespace kv::render

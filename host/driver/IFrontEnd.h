#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Keys.h"
#include "host/driver/ScenePicture.h"
#include "host/driver/ScreenQuad.h"
#include "platform/Window.h"

namespace host {

/// All that is needed to draw a finished frame, as often as one likes.
struct Frame {
    ScreenSize size;
    float gamma = 1.0f;
    ScenePicture scene;
    std::vector<ScreenQuad> quads;  ///< In order, over the scene.
};

enum class PictureFormat { Png, Tga };

/// Takes what the user does, from a window or from a script.
class IInputSink {
public:
    /// Mouse buttons are keys too. A key that is held may go down again and again.
    virtual void OnKey(Key key, bool down) = 0;
    /// A typed character of 8-bit text.
    virtual void OnCharacter(char character) = 0;
    virtual void OnMouseMove(platform::Point movement) = 0;
    /// Positive away from the user.
    virtual void OnWheel(int notches) = 0;
    virtual void OnResize(ScreenSize size) = 0;
    virtual void OnClose() = 0;

protected:
    ~IInputSink() = default;
};

/// Where frames go and input comes from: everything that takes SDL and OpenGL.
class IFrontEnd {
public:
    /// The real clock, pointer, clipboard and boxes; null when no person is at the display.
    virtual platform::IWindow* UserWindow() = 0;
    virtual void PollInput(IInputSink& sink) = 0;
    /// While the game has the mouse, the pointer is hidden and moves without bounds.
    virtual void GrabMouse(bool grab) = 0;

    /// The largest picture that the display has room for; none off screen, where there is no such bound.
    virtual std::optional<ScreenSize> GetRoom() = 0;
    /// The sizes of the display's own modes.
    virtual std::vector<ScreenSize> GetDisplayModes() = 0;

    virtual void Show(const Frame& frame) = 0;
    /// Writes a frame's picture to a module path.
    virtual bool Save(const Frame& frame, const std::string& path, PictureFormat format) = 0;
    /// The pictures of files that the painter holds.
    virtual size_t CountPictures() = 0;

    virtual ~IFrontEnd() = default;
};

}  // namespace host

#include "sdlbackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "font.h"
#include "windowsize.h"

namespace {

// Key codes of the keys that type no character.
int scanCodeOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_F1: return scan::F1;
        case SDLK_F2: return scan::F2;
        case SDLK_F3: return scan::F3;
        case SDLK_F4: return scan::F4;
        case SDLK_F5: return scan::F5;
        case SDLK_F6: return scan::F6;
        case SDLK_F7: return scan::F7;
        case SDLK_F8: return scan::F8;
        case SDLK_F9: return scan::F9;
        case SDLK_F10: return scan::F10;
        case SDLK_F11: return scan::F11;
        case SDLK_F12: return scan::F12;
        case SDLK_HOME: return scan::Home;
        case SDLK_UP: return scan::Up;
        case SDLK_PAGEUP: return scan::PgUp;
        case SDLK_LEFT: return scan::Left;
        case SDLK_RIGHT: return scan::Right;
        case SDLK_END: return scan::End;
        case SDLK_DOWN: return scan::Down;
        case SDLK_PAGEDOWN: return scan::PgDn;
        case SDLK_DELETE: return scan::Del;
        default: return 0;
    }
}

// The keypad's cursor keys, which type digits while Num Lock is on.
int keypadScanCodeOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_KP_7: return scan::Home;
        case SDLK_KP_8: return scan::Up;
        case SDLK_KP_9: return scan::PgUp;
        case SDLK_KP_4: return scan::Left;
        case SDLK_KP_6: return scan::Right;
        case SDLK_KP_1: return scan::End;
        case SDLK_KP_2: return scan::Down;
        case SDLK_KP_3: return scan::PgDn;
        case SDLK_KP_PERIOD: return scan::Del;
        default: return 0;
    }
}

int controlCharOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return chars::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return chars::Enter;
        case SDLK_ESCAPE: return chars::Esc;
        default: return 0;
    }
}

// The largest 4:3 picture centred in a window of w × h.
SDL_Rect pictureIn(int w, int h) {
    int pw = std::min(w, h * 4 / 3), ph = pw * 3 / 4;
    return SDL_Rect{(w - pw) / 2, (h - ph) / 2, pw, ph};
}

// Writes the frame, scaled nearest-neighbour to the picture, into 32-bit XRGB
// pixels; black around the picture. A picture row that repeats the source row
// of the row above is copied from it.
void drawScaled(const Frame& frame, uint32_t* out, int pitchPixels, int w, int h) {
    int fw = frame.shownWidth(), fh = frame.shownHeight();
    SDL_Rect pic = (fw > 0 && fh > 0) ? pictureIn(w, h) : SDL_Rect{0, 0, 0, 0};
    for (int y = 0; y < h; ++y) {
        uint32_t* row = out + static_cast<size_t>(y) * pitchPixels;
        if (y < pic.y || y >= pic.y + pic.h) {
            std::fill(row, row + w, 0u);
        } else {
            std::fill(row, row + pic.x, 0u);
            std::fill(row + pic.x + pic.w, row + w, 0u);
        }
    }
    if (pic.w == 0) return;
    std::vector<int> columnOf(pic.w);
    for (int x = 0; x < pic.w; ++x) columnOf[x] = static_cast<int>(static_cast<long>(x) * fw / pic.w);
    std::vector<uint32_t> line(fw);
    int lastRow = -1;
    for (int y = 0; y < pic.h; ++y) {
        int sy = static_cast<int>(static_cast<long>(y) * fh / pic.h);
        uint32_t* dst = out + static_cast<size_t>(pic.y + y) * pitchPixels + pic.x;
        if (sy == lastRow) {
            std::copy(dst - pitchPixels, dst - pitchPixels + pic.w, dst);
            continue;
        }
        if (frame.trueColour) {
            const uint32_t* src = &frame.image[static_cast<size_t>(sy) * fw];
            for (int x = 0; x < fw; ++x) line[x] = src[x] & 0xFFFFFF;
        } else {
            const uint8_t* src = &frame.pixels[static_cast<size_t>(sy) * fw];
            for (int x = 0; x < fw; ++x) line[x] = frame.palette[src[x]];
        }
        lastRow = sy;
        for (int x = 0; x < pic.w; ++x) dst[x] = line[columnOf[x]];
    }
}

// The usable area of the first display (without panels and docks), or the
// whole display when the system does not tell.
ScreenArea usableArea() {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 && SDL_GetDisplayBounds(0, &r) != 0) r = SDL_Rect{0, 0, 0, 0};
    return ScreenArea{r.x, r.y, r.w, r.h};
}

// Opens the window at the largest 4:3 size that fits the usable area,
// centred. The window manager's borders are known once the window is shown;
// when they take room, the window is fitted again with them.
SDL_Window* openFittingWindow(const std::string& title) {
    const ScreenArea usable = usableArea();
    const ScreenArea place = firstWindowPlace(usable, WindowBorders{});
    SDL_Window* window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, SDL_WINDOW_RESIZABLE);
    WindowBorders borders;
    if (window && SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) == 0) {
        const ScreenArea framed = firstWindowPlace(usable, borders);
        if (framed.w != place.w) SDL_SetWindowSize(window, framed.w, framed.h);
        if (framed.x != place.x || framed.y != place.y) SDL_SetWindowPosition(window, framed.x, framed.y);
    }
    return window;
}

}  // namespace

namespace {

// The graphical sessions the environment names: their variables as set
// ("DISPLAY=:99") and SDL's drivers for them, in SDL's order.
struct NamedSessions {
    std::string variables, drivers;
};

NamedSessions namedSessions() {
    NamedSessions named;
    const std::pair<const char*, const char*> sessions[] = {{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}};
    for (const auto& [variable, driver] : sessions) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        named.variables += (named.variables.empty() ? "" : ", ") + std::string(variable) + "=" + value;
        named.drivers += (named.drivers.empty() ? "" : ",") + std::string(driver);
    }
    return named;
}

// Starts SDL's video on the session the environment names. SDL would fall
// back to an invisible off-screen window when it cannot be opened; only an
// explicit SDL_VIDEODRIVER (as tests set) chooses the driver itself.
void startVideo() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const NamedSessions named = namedSessions();
    if (!(chosen && *chosen) && !named.drivers.empty())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, named.drivers.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    if (!(chosen && *chosen) && !named.variables.empty()) throw DisplayNotOpened(named.variables);
    throw std::runtime_error(std::string("no window: ") + SDL_GetError());
}

}  // namespace

bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

Key keyOfKeycode(int32_t sdlKeycode, bool numLock, bool shift) {
    if (shift && sdlKeycode == SDLK_F6) return scanKey(scan::ShiftF6);
    if (shift && sdlKeycode == SDLK_F8) return scanKey(scan::ShiftF8);
    if (int s = scanCodeOf(sdlKeycode)) return scanKey(s);
    if (!numLock)
        if (int s = keypadScanCodeOf(sdlKeycode)) return scanKey(s);
    if (int c = controlCharOf(sdlKeycode)) return charKey(static_cast<uint8_t>(c));
    return Key{};
}

std::vector<Key> keysOfText(const std::string& utf8) {
    std::vector<Key> keys;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8.c_str());
    while (*s) {
        uint32_t cp = *s++;
        int more = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
        if (more) cp &= 0x3F >> more;
        while (more-- > 0 && (*s & 0xC0) == 0x80) cp = cp << 6 | (*s++ & 0x3F);
        int byte = cp < 0x80 ? static_cast<int>(cp) : unicodeToCp437(cp);
        if (byte >= 32 && byte != 127) keys.push_back(charKey(static_cast<uint8_t>(byte)));
    }
    return keys;
}

SdlBackend::SdlBackend(const std::string& title, Key quitKey) : quitKey_(std::move(quitKey)) {
    // The software path: the OpenGL default would load a large software
    // rasteriser under a virtual display and slow the start.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    window_ = openFittingWindow(title);
    if (!window_) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no window: " + error);
    }
    SDL_StartTextInput();
}

SdlBackend::~SdlBackend() {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::repaint() {
    if (!frame_) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    bool direct = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000 &&
                  surface->format->Gmask == 0xFF00 && surface->format->Bmask == 0xFF;
    if (direct) {
        SDL_LockSurface(surface);
        drawScaled(*frame_, static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h);
        SDL_UnlockSurface(surface);
    } else {
        SDL_Surface* temp = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888);
        if (!temp) return;
        drawScaled(*frame_, static_cast<uint32_t*>(temp->pixels), temp->pitch / 4, temp->w, temp->h);
        SDL_BlitSurface(temp, nullptr, surface, nullptr);
        SDL_FreeSurface(temp);
    }
    SDL_UpdateWindowSurface(window_);
}

void SdlBackend::present(const Frame& frame) {
    frame_ = &frame;
    repaint();
}

bool SdlBackend::handleEvent(const void* e, bool keepKeys) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(e);
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                repaint();
            break;
        case SDL_TEXTINPUT:
            if (keepKeys)
                for (const Key& k : keysOfText(event.text.text)) keys_.push_back(k);
            break;
        case SDL_KEYDOWN: {
            Key key = keyOfKeycode(event.key.keysym.sym, (event.key.keysym.mod & KMOD_NUM) != 0,
                                   (event.key.keysym.mod & KMOD_SHIFT) != 0);
            if (keepKeys && !key.none()) keys_.push_back(key);
            return key.code == chars::Esc && !key.extended();
        }
        default:
            break;
    }
    return false;
}

// Waits by polling in short sleeps rather than with SDL_WaitEventTimeout: a
// blocking wait makes SDL's X11 driver post a wake-up message to the window
// over a second connection for each event that arrives, and when the window
// is destroyed right after a key (F10), the server may take that message
// after the window has gone; the BadWindow error then surfaces when SDL
// closes that connection, where Xlib ends the program with status 1.
bool SdlBackend::pumpEvents(int timeoutMs, bool keepKeys) {
    constexpr Uint32 kPollStepMs = 5;
    SDL_Event event;
    bool stop = false;
    bool any = false;
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        while (SDL_PollEvent(&event)) {
            stop = handleEvent(&event, keepKeys) || stop;
            any = true;
        }
        const Uint32 waited = SDL_GetTicks() - start;
        if (any || timeoutMs <= 0 || waited >= static_cast<Uint32>(timeoutMs)) return stop;
        SDL_Delay(std::min(kPollStepMs, static_cast<Uint32>(timeoutMs) - waited));
    }
}

Key SdlBackend::nextKey(int timeoutMs) {
    if (keys_.empty() && !closeRequested_) pumpEvents(timeoutMs, true);
    if (keys_.empty() && closeRequested_) {
        // The keys typed before the close came first.
        closeRequested_ = false;
        return quitKey_;
    }
    if (keys_.empty()) return Key{};
    Key key = keys_.front();
    keys_.pop_front();
    return key;
}

void SdlBackend::discardKeys() {
    pumpEvents(0, false);
    keys_.clear();
}

bool SdlBackend::keepAlive() { return pumpEvents(0, false); }

// The message queue, the pump and the timers. One queue per process; nothing blocks:
// GetMessage and PeekMessage return at once when the queue is empty. Timers run on a
// virtual clock that only tests (and unscripted modal runs) advance; a due timer turns
// into WM_TIMER when the queue is empty and the pump asks for a message.
#pragma once

#include <functional>

#include "platform/ui/ui_types.h"
#include "platform/win/export.h"

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

ZEV_API BOOL PostMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Takes the next message for `window` (none: any window) in [first, last] (0, 0: any).
ZEV_API BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove);
// Non-blocking: FALSE when nothing is waiting.
ZEV_API BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last);
// Characters are sent by whoever produces the key, so there is nothing to translate.
ZEV_API BOOL TranslateMessage(const MSG* msg);
ZEV_API LRESULT DispatchMessage(const MSG* msg);
// Runs every waiting message through the application's pre-translation and dispatches
// the rest; returns the number of messages handled.
ZEV_API int AfxPumpWaitingMessages();

// Key states the driver sets while it plays a key with modifiers: negative while down.
ZEV_API short GetKeyState(int key);
ZEV_API void SetKeyState(int key, bool down);

// Timers: (window, id) identifies one; setting it again restarts it.
ZEV_API UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse);
ZEV_API BOOL KillTimer(HWND window, UINT_PTR id);
ZEV_API BOOL HasTimer(HWND window, UINT_PTR id);
// Milliseconds on the virtual clock.
ZEV_API ULONGLONG GetVirtualTime();
ZEV_API void AdvanceVirtualTime(ULONGLONG ms);
// Fires, in due order, each timer of `window` and its descendants once, moving the clock
// to its due time first; stops when the window is gone. Returns the number fired.
ZEV_API int FireTimersOf(HWND window);

// Callbacks that run once at the start of every pump round (the first PeekMessage after
// the queue was found empty); tests act there as a user would between two steps.
using PumpHook = std::function<void()>;
ZEV_API int AddPumpHook(PumpHook hook);
ZEV_API void RemovePumpHook(int id);

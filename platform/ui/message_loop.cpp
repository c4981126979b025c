#include "platform/ui/message_loop.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "platform/ui/answer_service.h"
#include "platform/ui/app.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "platform/ui/window_internal.h"

namespace {

struct Timer {
    HWND window;
    UINT_PTR id;
    UINT elapse;
    ULONGLONG due;
    unsigned long long order;
};

struct Loop {
    std::deque<MSG> queue;
    std::vector<Timer> timers;
    ULONGLONG now = 0;
    unsigned long long timerOrder = 0;
    std::map<int, PumpHook> hooks;
    int nextHook = 1;
    bool roundStarted = false;
    std::map<int, bool> keys;
};

Loop& L() {
    // Never destroyed: objects of other libraries may still use it while statics go away.
    static Loop& loop = *new Loop;
    return loop;
}

bool Matches(const MSG& m, HWND window, UINT first, UINT last) {
    if (window && m.hwnd != window && !IsChild(window, m.hwnd)) return false;
    return (first == 0 && last == 0) || (m.message >= first && m.message <= last);
}

Timer* EarliestDue(HWND window, bool andDescendants, bool dueOnly) {
    Timer* best = nullptr;
    for (Timer& t : L().timers) {
        if (window && t.window != window && !(andDescendants && IsChild(window, t.window))) continue;
        if (dueOnly && t.due > L().now) continue;
        if (!best || t.due < best->due || (t.due == best->due && t.order < best->order)) best = &t;
    }
    return best;
}

MSG TimerMessage(Timer& t) {
    t.due = L().now + std::max<UINT>(t.elapse, 1);
    RecordUiEvent(
        {UiEventKind::Timer, GetClassName(t.window), std::to_string(t.id), static_cast<long long>(t.id)});
    return MSG{t.window, WM_TIMER, t.id, 0, static_cast<DWORD>(L().now), {}};
}

}  // namespace

void ForgetTimersOf(HWND window) {
    std::erase_if(L().timers, [&](const Timer& t) { return t.window == window; });
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window && !IsWindow(window)) return FALSE;
    L().queue.push_back(MSG{window, message, wParam, lParam, static_cast<DWORD>(L().now), {}});
    return TRUE;
}

BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove) {
    Loop& loop = L();
    if (!loop.roundStarted) {
        loop.roundStarted = true;
        // Copies: a hook may add or remove hooks.
        std::vector<PumpHook> hooks;
        for (auto& [id, hook] : loop.hooks) hooks.push_back(hook);
        for (auto& hook : hooks) hook();
    }
    for (auto it = loop.queue.begin(); it != loop.queue.end(); ++it) {
        if (!Matches(*it, window, first, last)) continue;
        if (msg) *msg = *it;
        if (remove & PM_REMOVE) loop.queue.erase(it);
        return TRUE;
    }
    if (first == 0 || (first <= WM_TIMER && last >= WM_TIMER)) {
        if (Timer* t = EarliestDue(window, true, true)) {
            const MSG m = (remove & PM_REMOVE) ? TimerMessage(*t) : MSG{t->window, WM_TIMER, t->id, 0, 0, {}};
            if (msg) *msg = m;
            return TRUE;
        }
    }
    loop.roundStarted = false;
    return FALSE;
}

BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last) {
    return PeekMessage(msg, window, first, last, PM_REMOVE);
}

BOOL TranslateMessage(const MSG*) {
    return FALSE;
}

LRESULT DispatchMessage(const MSG* msg) {
    return msg ? SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam) : 0;
}

int AfxPumpWaitingMessages() {
    int n = 0;
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ++n;
        if (!AfxPreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return n;
}

short GetKeyState(int key) {
    return L().keys[key] ? static_cast<short>(0x8000) : 0;
}

void SetKeyState(int key, bool down) {
    L().keys[key] = down;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse) {
    if (!IsWindow(window)) return 0;
    KillTimer(window, id);
    L().timers.push_back(Timer{window, id, elapse, L().now + elapse, L().timerOrder++});
    return id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    const auto n =
        std::erase_if(L().timers, [&](const Timer& t) { return t.window == window && t.id == id; });
    return n ? TRUE : FALSE;
}

BOOL HasTimer(HWND window, UINT_PTR id) {
    return std::any_of(L().timers.begin(), L().timers.end(),
                       [&](const Timer& t) { return t.window == window && t.id == id; });
}

ULONGLONG GetVirtualTime() {
    return L().now;
}

void AdvanceVirtualTime(ULONGLONG ms) {
    L().now += ms;
}

int FireTimersOf(HWND window) {
    // Each timer that exists now fires once, earliest first.
    std::vector<std::pair<HWND, UINT_PTR>> pending;
    for (const Timer& t : L().timers)
        if (t.window == window || IsChild(window, t.window)) pending.emplace_back(t.window, t.id);
    int fired = 0;
    while (IsWindow(window) && !pending.empty()) {
        Timer* next = nullptr;
        for (Timer& t : L().timers)
            if (std::find(pending.begin(), pending.end(), std::pair{t.window, t.id}) != pending.end() &&
                (!next || t.due < next->due || (t.due == next->due && t.order < next->order)))
                next = &t;
        if (!next) break;
        std::erase(pending, std::pair{next->window, next->id});
        L().now = std::max(L().now, next->due);
        const MSG m = TimerMessage(*next);
        DispatchMessage(&m);
        ++fired;
    }
    return fired;
}

int AddPumpHook(PumpHook hook) {
    const int id = L().nextHook++;
    L().hooks[id] = std::move(hook);
    return id;
}

void RemovePumpHook(int id) {
    L().hooks.erase(id);
}

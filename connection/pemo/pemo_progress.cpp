/*
 * Relays the progress reports of a long operation to one registered display and turns a wish to
 * stop into a return code. Registering a display resets the state kept in the shared context, and
 * later reports read and update it. A stop comes either from the cancel flag or from the display's
 * answer, and both routes leave through the same lambda, which sets the bar back to zero.
 */
#include "connection/pemo/pemo_progress.h"

#include <cstdint>

#include "connection/pemo/pemo_context.h"

void dbs_progress_sink(CPemoProgressSink* sink) {
    SPemoProgressState& state = PemoContext().progress;
    state.sink = sink;
    state.cancel = false;
    state.lastPercent = 0;
}

int dbs_progress(int code, int a, int b, const char* c) {
    SPemoProgressState& state = PemoContext().progress;
    if (code == -1) {
        // may come from another thread: only the flag is touched
        state.cancel = true;
        return 1;
    }
    if (!state.sink) return 0;
    const auto send = [&](SPemoProgressEvent event) { return state.sink->Report(event); };
    const auto stop = [&] {
        state.lastPercent = 0;
        send({SPemoProgressEvent::EKind::Percent, 0, 0, {}});
        return kPemoCancelled;
    };
    // the cancel test comes before the report
    if ((code == 11 || code == 21) && state.cancel.exchange(false)) return stop();
    bool goOn = true;
    switch (code) {
        case 0:
            send({SPemoProgressEvent::EKind::Clear, 0, 0, {}});
            send({SPemoProgressEvent::EKind::Percent, 0, 0, {}});
            state.sink = nullptr;
            state.lastPercent = 0;
            return 1;
        case 10:
        case 11:
            goOn = send({SPemoProgressEvent::EKind::Status, a, 0, c ? c : ""});
            break;
        case 20:
        case 21: {
            // a total of 0 is no progress at all
            const int percent = b > 0 ? static_cast<int>(std::int64_t{a} * 100 / b) : 0;
            // With 300 steps, steps 1 and 2 both give 0 percent, so nothing is sent and goOn stays
            // true.
            if (percent != state.lastPercent) {
                state.lastPercent = percent;
                goOn = send({SPemoProgressEvent::EKind::Percent, 0, percent, {}});
            }
            break;
        }
        default:
            return 1;
    }
    // A refusal by the display counts only for 11 and 21; codes 10 and 20 drop it.
    return (code == 11 || code == 21) && !goOn ? stop() : 1;
}

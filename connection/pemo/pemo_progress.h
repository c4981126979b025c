// Progress of the model database's long operations (reading a model file). A host that
// shows progress registers a sink; the sink's answer, and a cancel request from any thread, end
// the operation at its next cancelling report, which then returns its error. Without a
// sink every report is ignored.
#pragma once

#include <atomic>
#include <string>

struct SPemoProgressEvent {
    enum class EKind { Status, Percent, Clear };
    EKind kind = EKind::Status;
    int line = 0;     // Status: the line of the status window
    int percent = 0;  // Percent: 0 to 100
    std::string text;
};
// The host's progress display.
class CPemoProgressSink {
public:
    // Answers false to ask for the operation to stop.
    virtual bool Report(const SPemoProgressEvent& event) = 0;

protected:
    ~CPemoProgressSink() = default;
};

struct SPemoProgressState {
    CPemoProgressSink* sink = nullptr;  // not owned
    std::atomic<bool> cancel{false};
    int lastPercent = 0;
};

// The result of a cancelling report whose operation is to stop.
inline constexpr int kPemoCancelled = -2;

// Sets the sink (null: none; it stays registered until code 0 or the next sink), clears the cancel request
// and the last percentage: the registration (code 1) of the progress entry.
void dbs_progress_sink(CPemoProgressSink* sink);
// code 0: clear and forget the sink; 10/11 (a line, text c): a status line; 20/21 (a done
// of b): the percentage, sent when it changes; -1: ask to cancel. 11 and 21 first test the
// cancel request and the sink's answer: kPemoCancelled when the operation is to stop.
// Without a sink every code but -1 answers 0; otherwise 1.
int dbs_progress(int code, int a, int b, const char* c);

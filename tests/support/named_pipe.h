// A named pipe standing where a reader expects a file, and a guard that keeps a test from
// hanging when the reader does wait on it: a reader must refuse a pipe without blocking.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include <gtest/gtest.h>

inline std::string MakeNamedPipe(const std::string& path) {
    EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
    return path;
}

// Runs `call`; a call still waiting after a few seconds is a failure, and the pipe is then
// opened from this side (for reading and for writing) until the call gives up.
template <typename Call>
void ExpectReturnsWithoutWaitingOn(const std::string& pipe, Call call) {
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
        done.get();
        return;
    }
    ADD_FAILURE() << "waited on the pipe " << pipe;
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        for (const int mode : {O_WRONLY, O_RDONLY}) {
            const int fd = ::open(pipe.c_str(), mode | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
    }
    done.get();
}

// The processor time this thread has used, in seconds: a budget for work that
// must stay small, which other programs on a loaded machine do not stretch
// the way they stretch the wall clock.
#pragma once

#include <windows.h>

inline double ThreadProcessorSeconds()
{
    FILETIME created, exited, kernel, user;
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        ULARGE_INTEGER v;
        v.LowPart = t.dwLowDateTime;
        v.HighPart = t.dwHighDateTime;
        return static_cast<double>(v.QuadPart) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

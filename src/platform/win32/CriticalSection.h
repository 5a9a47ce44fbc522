#pragma once
// A lock shared by two threads of the program, held for the few statements of a scope.
#include <windows.h>

class CriticalSection {
public:
    CriticalSection() { InitializeCriticalSection(&section_); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    ~CriticalSection() { DeleteCriticalSection(&section_); }

    class Lock {
    public:
        explicit Lock(CriticalSection& cs) : cs_(cs) { EnterCriticalSection(&cs_.section_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock() { LeaveCriticalSection(&cs_.section_); }

    private:
        CriticalSection& cs_;
    };

private:
    CRITICAL_SECTION section_;
};

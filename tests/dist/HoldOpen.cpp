// Keeps a file open the way a program that only reads it might: other programs may read it too, but not
// write, replace or delete it, until this process ends.
//   hold_open.exe PATH
// Prints "HELD" once the file is open, then waits; the exit status is 1 when the file cannot be opened.
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: hold_open.exe PATH\n", stderr);
        return 2;
    }
    HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open the file: error %lu\n", GetLastError());
        return 1;
    }
    std::puts("HELD");
    std::fflush(stdout);
    for (;;)
        Sleep(INFINITE);
}

// How late a native Linux thread wakes from a sleep to an absolute deadline, start + k x PERIOD_MS:
// what this machine allows before Wine adds anything. Prints "median_us=N p99_us=N max_us=N", as
// bench_probe's wakeups command does for a Wine thread, and "over_1ms=N": how many times it woke more than
// a millisecond late. Run beside a measured program, it tells whether the machine itself stalled.
//   native_wakeups COUNT PERIOD_MS
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

long long Nanoseconds(const timespec& t) {
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

timespec FromNanoseconds(long long ns) {
    return {static_cast<time_t>(ns / 1'000'000'000), ns % 1'000'000'000};
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc == 3 ? std::atoi(argv[1]) : 0;
    const int periodMs = argc == 3 ? std::atoi(argv[2]) : 0;
    if (count <= 0 || periodMs <= 0) {
        std::fprintf(stderr, "usage: native_wakeups COUNT PERIOD_MS\n");
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long start = Nanoseconds(now);
    std::vector<double> lateUs;
    for (int k = 1; k <= count; ++k) {
        const long long deadline = start + k * periodMs * 1'000'000LL;
        const timespec due = FromNanoseconds(deadline);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) != 0) {
        }
        clock_gettime(CLOCK_MONOTONIC, &now);
        lateUs.push_back(static_cast<double>(Nanoseconds(now) - deadline) / 1000);
    }
    std::sort(lateUs.begin(), lateUs.end());
    const auto at = [&](double q) { return lateUs[static_cast<size_t>(q * (count - 1))]; };
    const auto over1ms = lateUs.end() - std::upper_bound(lateUs.begin(), lateUs.end(), 1000.0);
    std::printf("median_us=%.0f p99_us=%.0f max_us=%.0f over_1ms=%td\n", at(0.5), at(0.99), lateUs.back(),
                over1ms);
    return 0;
}

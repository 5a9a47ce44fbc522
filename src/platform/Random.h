#pragma once
// Where random numbers come from: a source of uniformly spread 32-bit values, usable by the standard
// distributions. The program's own is seeded from the system once; tests hand in one with a fixed seed.
#include <cstdint>
#include <limits>
#include <random>

class IRandomSource {
public:
    using result_type = std::uint32_t;
    virtual ~IRandomSource() = default;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    virtual result_type operator()() = 0;
};

// A Mersenne twister from a given seed.
class SeededRandom : public IRandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    result_type operator()() override { return static_cast<result_type>(engine_()); }

private:
    std::mt19937 engine_;
};

// The program's source, seeded from the system's random device the first time it is asked for.
IRandomSource& SystemRandom();

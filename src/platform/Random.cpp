#include "platform/Random.h"

IRandomSource& SystemRandom() {
    static SeededRandom source{std::random_device{}()};
    return source;
}

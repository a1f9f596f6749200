#pragma once
// A random source for tests: hands out the floats a test queues and keeps a
// log of calls, so a test can see when the roller reseeds and draws. A draw
// beyond what was queued fails the running test.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/dice.h"

namespace quintok::testing {

class ScriptedRandom final : public RandomSource {
public:
    // Queues the floats that draw exactly these faces, in order.
    void QueueFaces(const std::vector<int>& faces) {
        for (int face : faces) Queue((face - 0.5) / 6.0);
    }
    void Queue(double r) { floats_.push_back(r); }

    double Next() override {
        log_ += 'N';
        if (floats_.empty()) {
            ++overdrawn_;
            ADD_FAILURE() << "the roller drew more dice than the test queued";
            return 0.0;
        }
        const double r = floats_.front();
        floats_.pop_front();
        return r;
    }
    void Reseed() override { log_ += 'R'; }

    // 'R' for each reseed and 'N' for each draw, in call order.
    const std::string& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    std::size_t Pending() const { return floats_.size(); }
    int Overdrawn() const { return overdrawn_; }

private:
    std::deque<double> floats_;
    std::string log_;
    int overdrawn_ = 0;
};

}  // namespace quintok::testing

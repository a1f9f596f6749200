// A time limit for each test case while a whole test executable runs as one
// process. ctest's own limit covers the process; this one still names the
// case that hangs and stops it after the seconds in QUINTOK_CASE_TIMEOUT,
// without waiting for the rest of the process's budget. Linked into every
// test executable, it installs itself before main runs; without the variable
// it does nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

class CaseTimeLimit : public ::testing::EmptyTestEventListener {
public:
    explicit CaseTimeLimit(std::chrono::seconds limit) : limit_(limit), watcher_([this] { Watch(); }) {}

    ~CaseTimeLimit() override
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_one();
        watcher_.join();
    }

    void OnTestStart(const ::testing::TestInfo& test) override
    {
        {
            std::lock_guard lock(mutex_);
            name_ = std::string(test.test_suite_name()) + "." + test.name();
            deadline_ = std::chrono::steady_clock::now() + limit_;
            running_ = true;
        }
        changed_.notify_one();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        changed_.notify_one();
    }

private:
    void Watch()
    {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!running_) {
                changed_.wait(lock);
                continue;
            }
            if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && running_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "\n[  TIMEOUT ] %s ran longer than its limit of %lld s\n",
                             name_.c_str(), static_cast<long long>(limit_.count()));
                std::fflush(stderr);
                std::fflush(stdout);
                // The case's own thread is stuck: nothing may run after it.
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string name_;
    std::chrono::steady_clock::time_point deadline_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread watcher_;  // last, so that it starts after the members it reads
};

[[maybe_unused]] const bool installed = [] {
    const char* text = std::getenv("QUINTOK_CASE_TIMEOUT");
    const long seconds = text ? std::strtol(text, nullptr, 10) : 0;
    if (seconds > 0) {
        ::testing::UnitTest::GetInstance()->listeners().Append(
            new CaseTimeLimit(std::chrono::seconds(seconds)));
    }
    return true;
}();

}  // namespace

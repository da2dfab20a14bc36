#pragma once
// One busy frame: the same counter written to many keys, then committed. Shared by the crash tests
// (every key must hold the same frame after a kill) and the benchmark.
#include <string>
#include <vector>

#include "platform/store/PreferenceStore.h"

namespace storetest {

class FrameScenario {
public:
    explicit FrameScenario(int keyCount) {
        for (int i = 0; i < keyCount; ++i) keys_.push_back("counter" + std::to_string(i));
    }

    void write(platform::PreferenceStore& store, int frame) const {
        for (const std::string& key : keys_) store.setInt(key, frame);
    }

    // The frame every key holds, or -1 when they disagree.
    int consistentFrame(const platform::PreferenceStore& store) const {
        const int frame = store.getInt(keys_.front());
        for (const std::string& key : keys_) {
            if (store.getInt(key) != frame) return -1;
        }
        return frame;
    }

private:
    std::vector<std::string> keys_;
};

}  // namespace storetest

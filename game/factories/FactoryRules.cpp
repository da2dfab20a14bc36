/*
 * Works on whole seconds without engine state. catchUpQueue walks a saved queue along the clock,
 * while the three time texts share one split into hours, minutes and seconds and differ in how
 * they pad times below an hour.
 */
#include "game/factories/FactoryRules.h"

namespace game {

namespace {

struct Hms {
    int h, m, s;
};
Hms split(int t) { return {t / 3600, (t % 3600) / 60, t % 60}; }
std::string str(int v) { return std::to_string(v); }
std::string hms(const Hms& t) { return str(t.h) + ":" + str(t.m) + ":" + str(t.s); }

}  // namespace

QueueCatchUp catchUpQueue(const std::vector<int>& queue, int start, int now,
                          const std::function<int(int)>& durationOf) {
    QueueCatchUp out;
    // A start in the future restarts the head from now.
    long long t = start > now ? now : start;
    out.headStart = static_cast<int>(t);
    // With start 100, now 170 and three products of 30 seconds, the ends fall at 130, 160 and 190:
    // two are finished and headStart is 160.
    for (int id : queue) {
        const int d = durationOf(id);
        t += d;
        // The comparison is strict, so a product that ends exactly now counts as finished.
        if (now < t) {
            out.headStart = static_cast<int>(t - d);
            return out;
        }
        out.headStart = static_cast<int>(t);
        out.finished.push_back(id);
    }
    return out;
}

std::string getFormatTime(int time) {
    const Hms t = split(time);
    if (t.h > 0) return hms(t);
    if (t.m > 0) return str(t.m) + (t.s == 0 ? ":00" : t.s < 10 ? ":0" + str(t.s) : ":" + str(t.s));
    return str(t.s);
}

std::string demthoigian(int remaining) {
    const Hms t = split(remaining);
    if (t.h > 0) return hms(t);
    const std::string sec = t.s < 10 ? "0" + str(t.s) : str(t.s);
    if (t.m == 0) return "00:" + sec;
    return (t.m < 10 ? "0" : "") + str(t.m) + ":" + sec;
}

std::string popupTime(int time) {
    const Hms t = split(time);
    if (t.h > 0) return hms(t);
    if (t.m > 0) return str(t.m) + (t.s == 0 ? ":00" : ":" + str(t.s));
    return str(t.s);
}

}  // namespace game

namespace game {
float infoPopupScale(float s) {
    if (s > 3 && s < 4) return 1.3f;
    if (s >= 4 && s <= 5) return 1.5f;
    return 1;
}
}  // namespace game

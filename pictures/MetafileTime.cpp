/*
 * Gives each metafile conversion a share of one refresh's time and charges it the time the clock
 * says it really took.
 */
#include "MetafileTime.h"

namespace veridi {

MetafileTime::MetafileTime(std::chrono::milliseconds total, std::function<Clock::time_point()> now)
    : left_(total), now_(std::move(now)) {}

PictureSlot MetafileTime::convert(std::chrono::milliseconds cap,
                                  const std::function<PictureSlot(std::chrono::milliseconds)>& conversion) {
    // With 5000 ms left and a cap of 2000 a conversion gets 2000; once left_ is overspent it gets
    // 0.
    const auto given = std::max(std::chrono::milliseconds(0), std::min(cap, left_));
    const auto start = now_();
    PictureSlot picture = conversion(given);
    left_ -= std::chrono::duration_cast<std::chrono::milliseconds>(now_() - start);
    return picture;
}

} // namespace veridi

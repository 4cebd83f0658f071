/*
 * Turns a rewarded advert's answer into one log line and a yes or no; a value outside the three
 * named cases gives false and logs nothing.
 */
#include "services/ads/RewardedAdRequest.h"

#include "platform/log/Log.h"

namespace Orvel {

bool LogRewardedAdResult(AdsManager::AdResult result) {
    switch (result) {
    case AdsManager::AdResult::Failed:
        Log::Error("The ad failed to be shown.");
        return false;
    case AdsManager::AdResult::Skipped:
        Log::Info("The ad was skipped before reaching the end.");
        return false;
    case AdsManager::AdResult::Completed:
        Log::Info("The ad was successfully shown.");
        return true;
    }
    return false;
}

} // namespace Orvel

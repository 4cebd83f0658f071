#pragma once

#include "engine/core/Handle.h"
#include "services/ads/AdsManager.h"

namespace Orvel {

/// Writes the line that every rewarded advert's answer leaves in the log; true when it was watched to its end.
bool LogRewardedAdResult(AdsManager::AdResult result);

/// Asks for one rewarded advert on behalf of a component, one at a time: its flag `showing` stays set until the
/// advert answers, so a second press cannot pay twice, and the answer reaches `answer` only while the component lives.
template <class T> void ShowRewardedAdOnce(T& owner, bool T::*showing, void (T::*answer)(AdsManager::AdResult)) {
    if (owner.*showing) {
        return;
    }
    owner.*showing = true;
    const Engine::Handle<T> self(&owner);
    AdsManager::Instance().ShowRewardedAd([self, showing, answer](AdsManager::AdResult result) {
        if (T* live = self.Get()) {
            live->*showing = false;
            (live->*answer)(result);
        }
    });
}

} // namespace Orvel

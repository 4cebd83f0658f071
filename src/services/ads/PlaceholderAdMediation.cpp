/*
 * Stands in for an advert network with two objects built from templates, a full-screen card and a
 * banner strip. A show request builds the card, and the card's closing callback comes back as one
 * of the rewarded events, which is how listeners learn the outcome. The card handle doubles as the
 * busy flag: while it is set, neither kind is available and further requests are dropped. The
 * banner is built once, then only switched on and off.
 */
#include "services/ads/PlaceholderAdMediation.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "platform/log/Log.h"
#include "services/ads/UIAdvertCard.h"

namespace Orvel {
namespace PlaceholderAds {

// A missing runtime, loader or template all end in the same logged error and a null result, so
// callers need a single check.
Engine::Object* Build(const char* name) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    Engine::DataLoader* loader = runtime != nullptr ? runtime->GetService<Engine::DataLoader>() : nullptr;
    Engine::Object* object = loader != nullptr ? loader->Instantiate(name) : nullptr;
    if (object == nullptr) {
        Log::Error("The placeholder advert {} could not be built", name);
        return nullptr;
    }
    // Keeps the advert alive across a scene change; whoever built it must therefore destroy it.
    object->DontDestroyOnLoad();
    return object;
}

} // namespace PlaceholderAds

PlaceholderAdMediation::PlaceholderAdMediation() = default;

PlaceholderAdMediation::~PlaceholderAdMediation() {
    if (UIAdvertCard* card = m_Card.Get()) {
        card->GetObject().Destroy();
    }
    if (UIAdvertBanner* banner = m_Banner.Get()) {
        banner->GetObject().Destroy();
    }
}

void PlaceholderAdMediation::Init(std::string_view /*appKey*/) {
    m_Started = true;
    Log::Info("Adverts: the game's placeholder cards");
}

bool PlaceholderAdMediation::CardShown() const {
    return static_cast<bool>(m_Card);
}

UIAdvertCard* PlaceholderAdMediation::Card() const {
    return m_Card.Get();
}

std::optional<std::string> PlaceholderAdMediation::ShownAdvert() const {
    if (const UIAdvertCard* card = m_Card.Get()) {
        return std::string(card->IsRewarded() ? "rewarded" : "interstitial");
    }
    return std::nullopt;
}

bool PlaceholderAdMediation::IsBannerShown() const {
    const UIAdvertBanner* banner = m_Banner.Get();
    return banner != nullptr && banner->GetObject().IsActiveInHierarchy();
}

void PlaceholderAdMediation::ShowRewardedVideo() {
    OpenCard(true);
}

void PlaceholderAdMediation::ShowInterstitial() {
    OpenCard(false);
}

void PlaceholderAdMediation::OpenCard(bool rewarded) {
    if (CardShown()) {
        return;
    }
    Engine::Object* object = PlaceholderAds::Build(CARD_TEMPLATE);
    UIAdvertCard* card = object != nullptr ? object->GetComponent<UIAdvertCard>() : nullptr;
    if (card == nullptr) {
        // The object built but lacks its card component, so it is removed here, as no handle would
        // ever point to it.
        if (object != nullptr) {
            object->Destroy();
        }
        // Only a rewarded request has somebody waiting for an answer; a failed interstitial ends
        // silently.
        if (rewarded) {
            OnRewardedVideoAdShowFailed.Invoke("the advert could not be shown");
        }
        return;
    }
    m_Card = Engine::Handle<UIAdvertCard>(card);
    // The callback holds a weak reference to the flag, which expires with this object, so a card
    // closing later does not touch a dead `this`.
    std::weak_ptr<bool> alive = m_Alive;
    card->Open(rewarded, [this, alive, rewarded](bool watchedToEnd) {
        if (alive.lock()) {
            HandleCardClosed(rewarded, watchedToEnd);
        }
    });
}

void PlaceholderAdMediation::HandleCardClosed(bool rewarded, bool watchedToEnd) {
    // Cleared before the events go out, so a listener that asks for another advert at once finds
    // the slot free.
    m_Card = {};
    if (!rewarded) {
        return;
    }
    if (watchedToEnd) {
        OnRewardedVideoAdRewarded.Invoke(REWARDED_PLACEMENT);
    } else {
        // A skip travels through the same event as a failure to show; only the text differs.
        OnRewardedVideoAdShowFailed.Invoke("closed before the end");
    }
}

void PlaceholderAdMediation::DisplayBanner() {
    if (UIAdvertBanner* banner = m_Banner.Get()) {
        banner->GetObject().SetActive(true);
        return;
    }
    if (Engine::Object* object = PlaceholderAds::Build(BANNER_TEMPLATE)) {
        m_Banner = Engine::Handle<UIAdvertBanner>(object->GetComponent<UIAdvertBanner>());
    }
}

void PlaceholderAdMediation::HideBanner() {
    if (UIAdvertBanner* banner = m_Banner.Get()) {
        banner->GetObject().SetActive(false);
    }
}

} // namespace Orvel

/*
 * Finds the colliders under a world point. Those that are enabled, match the layer mask and
 * contain the point are ranked by their object's drawable and returned topmost first; OverlapPoint
 * takes the head of that list.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/render/Drawable.h"

namespace Engine {

namespace Physics2DDetail {

struct Hit {
    Collider2D* collider = nullptr;
    int layer = 0;
    int order = 0;
    int sequence = 0;
};

Hit Rank(Collider2D& collider, int sequence) {
    Hit hit{&collider, 0, 0, sequence};
    // A collider whose object has no drawable keeps layer 0 and order 0.
    if (const Drawable* drawable = collider.GetObject().GetComponent<Drawable>()) {
        hit.layer = drawable->SortingLayer();
        hit.order = drawable->SortingOrder();
    }
    return hit;
}

} // namespace Physics2DDetail

namespace Physics2D {

void OverlapPointAll(const Runtime& runtime, Vec2 worldPoint, std::vector<Collider2D*>& out, std::uint32_t layerMask) {
    using Physics2DDetail::Hit;
    out.clear();
    std::vector<Collider2D*> colliders;
    runtime.FindComponents(colliders);
    std::vector<Hit> hits;
    for (Collider2D* collider : colliders) {
        if (collider->IsEnabled() && collider->InMask(layerMask) && collider->OverlapPoint(worldPoint)) {
            // The number of hits so far serves as the sequence, which records the order of
            // discovery.
            hits.push_back(Physics2DDetail::Rank(*collider, static_cast<int>(hits.size())));
        }
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // Descending by layer, then order, then sequence: (1, 0, 0) comes before (0, 5, 2).
        // Sequences are unique, so no two hits tie.
        return std::make_tuple(a.layer, a.order, a.sequence) > std::make_tuple(b.layer, b.order, b.sequence);
    });
    for (const Hit& hit : hits) {
        out.push_back(hit.collider);
    }
}

Collider2D* OverlapPoint(const Runtime& runtime, Vec2 worldPoint, std::uint32_t layerMask) {
    std::vector<Collider2D*> hits;
    OverlapPointAll(runtime, worldPoint, hits, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

} // namespace Physics2D

} // namespace Engine

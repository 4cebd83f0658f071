/*
 * Shows amounts as text that pops up at a supporter's screen point, drifts, fades and goes back to
 * a pool. The panel receives a gold amount, takes a label from the controller and initializes it;
 * the label then runs its own tweens. The end of the movement tween hands the label back to the
 * controller, which stops the other tweens and returns it to the pool. The controller counts
 * labels in use by type, and gold labels read that count to pick their text. The panel's
 * Initialize must come before HandleGoldAdd, as it sets up the pool and the counters.
 */
#include "ui/widgets/idle/FloatingLabels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/values/CompositeFormat.h"
#include "platform/log/Log.h"
#include "shell/app/OrvelApp.h"
#include "ui/numbers/UnitFormatter.h"

namespace Orvel {

void UIFloatingLabelItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("myRectTransform", myRectTransform);
    fields.Required("Label", m_Label);
}

Engine::Label* UIFloatingLabelItem::Text() const {
    return m_Label.Get();
}

void UIFloatingLabelItem::Stop(Engine::Handle<Engine::Tween>& tween) {
    if (Engine::Tween* running = tween.Get()) {
        running->Kill(false);
    }
    tween.Reset();
}

// Places the label, writes its text, then runs fade, drift and scale punch side by side. The
// supporter's address is kept, so that object must live as long as UpdatePresentPosition can be
// called on this label.
void UIFloatingLabelItem::Initialize(const IFloatingLabelsSupport& labelSupportingObject,
                                     Engine::RectTransform& parentRect, EFloatingLabelType type,
                                     const Engine::BigInt& number) {
    Type = type;
    parentRectTransform = Engine::Handle<Engine::RectTransform>(&parentRect);
    AttachedLabelSupporter = &labelSupportingObject;
    // Needs the parent and the supporter set above, and must come before m_InitialPosition is
    // read, since the drift starts from the position written here.
    UpdatePresentPosition();
    // Amounts add up until UnInitialize sets the sum to zero: 100 followed by 50 on the same label
    // shows 150.
    m_LastNumber += number;
    const PlayerProfile& profile = OrvelApp::Instance().GetPlayerProfile();
    const std::string amount =
        UnitFormatter::GetFormattedAmount(m_LastNumber, static_cast<EUnitFormat>(profile.GetUnitFormatting()));
    Engine::Random& random = GetRuntime().GetRandom();
    // The sideways part is random, so labels from one spot spread out.
    Engine::Vec2 drift{random.Range(-DRIFT_SIDEWAYS, DRIFT_SIDEWAYS), DRIFT_UP};
    Engine::Label* label = m_Label.Get();
    switch (type) {
    case EFloatingLabelType::Damage:
        if (label != nullptr) {
            label->SetText(Engine::FormatText(DAMAGE_LABEL_FORMAT, amount));
        }
        break;
    case EFloatingLabelType::CritDamage:
        if (label != nullptr) {
            label->SetText(Engine::FormatText(CRIT_DAMAGE_LABEL_FORMAT, amount));
        }
        break;
    case EFloatingLabelType::Gold: {
        drift.y = -DRIFT_UP;
        const FloatingLabelController* owner = m_Owner.Get();
        // GetNewFloatingLabel has already counted this label, so the one that brings the count to
        // MAX_GOLD_LABELS_COUNT is the first to use the other format.
        const bool crowded =
            owner != nullptr && owner->GetLabelsInUse(EFloatingLabelType::Gold) >= MAX_GOLD_LABELS_COUNT;
        if (label != nullptr) {
            label->SetText(Engine::FormatText(crowded ? GOLD_LABEL_PURE_ESSENCE_FORMAT : GOLD_LABEL_FORMAT, amount));
        }
        break;
    }
    }
    m_Drift = drift;
    Engine::TweenManager& tweens = GetRuntime().Tweens();
    if (label != nullptr) {
        // A reused label can still have the alpha its last fade left, so it is made opaque before
        // the new fade.
        Engine::Color colour = label->GetColor();
        colour.a = 1;
        label->SetColor(colour);
        const Engine::Handle<Engine::Label> text(label);
        m_FadeTweener =
            Engine::Handle<Engine::Tween>(&tweens
                                               .To<float>([text] { return text ? text->GetColor().a : 0.0f; },
                                                          [text](const float& alpha) {
                                                              if (text) {
                                                                  Engine::Color c = text->GetColor();
                                                                  c.a = alpha;
                                                                  text->SetColor(c);
                                                              }
                                                          },
                                                          0.0f, FADE_TIME)
                                               .SetDelay(FADE_DELAY)
                                               .SetTarget(*label));
    }
    Engine::RectTransform* rect = myRectTransform.Get();
    if (rect == nullptr) {
        return;
    }
    m_InitialPosition = rect->AnchoredPosition();
    const Engine::Vec2 from = m_InitialPosition;
    const Engine::Handle<Engine::RectTransform> moved(rect);
    // Whole units only, so the text never shimmers between pixels while it drifts.
    Engine::Tween& move = tweens.Progress(MOVE_TIME, [moved, from, drift](float t) {
        if (moved) {
            // Halves round away from zero: from 10 with a drift of 5, t = 0.5 gives 12.5, shown at
            // 13.
            moved->SetAnchoredPosition({std::round(from.x + drift.x * t), std::round(from.y + drift.y * t)});
        }
    });
    // The end of the movement ends the label's use, whatever the fade is doing; a fade that
    // outlasts the move is cut off by UnInitialize.
    move.SetEase(m_MoveAnimationEase).SetTarget(*rect).OnComplete([this] { OnAnimationComplete(); });
    m_MovementTweener = Engine::Handle<Engine::Tween>(&move);
    Engine::Object& object = GetObject();
    // The punch adds its offsets to the scale found here, so the label swings around its own size
    // rather than around 1.
    const Engine::Vec3 rest = object.LocalScale();
    m_ScaleTweener =
        Engine::Handle<Engine::Tween>(&tweens
                                           .Punch(
                                               [&object, rest](float dx, float dy) {
                                                   object.SetLocalScale({rest.x + dx, rest.y + dy, rest.z});
                                               },
                                               PUNCH_SCALE, PUNCH_SCALE, PUNCH_TIME, PUNCH_VIBRATO, PUNCH_ELASTICITY)
                                           .SetTarget(object));
}

void UIFloatingLabelItem::UpdatePresentPosition() {
    if (GetObject().IsDestroying()) {
        Log::Error("Some non-existent object is trying to call this");
        return;
    }
    Engine::RectTransform* rect = myRectTransform.Get();
    const Engine::RectTransform* parent = parentRectTransform.Get();
    if (rect == nullptr || parent == nullptr || AttachedLabelSupporter == nullptr) {
        return;
    }
    // The point is in fractions of the parent: a size of 1000 by 600 and a point of (0.25, 0.5)
    // give (250, 300).
    const Engine::Vec3 point = AttachedLabelSupporter->GetScreenPointNormalized();
    const Engine::Vec2 size = parent->Size();
    rect->SetAnchoredPosition({size.x * point.x, size.y * point.y});
}

void UIFloatingLabelItem::OnAnimationComplete() {
    // Forgotten before the release, because ReleaseFloatingLabel calls UnInitialize, which would
    // otherwise call Kill on the tween whose completion is running.
    m_MovementTweener.Reset();
    if (FloatingLabelController* owner = m_Owner.Get()) {
        owner->ReleaseFloatingLabel(*this);
    }
}

void UIFloatingLabelItem::UnInitialize() {
    Stop(m_FadeTweener);
    Stop(m_ScaleTweener);
    Stop(m_MovementTweener);
    m_LastNumber = 0;
}

// Unlike UnInitialize, this puts scale, position and alpha back and keeps m_LastNumber; the label
// is not released and stays counted.
void UIFloatingLabelItem::Reset() {
    Stop(m_FadeTweener);
    Stop(m_ScaleTweener);
    Stop(m_MovementTweener);
    GetObject().SetLocalScale({1, 1, 1});
    if (Engine::RectTransform* rect = myRectTransform.Get()) {
        rect->SetAnchoredPosition(m_InitialPosition);
    }
    if (Engine::Label* label = m_Label.Get()) {
        Engine::Color colour = label->GetColor();
        colour.a = 1;
        label->SetColor(colour);
    }
}

void FloatingLabelController::DescribeFields(Engine::Fields& fields) {
    fields.Required("FloatingLabelPrefab", m_FloatingLabelPrefab);
    fields.Required("PoolRoot", m_PoolRoot);
    fields.Required("UsedRoot", m_UsedRoot);
    fields.Required("UsedRootRect", m_UsedRootRect);
}

void FloatingLabelController::Initialize(OrvelGameController* gameController) {
    // CritDamage gets no counter here, so taking or releasing such a label changes no count and
    // GetLabelsInUse gives 0 for it.
    m_UsageDictionary.emplace(EFloatingLabelType::Damage, 0);
    m_UsageDictionary.emplace(EFloatingLabelType::Gold, 0);
    m_GameController = gameController;
    m_FloatingLabelPool.Initialize(m_FloatingLabelPrefab, m_PoolRoot.Get(), this, false, POOL_SIZE, true);
}

UIFloatingLabelItem* FloatingLabelController::GetNewFloatingLabel(EFloatingLabelType type) {
    UIFloatingLabelItem* label = m_FloatingLabelPool.GetPrefabInstance(m_UsedRoot.Get());
    if (label == nullptr) {
        return nullptr;
    }
    label->GetObject().SetActive(true);
    // The owner has to be set before the label's Initialize, which asks it for the gold count; the
    // end of the movement needs it for the release.
    label->SetOwner(*this);
    FloatingLabelsInUse.emplace_back(label);
    if (auto usage = m_UsageDictionary.find(type); usage != m_UsageDictionary.end()) {
        ++usage->second;
    }
    return label;
}

// Reverses GetNewFloatingLabel: counter, list entry, active state and pool. The check against zero
// keeps a count from going negative.
void FloatingLabelController::ReleaseFloatingLabel(UIFloatingLabelItem& label) {
    if (auto usage = m_UsageDictionary.find(label.Type); usage != m_UsageDictionary.end() && usage->second > 0) {
        --usage->second;
    }
    label.UnInitialize();
    std::erase(FloatingLabelsInUse, Engine::Handle<UIFloatingLabelItem>(&label));
    label.GetObject().SetActive(false);
    m_FloatingLabelPool.ReleaseToPool(label);
}

int FloatingLabelController::GetLabelsInUse(EFloatingLabelType type) const {
    const auto usage = m_UsageDictionary.find(type);
    return usage != m_UsageDictionary.end() ? usage->second : 0;
}

void FloatingLabelController::UnInitialize() {
    // ReleaseFloatingLabel is not used here, as it erases from the list this loop walks.
    for (const auto& handle : FloatingLabelsInUse) {
        if (UIFloatingLabelItem* label = handle.Get()) {
            label->UnInitialize();
            label->GetObject().SetActive(false);
            m_FloatingLabelPool.ReleaseToPool(*label);
        }
    }
    FloatingLabelsInUse.clear();
}

void UIFloatingLabelsPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("FloatingLabelController", m_FloatingLabelController);
}

void UIFloatingLabelsPanel::Initialize(OrvelGameController* gameController) {
    FloatingLabelController* controller = m_FloatingLabelController.Get();
    if (controller == nullptr) {
        return;
    }
    // The used root takes the panel's size, because labels multiply their normalized points by it.
    if (Engine::RectTransform* used = controller->UsedRootRect()) {
        if (const auto* own = GetObject().GetComponent<Engine::RectTransform>()) {
            used->SetSize(own->Size());
        }
    }
    m_GameController = gameController;
    controller->Initialize(gameController);
}

void UIFloatingLabelsPanel::UnInitialize() {
    if (FloatingLabelController* controller = m_FloatingLabelController.Get()) {
        controller->UnInitialize();
    }
}

void UIFloatingLabelsPanel::HandleGoldAdd(const IFloatingLabelsSupport& labelSupportingObject,
                                          const Engine::BigInt& gold) {
    if (!OrvelApp::Instance().GetSettings().IncomeDigitsVisible() || GetObject().IsDestroying()) {
        return;
    }
    FloatingLabelController* controller = m_FloatingLabelController.Get();
    if (controller == nullptr || controller->UsedRootRect() == nullptr) {
        return;
    }
    // Both calls must name the same type: the first counts it up, and the release counts down the
    // one stored by the second.
    if (UIFloatingLabelItem* label = controller->GetNewFloatingLabel(EFloatingLabelType::Gold)) {
        label->Initialize(labelSupportingObject, *controller->UsedRootRect(), EFloatingLabelType::Gold, gold);
    }
}

} // namespace Orvel
